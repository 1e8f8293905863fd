// Log: the line writer over the living sink lists, the lists themselves, the
// test capture and the assertion report. The only process-wide value is the
// newest living list, through which the writer finds them all; each list
// unlinks itself when its owner ends it. Single-threaded, like the engine.
#include "platform/core/Log.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/core/Error.h"

namespace platform {
namespace {

/// The newest living list; each links to the one made before it.
LogSinks* newestList = nullptr;

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "info";
}

void Log::Info(const std::string& text) { Write(LogLevel::Info, text); }
void Log::Warning(const std::string& text) { Write(LogLevel::Warning, text); }
void Log::Error(const std::string& text) { Write(LogLevel::Error, text); }

std::string EscapeControlCharacters(const std::string& text) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const size_t size = text.size();
  for (size_t i = 0; i < size;) {
    unsigned char c = bytes[i];
    if (c < 0x80) {
      if (c == '\n')
        out += "\\n";
      else if (c == '\r')
        out += "\\r";
      else if (c == '\t')
        out += "\\t";
      else if (c < 0x20 || c == 0x7f)
        out += {'\\', 'x', kHex[c >> 4], kHex[c & 15]};
      else
        out += static_cast<char>(c);
      ++i;
      continue;
    }
    // The length of a well-formed UTF-8 sequence starting here, or 0.
    size_t length = 0;
    uint32_t code = 0;
    if (c >= 0xc2 && c <= 0xdf) {
      length = 2;
      code = c & 0x1fu;
    } else if (c >= 0xe0 && c <= 0xef) {
      length = 3;
      code = c & 0x0fu;
    } else if (c >= 0xf0 && c <= 0xf4) {
      length = 4;
      code = c & 0x07u;
    }
    for (size_t k = 1; length && k < length; ++k) {
      if (i + k >= size || (bytes[i + k] & 0xc0) != 0x80)
        length = 0;
      else
        code = code << 6 | (bytes[i + k] & 0x3fu);
    }
    // Overlong forms, UTF-16 surrogates and code points past U+10FFFF are not UTF-8.
    if ((length == 3 && (code < 0x800 || (code >= 0xd800 && code <= 0xdfff))) ||
        (length == 4 && (code < 0x10000 || code > 0x10ffff)))
      length = 0;
    if (length == 0) {
      out += {'\\', 'x', kHex[c >> 4], kHex[c & 15]};
      ++i;
    } else if (code < 0xa0) {
      out += {'\\', 'u', '0', '0', kHex[code >> 4], kHex[code & 15]};
      i += length;
    } else {
      out.append(text, i, length);
      i += length;
    }
  }
  return out;
}

void Log::Write(LogLevel level, const std::string& text) {
  if (!newestList) return;
  const std::string line = EscapeControlCharacters(text);
  // A sink may add or remove sinks and lists; walk a copy, oldest list first.
  LogSinks* oldest = newestList;
  while (oldest->older_) oldest = oldest->older_;
  std::vector<Sink> snapshot;
  for (LogSinks* list = oldest; list; list = list->newer_)
    for (auto& entry : list->sinks_) snapshot.push_back(entry.sink);
  for (auto& sink : snapshot) sink(level, line);
}

LogSinks::LogSinks() : older_(newestList) {
  if (older_) older_->newer_ = this;
  newestList = this;
}

LogSinks::~LogSinks() {
  if (older_) older_->newer_ = newer_;
  if (newer_) newer_->older_ = older_;
  if (newestList == this) newestList = older_;
}

int LogSinks::Add(Log::Sink sink) {
  int id = nextId_++;
  sinks_.push_back({id, std::move(sink)});
  return id;
}

void LogSinks::Remove(int id) {
  sinks_.erase(std::remove_if(sinks_.begin(), sinks_.end(), [id](const Entry& e) { return e.id == id; }), sinks_.end());
}

LogCapture::LogCapture() {
  sinks_.Add([this](LogLevel level, const std::string& text) { lines_.push_back({level, text}); });
}

LogCapture::~LogCapture() = default;

std::vector<std::string> LogCapture::Texts() const {
  std::vector<std::string> out;
  for (auto& l : lines_) out.push_back(l.text);
  return out;
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
  std::vector<std::string> out;
  for (auto& l : lines_)
    if (l.level == level) out.push_back(l.text);
  return out;
}

bool LogCapture::Contains(const std::string& fragment) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; });
}

size_t LogCapture::Count(LogLevel level) const {
  return static_cast<size_t>(
      std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.level == level; }));
}

void AssertFailed(const char* expr, const char* message, const char* file, int line) {
  std::fprintf(stderr, "engine assertion failed: %s (%s) at %s:%d\n", message, expr, file, line);
  std::abort();
}

}  // namespace platform
