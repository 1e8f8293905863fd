// Script: reading and parsing a script file (size cap, line numbers in
// errors), the built-in commands, and the runner that feeds a frame's due
// commands. Depends on platform/core and Input (InputFeed). Main thread.
#include "platform/input/Script.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sstream>

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputBackend.h"

namespace platform {
namespace {

// Slack in seconds for the due test in Feed, so rounding in the clock can't push a line one frame
// late: a line at 0.5 still runs in a frame whose time is 0.4999995.
constexpr double kTimeTolerance = 1e-6;
// Set by Feed around each command and put back afterwards, which is how the `quit` action finds
// its runner without capturing one.
ScriptRunner* current = nullptr;

bool ParseNumber(const std::string& text, double& out) {
  if (text.empty()) return false;
  try {
    size_t used = 0;
    out = std::stod(text, &used);
    // stod stops at the first character it can't use, so "0.5x" gives used 3 against a size of 4
    // and is refused. It also accepts "inf" and "nan", hence the finite test.
    return used == text.size() && std::isfinite(out);
  } catch (...) {
    // stod throws both for text that is no number and for one out of double's range.
    return false;
  }
}

std::string CheckFraction(const ScriptArgs& args) {
  double x;
  if (args.size() != 1 || !ParseNumber(args[0], x) || x < 0 || x > 1)
    return "X must be one number from 0 (left edge) to 1 (right edge)";
  return "";
}

float PixelX(const std::string& arg) {
  // Parses without a guard, so the argument must have passed CheckFraction. The width is read when
  // the command runs, not at parse time: 0.5 on a screen 1080 wide gives 540.
  return static_cast<float>(std::stod(arg)) * static_cast<float>(Input::screenWidth());
}

/// A scripted pointer is held at mid-height; only x matters to the game.
float PixelY() { return static_cast<float>(Input::screenHeight()) * 0.5f; }

std::string CheckNone(const ScriptArgs& args) { return args.empty() ? "" : "takes no arguments"; }

std::string CheckKey(const ScriptArgs& args) {
  Key k;
  if (args.size() != 1 || !InputFeed::KeyFromName(args[0], k))
    return "NAME must be one of space, left, right, escape, up, down, enter, a, d";
  return "";
}

Key KeyNamed(const std::string& name) {
  Key k = Key::Space;
  InputFeed::KeyFromName(name, k);  // checked when the script was read
  return k;
}

}  // namespace

const ScriptCommandSpec* ScriptCommands::Find(const std::string& name) const {
  auto it = specs_.find(name);
  // Points into the map's own node: adding other names leaves it valid, while an Add of the same
  // name changes the spec it points to.
  return it == specs_.end() ? nullptr : &it->second;
}

std::vector<std::string> ScriptCommands::Names() const {
  std::vector<std::string> names;
  // Names come out in the map's sorted order, not in the order they were added.
  for (auto& [n, s] : specs_) names.push_back(n);
  return names;
}

void AddBuiltinScriptCommands(ScriptCommands& commands) {
  commands.Add("hold",
               {CheckFraction, [](const ScriptArgs& a) { InputFeed::SetPointer(true, PixelX(a[0]), PixelY()); }});
  commands.Add("move", {CheckFraction, [](const ScriptArgs& a) {
                          // Moving a pointer that is up only changes where the next hold starts.
                          InputFeed::SetPointer(Input::pointerHeld(), PixelX(a[0]), PixelY());
                        }});
  commands.Add("release",
               {CheckNone, [](const ScriptArgs&) { InputFeed::SetPointer(false, Input::pointerX(), PixelY()); }});
  commands.Add("key", {CheckKey, [](const ScriptArgs& a) { InputFeed::PressKey(KeyNamed(a[0])); }});
  commands.Add("keydown", {CheckKey, [](const ScriptArgs& a) { InputFeed::SetKeyHeld(KeyNamed(a[0]), true); }});
  commands.Add("keyup", {CheckKey, [](const ScriptArgs& a) { InputFeed::SetKeyHeld(KeyNamed(a[0]), false); }});
  commands.Add("pad", {[](const ScriptArgs& a) -> std::string {
                         double x;
                         if (a.size() == 2 && a[0] == "stick" && ParseNumber(a[1], x) && x >= -1 && x <= 1) return "";
                         if (a.size() == 1 && (a[0] == "hold" || a[0] == "release")) return "";
                         return "needs 'stick X' (X from -1 full left to 1 full right), 'hold' or 'release' (the A "
                                "button)";
                       },
                       [](const ScriptArgs& a) {
                         // The checker lets only 'stick', 'hold' and 'release' through, so the
                         // else branch means the A button, down for 'hold' and up for 'release'.
                         if (a[0] == "stick")
                           InputFeed::SetGamepadStick(static_cast<float>(std::stod(a[1])));
                         else
                           InputFeed::SetGamepadA(a[0] == "hold");
                       }});
  commands.Add("focus", {[](const ScriptArgs& a) -> std::string {
                           return a.size() == 1 && a[0] == "lost" ? "" : "needs 'lost'";
                         },
                         [](const ScriptArgs&) { InputFeed::LoseFocus(); }});
  commands.Add("scene", {[](const ScriptArgs& a) -> std::string {
                           if (a.size() != 1) return "needs one scene name";
                           // Scene names can only be looked up in a World. When a script is parsed
                           // before one exists, a wrong name passes here and first matters when
                           // the command runs.
                           if (World::Exists() && !World::Get().HasScene(a[0]))
                             return "there is no scene named '" + a[0] + "'";
                           return "";
                         },
                         [](const ScriptArgs& a) { World::Get().LoadScene(a[0]); }});
  commands.Add("quit", {CheckNone, [](const ScriptArgs&) {
                          if (ScriptRunner* r = ScriptRunner::running()) r->RequestQuit();
                        }});
}

// Works in three steps: check each line alone, sort by time, then run the whole-script checks. The
// first failure ends it, and an error never comes with lines, so a caller can't run half a script.
ScriptParseResult ParseScript(const std::string& text, const ScriptCommands& commands) {
  ScriptParseResult result;
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    // Counted before blank and comment lines are skipped, so the number matches what an editor
    // shows.
    ++number;
    // Without a '#', find returns npos and substr keeps the whole line. There is no quoting, so an
    // argument can't contain '#' or spaces.
    std::string line = raw.substr(0, raw.find('#'));
    std::istringstream words(line);
    std::vector<std::string> tokens;
    for (std::string w; words >> w;) tokens.push_back(w);
    if (tokens.empty()) continue;
    // Only fills in the result; each caller has to return right after it.
    auto fail = [&](const std::string& why) {
      result.error = "script line " + std::to_string(number) + ": " + why;
      result.lines.clear();
    };
    ScriptLine parsed;
    parsed.lineNumber = number;
    if (!ParseNumber(tokens[0], parsed.time) || parsed.time < 0) {
      fail("TIME must be a number of seconds, 0 or more (got '" + tokens[0] + "')");
      return result;
    }
    if (tokens.size() < 2) {
      fail("a command must follow the time");
      return result;
    }
    parsed.command = tokens[1];
    parsed.args.assign(tokens.begin() + 2, tokens.end());
    const ScriptCommandSpec* entry = commands.Find(parsed.command);
    if (!entry) {
      fail("unknown command '" + parsed.command + "'");
      return result;
    }
    // A command added without a checker accepts any arguments.
    if (std::string why = entry->check ? entry->check(parsed.args) : ""; !why.empty()) {
      fail(parsed.command + ": " + why);
      return result;
    }
    result.lines.push_back(std::move(parsed));
  }
  // Feed stops at the first line that isn't due, so it depends on this order. Lines "2 release",
  // "1 hold 0.5", "1 key a" run as hold, key, release.
  std::stable_sort(result.lines.begin(), result.lines.end(),
                   [](const ScriptLine& a, const ScriptLine& b) { return a.time < b.time; });
  for (const ScriptWholeCheck& check : commands.WholeChecks()) {
    // The message is used as it is, without the "script line N" prefix that fail adds, so the
    // check must name the line itself.
    if (std::string why = check(result.lines); !why.empty()) {
      result.error = why;
      result.lines.clear();
      return result;
    }
  }
  return result;
}

