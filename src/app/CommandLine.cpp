// CommandLine: parsing of the blingroad options into Options, and the --help
// text. Plain string work, no engine state; any thread.
#include "app/CommandLine.h"

#include <charconv>
#include <functional>
#include <limits>

#include "gameplay/PlayerBot.h"

namespace app {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
  if (text.empty()) return false;
  auto* begin = text.data();
  auto* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(begin, end, out);
  return ec == std::errc() && ptr == end;
}

bool ParseDouble(const std::string& text, double& out) {
  if (text.empty()) return false;
  try {
    size_t used = 0;
    out = std::stod(text, &used);
    return used == text.size() && out == out && out < std::numeric_limits<double>::infinity();
  } catch (...) {
    return false;
  }
}

const char* const kUrlNames[] = {"probe", "adsettings", "catalogue1", "catalogue2"};

}  // namespace

std::string HelpText() {
  return "Usage: blingroad [options]\n"
         "  Bling Road: hold the left mouse button to walk, move the mouse to steer.\n"
         "\n"
         "  --headless                 run without a window, at 1/60 s per frame\n"
         "  --frames N                 quit after N frames\n"
         "  --seconds S                quit after S seconds of game time\n"
         "  --seed N                   seed the random generator\n"
         "  --scene NAME               start in scene NAME instead of the first scene\n"
         "  --data-dir DIR             keep saved data in DIR\n"
         "  --log FILE                 write every log line to FILE as LEVEL<TAB>text\n"
         "  --clock \"Y-M-D H:M:S\"      start the wall clock at that local time\n"
         "  --script FILE              play the input script in FILE\n"
         "  --screenshot FILE          write the last frame to FILE as PNG\n"
         "  --url NAME=URL             set a network address (probe, adsettings, catalogue1, catalogue2)\n"
         "  --window WxH               window size in pixels (default 540x960)\n"
         "  --open-notification ID     start as if notification ID had been tapped\n"
         "  --notifications            list the notification schedule and exit\n"
         "  --report FILE              at the end, write a JSON summary of the run to FILE\n"
         "  --bot NAME                 let a bot play (idle, hold-centre, random, money, junk)\n"
         "  --help                     show this text and exit\n"
         "  --version                  show the version and exit\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  ParseResult result;
  Options& o = result.options;
  auto fail = [&](const std::string& message) {
    if (result.error.empty()) result.error = message;
  };

  for (size_t i = 0; i < args.size() && result.error.empty(); ++i) {
    const std::string& arg = args[i];
    auto value = [&](std::string& out) -> bool {
      if (i + 1 >= args.size()) {
        fail("option " + arg + " needs a value");
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--version") {
      o.version = true;
    } else if (arg == "--notifications") {
      o.listNotifications = true;
    } else if (arg == "--frames") {
      int64_t n = 0;
      if (value(v) && (!ParseNumber(v, n) || n < 0)) fail("--frames needs a whole number of frames, not '" + v + "'");
      o.frames = n;
    } else if (arg == "--seconds") {
      double s = 0;
      if (value(v) && (!ParseDouble(v, s) || s < 0)) fail("--seconds needs a number of seconds, not '" + v + "'");
      o.seconds = s;
    } else if (arg == "--seed") {
      uint64_t n = 0;
      if (value(v) && !ParseNumber(v, n)) fail("--seed needs a whole number, not '" + v + "'");
      o.seed = n;
    } else if (arg == "--scene") {
      if (value(v) && v.empty()) fail("--scene needs a scene name");
      o.scene = v;
    } else if (arg == "--data-dir") {
      if (value(v) && v.empty()) fail("--data-dir needs a folder");
      o.dataDir = v;
    } else if (arg == "--log") {
      if (value(v) && v.empty()) fail("--log needs a file");
      o.logFile = v;
    } else if (arg == "--script") {
      if (value(v) && v.empty()) fail("--script needs a file");
      o.scriptFile = v;
    } else if (arg == "--screenshot") {
      if (value(v) && v.empty()) fail("--screenshot needs a file");
      o.screenshotFile = v;
    } else if (arg == "--clock") {
      if (value(v)) {
        auto t = platform::LocalDateTime::Parse(v);
        if (!t)
          fail("--clock needs a local time as \"YYYY-MM-DD HH:MM:SS\", not '" + v + "'");
        else
          o.clock = *t;
      }
    } else if (arg == "--url") {
      if (value(v)) {
        auto eq = v.find('=');
        std::string name = eq == std::string::npos ? "" : v.substr(0, eq);
        bool known = false;
        for (const char* n : kUrlNames) known = known || name == n;
        if (!known)
          fail("--url needs NAME=URL with NAME one of probe, adsettings, catalogue1, catalogue2, not '" + v + "'");
        else
          o.urls[name] = v.substr(eq + 1);
      }
    } else if (arg == "--window") {
      if (value(v)) {
        auto x = v.find('x');
        int w = 0, h = 0;
        if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) || !ParseNumber(v.substr(x + 1), h) || w < 64 ||
            h < 64 || w > 16384 || h > 16384)
          fail("--window needs WIDTHxHEIGHT in pixels (64 to 16384), not '" + v + "'");
        o.windowWidth = w;
        o.windowHeight = h;
      }
    } else if (arg == "--report") {
      if (value(v) && v.empty()) fail("--report needs a file");
      o.reportFile = v;
    } else if (arg == "--bot") {
      if (value(v) && !BotByName(v)) fail("--bot needs one of " + BotNames() + ", not '" + v + "'");
      o.bot = v;
    } else if (arg == "--open-notification") {
      int id = 0;
      if (value(v) && !ParseNumber(v, id)) fail("--open-notification needs a notification id, not '" + v + "'");
      o.openNotification = id;
    } else {
      fail("unknown option '" + arg + "' (see --help)");
    }
  }
  return result;
}

}  // namespace app
