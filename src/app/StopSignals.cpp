// StopSignals: sigaction handlers for SIGINT and SIGTERM that only record the
// signal (an async-signal-safe store); the frame loop polls it.
// Dependencies: POSIX signals. Threading: the handler may run on any thread.
#include "app/StopSignals.h"

#include <csignal>

namespace app {
namespace {

volatile std::sig_atomic_t received = 0;
struct sigaction previousInt {};
struct sigaction previousTerm {};

extern "C" void RecordSignal(int signal) { received = signal; }

}  // namespace

StopSignals::StopSignals() {
  received = 0;
  struct sigaction action {};
  action.sa_handler = RecordSignal;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a blocking call returns early and the loop sees the flag.
  // SA_RESETHAND: a second signal, should the shutdown hang, ends the process
  // the default way.
  action.sa_flags = SA_RESETHAND;
  sigaction(SIGINT, &action, &previousInt);
  sigaction(SIGTERM, &action, &previousTerm);
}

StopSignals::~StopSignals() {
  sigaction(SIGINT, &previousInt, nullptr);
  sigaction(SIGTERM, &previousTerm, nullptr);
}

int StopSignals::Received() { return received; }

}  // namespace app
