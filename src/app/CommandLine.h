// CommandLine: the options of the blingroad program (see --help).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/WallClock.h"

namespace app {

struct Options {
  bool headless = false;
  std::optional<int64_t> frames;                 // --frames N: quit after N frames
  std::optional<double> seconds;                 // --seconds S: quit after S seconds of game time
  std::optional<uint64_t> seed;                  // --seed N
  std::string scene;                             // --scene NAME: start there instead of the first scene
  std::string dataDir;                           // --data-dir DIR
  std::string logFile;                           // --log FILE
  std::optional<platform::LocalDateTime> clock;  // --clock "YYYY-MM-DD HH:MM:SS"
  std::string scriptFile;                        // --script FILE
  std::string screenshotFile;                    // --screenshot FILE
  std::map<std::string, std::string> urls;       // --url NAME=URL
  int windowWidth = 540, windowHeight = 960;     // --window WxH
  std::optional<int> openNotification;           // --open-notification ID
  bool listNotifications = false;                // --notifications
  std::string reportFile;                        // --report FILE: a JSON summary of the run
  std::string bot;                               // --bot NAME: a stand-in player feeds the input
  bool help = false;
  bool version = false;
};

struct ParseResult {
  Options options;
  /// One line naming what was wrong; empty when the command line is good.
  std::string error;
};

/// Parses argv (without the program name).
ParseResult ParseCommandLine(const std::vector<std::string>& args);

/// The --help text.
std::string HelpText();

}  // namespace app
