// StopSignals: SIGINT, SIGTERM and SIGHUP as a request to end the run. While
// an instance lives, each of them sets a flag that the frame loop reads at
// the top of each frame; the run then ends as it would at its last frame
// (store committed, summary line) and exits with 128 + the signal's number
// (130, 143, 129), as shells expect of a program that a signal stopped. A
// signal that arrives before the first frame ends the run there, with the
// same line and status. A second signal ends the process at once, as if no
// handler were set.
#pragma once

namespace app {

class StopSignals {
 public:
  /// Installs the handlers. main() creates it before anything else, so that
  /// a signal in the first milliseconds of a start is a request too; SDL
  /// installs its own SIGINT/SIGTERM handlers only where none is set, so
  /// ours stay in place.
  StopSignals();
  /// Puts the previous handlers back.
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  /// The signal received (SIGINT, SIGTERM or SIGHUP), or 0.
  static int Received();
  /// The exit status for a run that Received() ended: 128 + the signal.
  static int ExitStatus() { return 128 + Received(); }
};

}  // namespace app
