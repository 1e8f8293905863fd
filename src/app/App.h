// App: wires the engine, the platform services and the content together and
// runs the frame loop, headless or in a window.
#pragma once

#include <string>

#include "app/CommandLine.h"

namespace app {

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
