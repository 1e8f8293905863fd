// CommandLine: the options of the blingroad program (see --help).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/WallClock.h"

namespace app {

/// Which renderer draws the window (--renderer); headless runs always use the software one.
enum class RendererChoice { Auto, Gl, Software };

struct Options {
  bool headless = false;
  std::optional<int64_t> frames;                   // --frames N: quit after N frames
  std::optional<double> seconds;                   // --seconds S: quit after S seconds of game time
  std::optional<uint64_t> seed;                    // --seed N
  std::string scene;                               // --scene NAME: start there instead of the first scene
  std::string dataDir;                             // --data-dir DIR
  std::string configDir;                           // --config-dir DIR: the player's settings files
  std::string logFile;                             // --log FILE
  std::optional<platform::LocalDateTime> clock;    // --clock "YYYY-MM-DD HH:MM:SS"
  std::string scriptFile;                          // --script FILE
  std::string screenshotFile;                      // --screenshot FILE
  std::map<std::string, std::string> urls;         // --url NAME=URL
  int windowWidth = 540, windowHeight = 960;       // --window WxH
  bool windowGiven = false;                        // --window was given: it wins over the kept window size
  std::optional<int> openNotification;             // --open-notification ID
  bool listNotifications = false;                  // --notifications
  std::string reportFile;                          // --report FILE: a JSON summary of the run
  std::string uiDumpFile;                          // --ui-dump FILE: the visible UI as JSON at the end
  std::string bot;                                 // --bot NAME: a stand-in player feeds the input
  RendererChoice renderer = RendererChoice::Auto;  // --renderer auto|gl|software
  bool help = false;
  bool version = false;
};

struct ParseResult {
  Options options;
  /// One line naming what was wrong; empty when the command line is good.
  std::string error;
};

/// One command-line option: the parser and the --help text both read these.
struct OptionSpec {
  const char* name;       // "--frames"
  const char* valueName;  // shown in --help ("N"); nullptr for an option that takes no value
  const char* help;       // the --help line
  /// Sets the option in `options` from `value` ("" for one without a value);
  /// returns "" or one line naming what is wrong with the value.
  std::function<std::string(Options& options, const std::string& value)> apply;
  const char* alias = nullptr;  // another spelling ("-h")
};

/// Every option, in --help order.
const std::vector<OptionSpec>& OptionTable();

/// Parses argv (without the program name); stops at the first bad option.
ParseResult ParseCommandLine(const std::vector<std::string>& args);

/// The --help text.
std::string HelpText();

}  // namespace app
