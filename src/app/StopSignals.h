// StopSignals: SIGINT and SIGTERM as a request to end the run. While an
// instance lives, either signal sets a flag that the frame loop reads at the
// top of each frame; the run then ends as it would at its last frame (store
// committed, summary line) and exits with 128 + the signal's number (130,
// 143), as shells expect of a program that a signal stopped. A second signal
// ends the process at once, as if no handler were set.
#pragma once

namespace app {

class StopSignals {
 public:
  /// Installs the handlers. Create it before SDL starts: SDL installs its own
  /// SIGINT/SIGTERM handlers only where none is set, so ours stay in place.
  StopSignals();
  /// Puts the previous handlers back.
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  /// The signal received (SIGINT or SIGTERM), or 0.
  static int Received();
  /// The exit status for a run that Received() ended: 128 + the signal.
  static int ExitStatus() { return 128 + Received(); }
};

}  // namespace app
