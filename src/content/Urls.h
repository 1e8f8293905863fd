// Urls: the network addresses the game uses, by setting name, with their
// defaults. The app overrides them from `--url NAME=URL` before the first
// scene is built; scene content reads them when it builds.
//   probe       connectivity probe; no default: without one every probe
//               fails and the game honestly reports being offline
//   adsettings  remote ad settings
//   catalogue1  house-ad catalogue
//   catalogue2  house-ad catalogue (second source)
// Dependencies: platform/core (Log). Threading: main thread.
#pragma once

#include <string>
#include <vector>

namespace content {

struct Urls {
  /// The names a setting can have.
  static const std::vector<std::string>& Names();
  /// True for one of Names().
  static bool Known(const std::string& name);
  /// The address set for `name`, or its default ("" for none or an unknown name).
  /// The first time a known name has none, says so in one info line.
  static std::string Get(const std::string& name);
  /// Overrides `name` for the rest of the run. False (and nothing set) for an unknown name.
  static bool Set(const std::string& name, const std::string& url);
  /// Every address back to its default.
  static void ResetToDefaults();
  /// A default, as the build ships it ("" for none).
  static std::string Default(const std::string& name);
};

}  // namespace content
