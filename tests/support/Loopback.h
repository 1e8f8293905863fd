// Loopback: a cpp-httplib server on 127.0.0.1 with an ephemeral port, serving
// from its own thread, for tests of the HTTP client and of what downloads.
// FifoWatch: a FIFO that notices whether anybody opens it for reading.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace testing_support {

template <class ServerT = httplib::Server>
class Loopback {
 public:
  template <class... A>
  explicit Loopback(A&&... args) : server(std::forward<A>(args)...) {}
  void Start() {
    port = server.bind_to_any_port("127.0.0.1");  // already listening: no start-up race
    ASSERT_GT(port, 0);
    thread = std::thread([this] { server.listen_after_bind(); });
    // stop() is a no-op until the accept loop runs: wait for it.
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~Loopback() {
    releaseStalls = true;
    server.stop();
    if (thread.joinable()) thread.join();
  }
  std::string Url(const std::string& path, const char* scheme = "http") const {
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(port) + path;
  }

  ServerT server;
  int port = 0;
  std::thread thread;
  std::atomic<bool> releaseStalls{false};
  std::atomic<int> hits{0};
};

/// A FIFO at `path`. A thread keeps trying to open its writing end without
/// blocking, which succeeds only while someone has it open for reading; then
/// it notes the reader and writes and closes, so that a reader stuck in
/// open() or read() comes free and the test fails instead of hanging.
class FifoWatch {
 public:
  explicit FifoWatch(std::string p) : path(std::move(p)) {
    made = ::mkfifo(path.c_str(), 0600) == 0;
    thread = std::thread([this] {
      while (!stop) {
        int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
          readerSeen = true;
          (void)!::write(fd, "leaked\n", 7);
          ::close(fd);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
    });
  }
  ~FifoWatch() {
    stop = true;
    thread.join();
    ::unlink(path.c_str());
  }
  std::string Url() const { return "file://" + path; }

  std::string path;
  bool made = false;
  std::atomic<bool> readerSeen{false};
  std::atomic<bool> stop{false};
  std::thread thread;
};

}  // namespace testing_support
