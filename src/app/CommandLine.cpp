// CommandLine: the options of the blingroad program. One table names every
// option, its value, its help line and how it sets Options; both the parser
// and --help read it, so the two cannot drift apart.
// Dependencies: platform/core (WallClock for --clock). Threading: any.
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "automation/PlayerBot.h"

namespace app {
namespace {

// Turns the argument list into an Options value, or into one line of error text. ParseCommandLine
// looks up each argument in the table, takes the next argument as its value when the row has a
// valueName, and calls the row's apply. Apply either stores the converted value and returns an
// empty string, or returns a message that ends the parse. The table is built on first use and then
// shared, and HelpText prints its rows in table order. Callers must check the error first, because
// options set before the bad one stay in the result.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  if (text.empty()) return false;
  auto* begin = text.data();
  auto* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(begin, end, out);
  // from_chars stops at the first character that does not fit, so "12x" yields 12 with ptr at the
  // 'x'; comparing ptr with end rejects it. A number too large for T is reported through ec.
  // Leading spaces and a '+' are refused too.
  return ec == std::errc() && ptr == end;
}

bool ParseDouble(const std::string& text, double& out) {
  if (text.empty()) return false;
  auto* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out, std::chars_format::general);
  // from_chars also accepts "inf" and "nan", hence the isfinite test. Exponents are allowed, so
  // "1e3" gives 1000.
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

// The --url row repeats these names in its help line and its error message, so a new name has to
// be added there as well.
const char* const kUrlNames[] = {"probe", "adsettings", "catalogue1", "catalogue2"};

/// A value that must not be empty, such as a file or a scene name.
std::string NonEmpty(const std::string& option, const char* what, const std::string& value, std::string& out) {
  if (value.empty()) return option + " needs " + what;
  out = value;
  return "";
}

// Rows appear in --help in this order. The static vector lives until the program ends, so pointers
// to its rows stay valid.
const std::vector<OptionSpec>& Table() {
  static const std::vector<OptionSpec> table{
      {"--headless", nullptr, "run without a window, at 1/60 s per frame",
       [](Options& o, const std::string&) {
         o.headless = true;
         return std::string();
       }},
      {"--frames", "N", "quit after N frames",
       [](Options& o, const std::string& v) {
         int64_t n = 0;
         // Zero is accepted and differs from the option being absent, which leaves the optional
         // empty.
         if (!ParseNumber(v, n) || n < 0) return "--frames needs a whole number of frames, not '" + v + "'";
         o.frames = n;
         // Written as std::string() because the lambda's return type is deduced: it must match the
         // concatenated string returned above, and a plain "" would not compile.
         return std::string();
       }},
      {"--seconds", "S", "quit after S seconds of game time",
       [](Options& o, const std::string& v) {
         double s = 0;
         if (!ParseDouble(v, s) || s < 0) return "--seconds needs a number of seconds, not '" + v + "'";
         o.seconds = s;
         return std::string();
       }},
      {"--seed", "N", "seed the random generator",
       [](Options& o, const std::string& v) {
         uint64_t n = 0;
         // Parsing into an unsigned type makes from_chars refuse a minus sign, so no range check
         // is needed.
         if (!ParseNumber(v, n)) return "--seed needs a whole number, not '" + v + "'";
         o.seed = n;
         return std::string();
       }},
      {"--scene", "NAME", "start in scene NAME instead of the first scene",
       [](Options& o, const std::string& v) { return NonEmpty("--scene", "a scene name", v, o.scene); }},
      {"--data-dir", "DIR", "keep saved data in DIR",
       [](Options& o, const std::string& v) { return NonEmpty("--data-dir", "a folder", v, o.dataDir); }},
      {"--config-dir", "DIR", "read the settings files from DIR (addresses.conf, window.conf)",
       [](Options& o, const std::string& v) { return NonEmpty("--config-dir", "a folder", v, o.configDir); }},
      {"--log", "FILE", "write every log line to FILE as LEVEL<TAB>text",
       [](Options& o, const std::string& v) { return NonEmpty("--log", "a file", v, o.logFile); }},
      {"--clock", "\"Y-M-D H:M:S\"", "start the wall clock at that local time",
       [](Options& o, const std::string& v) {
         auto t = platform::LocalDateTime::Parse(v);
         if (!t) return "--clock needs a local time as \"YYYY-MM-DD HH:MM:SS\", not '" + v + "'";
         o.clock = *t;
         return std::string();
       }},
      {"--script", "FILE", "play the input script in FILE",
       [](Options& o, const std::string& v) { return NonEmpty("--script", "a file", v, o.scriptFile); }},
      {"--screenshot", "FILE", "write the last frame to FILE as PNG",
       [](Options& o, const std::string& v) { return NonEmpty("--screenshot", "a file", v, o.screenshotFile); }},
      {"--url", "NAME=URL", "set a network address (probe, adsettings, catalogue1, catalogue2)",
       [](Options& o, const std::string& v) {
         auto eq = v.find('=');
         // Splits at the first '=' so that the URL may contain more: "probe=a=b" gives the name
         // probe and the value a=b. Without an '=' the name is empty, matches nothing known and is
         // rejected before eq is used again below.
         std::string name = eq == std::string::npos ? "" : v.substr(0, eq);
         bool known = false;
         for (const char* n : kUrlNames) known = known || name == n;
         if (!known)
           return "--url needs NAME=URL with NAME one of probe, adsettings, catalogue1, catalogue2, not '" + v + "'";
         o.urls[name] = v.substr(eq + 1);
         return std::string();
       }},
      {"--window", "WxH", "window size in pixels for this run (default: the kept size, else 540x960)",
       [](Options& o, const std::string& v) {
         auto x = v.find('x');
         int w = 0, h = 0;
         // The npos test must come first, since npos + 1 wraps to 0 and the height would be read
         // from the whole text. For "540x960", x is 3 and the parts are 540 and 960; "540x960x2"
         // fails because "960x2" is not a number. Options changes only after both sizes pass.
         if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) || !ParseNumber(v.substr(x + 1), h) || w < 64 ||
             h < 64 || w > 16384 || h > 16384)
           return "--window needs WIDTHxHEIGHT in pixels (64 to 16384), not '" + v + "'";
         o.windowWidth = w;
         o.windowHeight = h;
         o.windowGiven = true;
         return std::string();
       }},
      {"--open-notification", "ID", "start as if notification ID had been tapped",
       [](Options& o, const std::string& v) {
         int id = 0;
         // Any int passes, negative ones included; whether a notification has that id is not
         // checked here.
         if (!ParseNumber(v, id)) return "--open-notification needs a notification id, not '" + v + "'";
         o.openNotification = id;
         return std::string();
       }},
      {"--report", "FILE", "at the end, write a JSON summary of the run to FILE",
       [](Options& o, const std::string& v) { return NonEmpty("--report", "a file", v, o.reportFile); }},
      {"--ui-dump", "FILE", "at the end, write every visible UI element (path, text, rect, alpha) to FILE as JSON",
       [](Options& o, const std::string& v) { return NonEmpty("--ui-dump", "a file", v, o.uiDumpFile); }},
      {"--bot", "NAME", "let a bot play (idle, hold-centre, random, money, junk)",
       [](Options& o, const std::string& v) {
         // The lookup only validates, and just the name is stored. The message gets its list from
         // BotNames(), but the help line spells the names out, so a new bot needs that line
         // edited.
         if (!BotByName(v)) return "--bot needs one of " + BotNames() + ", not '" + v + "'";
         o.bot = v;
         return std::string();
       }},
      {"--renderer", "auto|gl|software", "draw the window with OpenGL or the software renderer (default auto)",
       [](Options& o, const std::string& v) {
         if (v == "auto")
           o.renderer = RendererChoice::Auto;
         else if (v == "gl")
           o.renderer = RendererChoice::Gl;
         else if (v == "software")
           o.renderer = RendererChoice::Software;
         else
           return "--renderer needs auto, gl or software, not '" + v + "'";
         return std::string();
       }},
      {"--notifications", nullptr, "list the notification schedule and exit",
       [](Options& o, const std::string&) {
         o.listNotifications = true;
         return std::string();
       }},
      {"--help", nullptr, "show this text and exit",
       [](Options& o, const std::string&) {
         // Only sets a flag, and parsing goes on: a bad option after --help still produces an
         // error.
         o.help = true;
         return std::string();
       },
       "-h"},
      {"--version", nullptr, "show the version and exit",
       [](Options& o, const std::string&) {
         o.version = true;
         return std::string();
       }},
  };
  return table;
}

}  // namespace