namespace {

/// Why `mode` is no file a script can be read from, or "" for a regular file.
std::string NotARegularFile(mode_t mode) {
  if (S_ISREG(mode)) return "";
  if (S_ISDIR(mode)) return "it is a folder";
  return std::string("it is not a regular file but a ") + (S_ISCHR(mode)    ? "device"
                                                           : S_ISBLK(mode)  ? "disk device"
                                                           : S_ISFIFO(mode) ? "FIFO"
                                                                            : "socket");
}

}  // namespace

ScriptFile ReadScriptFile(const std::string& path) {
  ScriptFile file;
  // Drops text already read, so a failure halfway through never hands back part of a script.
  auto fail = [&](const std::string& why) {
    file.text.clear();
    file.error = "cannot read the script '" + path + "': " + why;
    return file;
  };
  // Looked at before it is opened: opening a FIFO would wait for a writer
  // (and a start that waits for one says nothing), a device never ends.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return fail(std::strerror(errno));
  if (std::string why = NotARegularFile(st.st_mode); !why.empty()) return fail(why);
  // Non-blocking, and looked at again once open, in case the name was
  // swapped for something else in between.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return fail(std::strerror(errno));
  // From here the stream owns the descriptor and closes it on every return. If fdopen fails
  // nothing owns it, which is why that branch closes it by hand.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(::fdopen(fd, "rb"), &std::fclose);
  if (!in) {
    // Saved first because close may overwrite errno.
    const int openError = errno;
    ::close(fd);
    return fail(std::strerror(openError));
  }
  if (::fstat(fd, &st) != 0) return fail(std::strerror(errno));
  if (std::string why = NotARegularFile(st.st_mode); !why.empty()) return fail(why);
  // Read one byte past the cap, so that a file of exactly the cap passes.
  // The cap still counts: a file in /proc says it is empty and is not.
  char buffer[16384];
  int readError = 0;
  for (;;) {
    errno = 0;
    size_t got = std::fread(buffer, 1, sizeof buffer, in.get());
    // Taken straight after the read, before append can allocate and change errno.
    readError = errno;
    file.text.append(buffer, got);
    // Tested after every block, so memory stays within one buffer of the cap. A file of exactly
    // 1048576 bytes fills 64 blocks of 16384, then a read of 0 bytes ends the loop.
    if (file.text.size() > kMaxScriptBytes)
      return fail("it is longer than " + std::to_string(kMaxScriptBytes) + " bytes");
    // A short read means either end of file or an error; ferror below tells them apart.
    if (got < sizeof buffer) break;
  }
  if (std::ferror(in.get())) return fail(readError ? std::strerror(readError) : "read error");
  return file;
}

