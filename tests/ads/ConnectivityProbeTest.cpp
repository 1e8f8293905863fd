// The mediator's connectivity probe against a loopback server on 127.0.0.1
// that this test starts; nothing here connects anywhere else.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "ads/AdsFixture.h"
#include "platform/net/HttpClient.h"

using namespace ads_test;

namespace {

/// Answers GET /ping with 200 while `up`, with 503 otherwise.
class PingServer {
 public:
  PingServer() {
    server.Get("/ping", [this](const httplib::Request&, httplib::Response& res) {
      ++hits;
      if (up) {
        res.set_content("pong", "text/plain");
      } else {
        res.status = 503;
      }
    });
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    // stop() hangs when called before the accept loop runs: wait for it.
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~PingServer() {
    server.stop();
    if (thread.joinable()) thread.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/ping"; }

  httplib::Server server;
  int port = 0;
  std::thread thread;
  std::atomic<bool> up{true};
  std::atomic<int> hits{0};
};

/// Frames until isInternetWorking reads `expected`, at most `limit`; -1 when it never does.
int FramesUntil(AdWorld& w, bool expected, int limit) {
  auto& http = w.tw.world().Service<platform::HttpClient>();
  for (int frame = 1; frame <= limit; ++frame) {
    http.WaitForActivity(2);
    w.tw.StepFrames(1);
    if (w.manager().isInternetWorking == expected) return frame;
  }
  return -1;
}

}  // namespace

TEST(ConnectivityProbe, FollowsTheServerWithin120FramesOfEachChange) {
  PingServer ping;
  AdWorld w;
  ASSERT_TRUE(content::Urls::Set("probe", ping.Url()));  // as --url probe=URL does
  w.Start(false, false);
  ASSERT_EQ(w.manager().connectivityProbeUrl, ping.Url());

  int frames = FramesUntil(w, true, 120);
  EXPECT_GE(frames, 0) << "never came up";
  ping.up = false;
  frames = FramesUntil(w, false, 120);
  EXPECT_GE(frames, 0) << "an error status did not count as offline";
  ping.up = true;
  frames = FramesUntil(w, true, 120);
  EXPECT_GE(frames, 0) << "did not come back";
  // Once a second, not once a frame: about 4 s of game time have passed.
  EXPECT_LE(ping.hits.load(), 8);
  EXPECT_GE(ping.hits.load(), 3);
}

TEST(ConnectivityProbe, ARefusedConnectionCountsAsOffline) {
  int port = 0;
  {
    PingServer gone;
    port = gone.port;
  }
  AdWorld w;
  content::Urls::Set("probe", "http://127.0.0.1:" + std::to_string(port) + "/ping");
  w.Start(false, false);
  w.manager().isInternetWorking = true;  // as if an earlier probe had succeeded
  EXPECT_GE(FramesUntil(w, false, 120), 0);
}

TEST(ConnectivityProbe, WithoutAnAddressItStaysOffline) {
  AdWorld w;
  w.Start(false, false);
  EXPECT_EQ(w.manager().connectivityProbeUrl, "");
  EXPECT_EQ(FramesUntil(w, true, 300), -1);
  EXPECT_EQ(w.tw.world().Service<platform::HttpClient>().activeCount(), 0u);
}