const std::vector<OptionSpec>& OptionTable() { return Table(); }

std::string HelpText() {
  // The descriptions start in one column; a longer name and value pushes its
  // description one space past it.
  constexpr size_t kDescriptionColumn = 27;
  std::string text =
      "Usage: blingroad [options]\n"
      "  Bling Road: hold the left mouse button to walk, move the mouse to steer\n"
      "  (or hold Space or Up and steer with Left/Right or A/D; or a gamepad's A and left stick).\n"
      "  F11 or Alt+Enter: fullscreen.\n"
      "\n";
  for (const OptionSpec& option : OptionTable()) {
    std::string left = option.name;
    if (option.valueName) left += std::string(" ") + option.valueName;
    // Pads to the column but never cuts text, as the new size is at least one more than the old.
    // "--frames N" grows from 10 to 27 characters; "--renderer auto|gl|software" is already 27 and
    // becomes 28, which keeps one space before its description.
    left.resize(std::max(kDescriptionColumn, left.size() + 1), ' ');
    text += "  " + left + option.help + "\n";
  }
  text +=
      "\n"
      "Exit status: 0 done, 1 a failure at start or at the end (window, screenshot, report, UI dump),\n"
      "2 a bad command line, script or path, 130, 143 or 129 when ended by SIGINT,\n"
      "SIGTERM or SIGHUP.\n";
  return text;
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  ParseResult result;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const OptionSpec* option = nullptr;
    // Names must match exactly, so "--frames=10" is unknown; the value has to be a separate
    // argument.
    for (const OptionSpec& candidate : OptionTable())
      if (arg == candidate.name || (candidate.alias && arg == candidate.alias)) option = &candidate;
    if (!option) {
      result.error = "unknown option '" + arg + "' (see --help)";
      break;
    }
    std::string value;
    if (option->valueName) {
      if (i + 1 >= args.size()) {
        result.error = "option " + arg + " needs a value";
        break;
      }
      // Advancing i here keeps the loop from reading the value as an option. The value is taken
      // whatever it looks like, even with leading dashes, so "--open-notification -5" reaches
      // apply as "-5".
      value = args[++i];
    }
    // A repeated option overwrites the earlier value: "--frames 5 --frames 9" leaves 9. Repeated
    // --url options add up unless they use the same name.
    result.error = option->apply(result.options, value);
    if (!result.error.empty()) break;
  }
  return result;
}

}  // namespace app