// Expects the lines sorted by time, as ParseScript returns them.
ScriptRunner::ScriptRunner(std::vector<ScriptLine> lines, ScriptCommands commands)
    : lines_(std::move(lines)), commands_(std::move(commands)) {}

ScriptRunner* ScriptRunner::running() { return current; }

void ScriptRunner::Feed() {
  // One frame runs every line that has come due: after a slow frame at 1.2, lines at 1.0 and 1.1
  // run back to back. quit_ is tested before each line, so those after a `quit` stay pending even
  // at the same time.
  while (!quit_ && next_ < lines_.size() && lines_[next_].time <= Time::preciseTime() + kTimeTolerance) {
    // Advanced before the command runs, so one that throws is not tried again next frame.
    const ScriptLine& line = lines_[next_++];
    const ScriptCommandSpec* entry = commands_.Find(line.command);
    if (!entry || !entry->run) continue;  // checked at parse time; a later Add may have dropped it
    ScriptRunner* outer = std::exchange(current, this);
    try {
      entry->run(line.args);
    } catch (const std::exception& e) {
      // A failing command is logged and the script goes on with its next line.
      Log::Error("script line " + std::to_string(line.lineNumber) + ": " + line.command + ": " + e.what());
    }
    current = outer;
  }
}

}  // namespace platform
