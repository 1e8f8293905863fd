// The player's settings file in the configuration folder reaches the real
// program: an address in it is fetched (from a loopback server this test
// starts on 127.0.0.1), --url wins over it, and a broken file is one warning
// line, the run going on and the file left as it was.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/ChildProcess.h"
#include "support/TestWorld.h"

namespace {

// Answers "pong" on any one-word path and counts the requests for /file and /cli apart, so a test
// can tell which of two configured addresses the program used.
class Server {
 public:
  Server() {
    server.Get(R"(/(\w+))", [this](const httplib::Request& req, httplib::Response& res) {
      if (req.matches[1] == "file") ++fromFile;
      if (req.matches[1] == "cli") ++fromCommandLine;
      res.set_content("pong", "text/plain");
    });
    port = server.bind_to_any_port("127.0.0.1");
    // The port is bound before this thread starts, so Url() is right once the constructor returns.
    // The wait below makes sure that the destructor's stop() finds a running server.
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~Server() {
    // stop() makes listen_after_bind() return. Without it join() would wait forever, and
    // destroying an unjoined thread would end the test program.
    server.stop();
    thread.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

  httplib::Server server;
  // Atomic because the handler counts on the server's threads while the test reads and resets on
  // its own.
  std::atomic<int> fromFile{0}, fromCommandLine{0};
  int port = 0;
  std::thread thread;
};

// Waits for the program to end before returning its output, so the counters hold that run's
// requests. A failed expectation here is recorded, but the calling test goes on.
std::string RunGame(const testing_support::TempDir& dir, std::vector<std::string> extra) {
  std::vector<std::string> args{"--headless",   "--seconds",          "3", "--data-dir", dir.str() + "/data",
                                "--config-dir", dir.str() + "/config"};
  args.insert(args.end(), extra.begin(), extra.end());
  testing_support::ChildProcess child(BLINGROAD_BINARY, args);
  EXPECT_TRUE(child.Wait(60));
  EXPECT_EQ(child.exitCode(), 0) << child.output();
  return child.output();
}

TEST(SettingsFileOption, TheFilesProbeAddressIsProbedUnlessTheCommandLineSetsAnother) {
  Server server;
  testing_support::TempDir dir;
  std::filesystem::create_directories(dir.path() / "config");
  std::ofstream(dir.path() / "config/addresses.conf") << "# my probe\nprobe = " << server.Url("/file") << "\n";

  std::string out = RunGame(dir, {});
  EXPECT_GE(server.fromFile.load(), 1);
  EXPECT_NE(out.find("network: probe = " + server.Url("/file") + " (from the settings file "), std::string::npos)
      << out;

  // The settings file is still in place for the second run, so a count that stays at zero shows
  // that --url replaced its address rather than adding to it.
  server.fromFile = 0;
  RunGame(dir, {"--url", "probe=" + server.Url("/cli")});
  EXPECT_EQ(server.fromFile.load(), 0);
  EXPECT_GE(server.fromCommandLine.load(), 1);
}

TEST(SettingsFileOption, ABrokenFileIsOneWarningAndIsKept) {
  testing_support::TempDir dir;
  std::filesystem::create_directories(dir.path() / "config");
  const std::string text = "probe http://127.0.0.1:9/ping\n";
  std::ofstream(dir.path() / "config/addresses.conf") << text;

  std::string out = RunGame(dir, {});
  const std::string warning = "[warning] settings: " + dir.str() +
                              "/config/addresses.conf: line 1: expected name = value; none of its addresses is used";
  size_t at = out.find(warning);
  EXPECT_NE(at, std::string::npos) << out;
  // If the warning was not found, at + 1 wraps to 0 and this search also finds nothing, so only
  // the check above fails.
  EXPECT_EQ(out.find(warning, at + 1), std::string::npos) << "said more than once:\n" << out;
  std::ifstream in(dir.path() / "config/addresses.conf");
  std::stringstream kept;
  kept << in.rdbuf();
  EXPECT_EQ(kept.str(), text);
}

}  // namespace
