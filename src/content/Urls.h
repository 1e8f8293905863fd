// Urls: the network addresses the game uses, by setting name, and where each
// one came from. Four layers, the first that sets a name wins:
//   1. the command line, `--url NAME=URL`;
//   2. the player's settings file ($XDG_CONFIG_HOME/blingroad/addresses.conf,
//      lines `NAME = URL`; see docs/automation.md);
//   3. the build's CMake cache variables (BLINGROAD_URL_PROBE, ...);
//   4. the game's own files: adsettings is the ad-settings.json shipped
//      beside the game (a file URL), the others have none.
// An empty value in layers 1 and 2 sets "no address". The names:
//   probe       connectivity probe; no default: without one every probe
//               fails and the game honestly reports being offline
//   adsettings  remote ad settings
//   catalogue1  house-ad catalogue
//   catalogue2  house-ad catalogue (second source); no default, so no house
//               ad shows unless a player or a build sets one
// The app sets the layers before the first scene is built; scene content
// reads the addresses (and their origins, for HttpClient) as it builds, and
// the first read of each name logs its address and origin once.
// The layers belong to the running Session (one set per run, none left for
// the next). Dependencies: platform/core (Log), platform/net (UrlOrigin),
// platform/services (Session), platform/store (SettingsFile). Threading: main
// thread.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/net/HttpClient.h"

namespace content {

struct Urls {
  /// The name of the shipped ad-settings file in the game's data folder.
  static constexpr const char* kShippedAdSettings = "ad-settings.json";

  /// The names a setting can have.
  static const std::vector<std::string>& Names();
  /// True for one of Names().
  static bool Known(const std::string& name);
  /// The address in force for `name` ("" for none or an unknown name). The
  /// first read of a known name logs it and its origin in one info line.
  static std::string Get(const std::string& name);
  /// Where the address of `name` came from, as HttpClient wants it.
  static platform::UrlOrigin Origin(const std::string& name);
  /// The command line's address for `name`. False (and nothing set) for an unknown name.
  static bool Set(const std::string& name, const std::string& url);
  /// Reads the player's settings file. Returns "" when it was read or is
  /// missing; otherwise one line saying what is wrong, and none of its
  /// addresses is used (the file is never written by the game).
  static std::string LoadSettingsFile(const std::string& path);
  /// The folder of the game's own files (its data folder); "" when none was
  /// found, and then adsettings has no default either.
  static void GameFilesFolder(const std::string& folder);
  /// Replaces the build's layer (the CMake cache variables), by name; for
  /// tests and tools that check the order of the layers.
  static void BuildLayer(std::map<std::string, std::string> addresses);
  /// Every layer back to its start: the build's as compiled, the others empty.
  static void ResetToDefaults();
  /// The address of layers 3 and 4 alone ("" for none).
  static std::string Default(const std::string& name);
};

/// A file URL naming the absolute `path`, with the bytes a URL cannot hold
/// escaped ("/a b" gives "file:///a%20b").
std::string FileUrl(const std::string& path);

}  // namespace content
