// StopSignals: sigaction handlers for SIGINT, SIGTERM and SIGHUP that only record the
// signal (an async-signal-safe store); the frame loop polls it.
// Dependencies: POSIX signals. Threading: the handler may run on any thread.
#include "app/StopSignals.h"

#include <csignal>

namespace app {
namespace {

volatile std::sig_atomic_t received = 0;
struct sigaction previousInt {};
struct sigaction previousTerm {};
// A closed terminal (or a session manager's logout) asks the run to end as
// SIGTERM does: the summary line and the saves are not lost with the window.
struct sigaction previousHup {};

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
  sigaction(SIGHUP, &action, &previousHup);
}

StopSignals::~StopSignals() {
  sigaction(SIGINT, &previousInt, nullptr);
  sigaction(SIGTERM, &previousTerm, nullptr);
  sigaction(SIGHUP, &previousHup, nullptr);
}

int StopSignals::Received() { return received; }

}  // namespace app
