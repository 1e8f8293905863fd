// Log: the debug log. Lines go to the sinks of every LogSinks list that
// lives (stderr and a file with --log in the app, a capture in tests); with
// none, a line goes nowhere. The lists are owned by whoever runs: the app's
// run, each Session (so that a sink added during a run ends with it) and each
// LogCapture. Single-threaded, like the engine.
// Texts often carry downloaded data, so every sink gets them with control
// characters escaped (EscapeControlCharacters): a line is always one line,
// and nothing in it can drive a terminal.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

/// "info", "warning" or "error".
const char* LogLevelName(LogLevel level);

/// `text` with every control character written out: a line break as \n, a
/// carriage return as \r, a tab as \t, other C0 characters, DEL and bytes
/// that are not UTF-8 as \xHH, and the C1 controls U+0080 to U+009F as
/// \uHHHH. Other UTF-8 text is kept as it is.
std::string EscapeControlCharacters(const std::string& text);

struct LogLine {
  LogLevel level;
  std::string text;
  bool operator==(const LogLine&) const = default;
};

struct Log {
  using Sink = std::function<void(LogLevel, const std::string&)>;

  static void Info(const std::string& text);
  static void Warning(const std::string& text);
  static void Error(const std::string& text);
  /// Gives the line to every living list's sinks, the oldest list's first,
  /// each list's in the order they were added.
  static void Write(LogLevel level, const std::string& text);
};

/// A list of log sinks, taking part in the log from its construction to its
/// destruction (lists may end in any order). Not copyable; main thread only.
class LogSinks {
 public:
  LogSinks();
  ~LogSinks();
  LogSinks(const LogSinks&) = delete;
  LogSinks& operator=(const LogSinks&) = delete;

  /// Adds a sink; returns an id for Remove.
  int Add(Log::Sink sink);
  void Remove(int id);

 private:
  friend struct Log;
  struct Entry {
    int id;
    Log::Sink sink;
  };
  LogSinks* older_ = nullptr;
  LogSinks* newer_ = nullptr;
  std::vector<Entry> sinks_;
  int nextId_ = 1;
};

/// Collects every log line written while it lives (on a list of its own).
/// For tests.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& Lines() const { return lines_; }
  /// Texts only, in order.
  std::vector<std::string> Texts() const;
  /// Texts of the lines at one level.
  std::vector<std::string> Texts(LogLevel level) const;
  /// True when some line's text contains `fragment`.
  bool Contains(const std::string& fragment) const;
  size_t Count(LogLevel level) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<LogLine> lines_;
  LogSinks sinks_;
};

}  // namespace platform
