// `--url probe=URL` reaches the ad object of the first scene: the real
// program probes a loopback server this test starts on 127.0.0.1.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "support/TestWorld.h"

TEST(UrlOption, TheProbeAddressFromTheCommandLineIsProbed) {
  httplib::Server server;
  std::atomic<int> hits{0};
  server.Get("/ping", [&](const httplib::Request&, httplib::Response& res) {
    ++hits;
    res.set_content("pong", "text/plain");
  });
  int port = server.bind_to_any_port("127.0.0.1");
  ASSERT_GT(port, 0);
  std::thread thread([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

  testing_support::TempDir dir;
  std::string command = std::string(BLINGROAD_BINARY) + " --headless --seconds 10 --data-dir " + dir.str() +
                        " --url probe=http://127.0.0.1:" + std::to_string(port) + "/ping >/dev/null 2>&1";
  int status = std::system(command.c_str());
  server.stop();
  thread.join();
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // Headless frames are not paced, so how many probes of game time the
  // answers allow depends on the machine; at most one per game second.
  EXPECT_GE(hits.load(), 1);
  EXPECT_LE(hits.load(), 11);
}
