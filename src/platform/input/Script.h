// Script: the automation scripts of `--script FILE`. One command per line,
// `TIME COMMAND ARGS`, TIME in seconds of game time from the start; `#` starts
// a comment. A command runs at the first frame whose time is at or after its
// TIME (lines of equal time in file order).
//
// The set of commands is open: ScriptCommands holds each command's checker
// and action, the built-in ones come from AddBuiltinScriptCommands, and other
// modules add theirs (the UI adds `click`, the ad sandboxes `ads`, the wall
// clock `clock`). A whole script is checked before anything runs, so a bad
// line can stop the run before it starts. No SDL; main thread only.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/input/InputSystem.h"

namespace platform {

using ScriptArgs = std::vector<std::string>;

struct ScriptCommandSpec {
  /// Checks the arguments when the script is parsed; returns "" when they are
  /// good, else what is wrong ("X must be a number from 0 to 1").
  std::function<std::string(const ScriptArgs&)> check;
  /// Runs the command, at step 1 of its frame.
  std::function<void(const ScriptArgs&)> run;
};

struct ScriptLine;

/// A check of the whole script, for rules that span lines (the clock's
/// jumps add up). It sees every line, in time order, after each passed its
/// own check; returns "" or one line naming the first bad line ("script
/// line 4: ...").
using ScriptWholeCheck = std::function<std::string(const std::vector<ScriptLine>&)>;

/// The commands a script may use, by name.
class ScriptCommands {
 public:
  /// Adds or replaces a command.
  void Add(const std::string& name, ScriptCommandSpec entry) { specs_[name] = std::move(entry); }
  /// Adds a check of the whole script; checks run in the order added.
  void AddWholeCheck(ScriptWholeCheck check) { wholeChecks_.push_back(std::move(check)); }
  const ScriptCommandSpec* Find(const std::string& name) const;
  std::vector<std::string> Names() const;
  const std::vector<ScriptWholeCheck>& WholeChecks() const { return wholeChecks_; }

 private:
  std::map<std::string, ScriptCommandSpec> specs_;
  std::vector<ScriptWholeCheck> wholeChecks_;
};

/// Adds `hold X`, `move X`, `release`, `key NAME`, `keydown NAME`, `keyup NAME`,
/// `pad stick X`, `pad hold`, `pad release`, `focus lost`, `scene NAME` and `quit`.
/// `quit` asks the runner that runs it to end the run; the others feed Input
/// or the World.
void AddBuiltinScriptCommands(ScriptCommands& commands);

struct ScriptLine {
  double time = 0;  // seconds of game time
  std::string command;
  ScriptArgs args;
  int lineNumber = 0;  // 1-based, in the file
};

struct ScriptParseResult {
  std::vector<ScriptLine> lines;  // sorted by time, then file order
  /// One line naming the first bad line ("script line 3: unknown command
  /// 'jump'"); empty when the whole script is good.
  std::string error;
};

/// Parses and checks a whole script against `commands`.
ScriptParseResult ParseScript(const std::string& text, const ScriptCommands& commands);

/// The largest script file read, in bytes. Real scripts are a few KB; the
/// cap stops a wrong file (one in /proc that says it is empty) from filling
/// the memory.
inline constexpr size_t kMaxScriptBytes = size_t{1} << 20;

struct ScriptFile {
  std::string text;
  /// One line ("cannot read the script 'F': Is a directory"); empty when read.
  std::string error;
};

/// Reads the script file at `path` whole, refusing anything that is not a
/// regular file (a folder, a FIFO, a device: looked at before it is opened,
/// so a FIFO with no writer never holds the start), read errors and files
/// longer than kMaxScriptBytes.
ScriptFile ReadScriptFile(const std::string& path);

/// Runs a parsed script, frame by frame, as an input source: install it with
/// World::Get().Service<InputSystem>().AddSource(...).
class ScriptRunner final : public InputSource {
 public:
  ScriptRunner(std::vector<ScriptLine> lines, ScriptCommands commands);

  void Feed() override;

  /// True once a `quit` has run: the frame it ran in is the run's last.
  bool quitRequested() const { return quit_; }
  /// Lines not yet run.
  size_t pending() const { return lines_.size() - next_; }

  /// The runner whose command is running now (for `quit`), else nullptr.
  static ScriptRunner* running();
  void RequestQuit() { quit_ = true; }

 private:
  std::vector<ScriptLine> lines_;
  ScriptCommands commands_;
  size_t next_ = 0;
  bool quit_ = false;
};

}  // namespace platform
