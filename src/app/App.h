// App: wires the engine, the platform services and the content together and
// runs the frame loop, headless or in a window.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"

namespace app {

struct Stop;

/// A run of the game, one frame at a time: Start, then Step until it returns
/// false, then Finish. The desktop calls Step in a loop (Run); the browser
/// calls it once per animation frame, since a page must hand the thread back
/// between frames.
class Game {
 public:
  Game();
  ~Game();
  Game(Game&&) noexcept;
  Game& operator=(Game&&) noexcept;

  /// Opens everything the run needs and loads the first scene. An exit code
  /// when the run ends before it starts (--help, a bad value, a window that
  /// cannot open), with its line printed; none when frames may be stepped.
  std::optional<int> Start(const Options& options);
  /// One frame: the window's events, the game's frame, the drawing. False
  /// once the run is over (--frames or --seconds reached, the window closed,
  /// the script quit, the bot finished, a stop signal); call Finish then.
  bool Step();
  /// Ends the run: the screenshot, the report, the summary line on stdout.
  /// Returns the exit code (as Run's).
  int Finish();

 private:
  struct State;
  int Fail(const Stop& stop);
  std::unique_ptr<State> state_;
};

/// Runs the game with `options`; returns the process exit code: 0 done, 2 a
/// bad command line value, script or path (before the run starts), 1 the
/// window cannot open or the screenshot cannot be written, 130, 143 or 129
/// the run was ended by SIGINT, SIGTERM or SIGHUP (main() installs their
/// handlers, app::StopSignals, before it calls this).
int Run(const Options& options);

/// The data dir: --data-dir, else $XDG_DATA_HOME/blingroad, else
/// ~/.local/share/blingroad.
std::string ResolveDataDir(const Options& options);

}  // namespace app
