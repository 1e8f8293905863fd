// WebApp: the browser build's entry (WebApp.cpp): the query string as the
// command line, and one step of the game per animation frame.
#pragma once

#include <string>

#include "app/CommandLine.h"

namespace app {

/// The options a page address gives.
struct PageOptions {
  Options options;
  /// `report=1`: print the run report on the console when the run ends.
  bool printReport = false;
  /// One line naming a bad option or value ("" when all are good); the options
  /// are then the hub's.
  std::string error;
};

/// Reads a query string (without '?') through the command line's option table.
PageOptions OptionsFromQuery(const std::string& query);

/// Reads the page's address, starts loading the saves and hands the frames to
/// the browser's animation frames. Returns at once; the page runs on.
int RunInPage();

}  // namespace app
