// SettingsFile: the small text files under the player's configuration folder
// ($XDG_CONFIG_HOME/blingroad/), read and written whole. The format is one
// setting per line:
//
//   # a comment line
//   name = value
//
// Spaces around the name and the value are dropped; a value may be empty and
// may hold '#' or '=' (URLs do). A line that is neither blank, a comment nor
// `name = value`, an empty name, or a name given twice makes the file broken:
// the reader names the first such line and hands back no entry at all, so a
// half-understood file never applies in part. What the names mean is the
// caller's business. No SDL; main thread (any thread, one file at a time).
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace platform {

/// The largest settings file read, in bytes: real ones are a few lines, and
/// the cap keeps a wrong file (a log, a device) from being read whole.
inline constexpr size_t kMaxSettingsFileBytes = 64 * 1024;

struct SettingsFileContents {
  /// name, value; in file order. Empty when the file is missing or broken.
  std::vector<std::pair<std::string, std::string>> entries;
  /// True when there is no file at the path (not an error).
  bool missing = false;
  /// One line naming what is wrong ("PATH line 3: expected name = value");
  /// empty when the file was read or is missing.
  std::string error;

  /// The value of `name`, or nullptr.
  const std::string* Find(const std::string& name) const;
};

/// Reads the file at `path`. A folder, a file that is not a regular file,
/// one larger than kMaxSettingsFileBytes or one that cannot be read is an
/// error, checked before the file is opened (a FIFO is never opened).
SettingsFileContents ReadSettingsFile(const std::string& path);

/// Writes `entries` to `path` under the comment lines of `header` (each line
/// gets a "# "), creating the folder. The new text goes to a file beside it
/// that is then renamed over it, so a reader never sees half a file; a
/// symbolic link is followed, so the file it names is the one replaced. Returns
/// "" or one line naming what failed; on failure the old file is untouched.
std::string WriteSettingsFile(const std::string& path, const std::string& header,
                              const std::vector<std::pair<std::string, std::string>>& entries);

}  // namespace platform
