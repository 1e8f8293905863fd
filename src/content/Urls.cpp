// Urls: the layers of the network addresses (command line, the player's
// settings file, the build, the game's own files), their origins and the one
// log line per address. Depends on platform/core (Log) and platform/store
// (SettingsFile). Main thread.
#include "content/Urls.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>

#include "platform/core/Log.h"
#include "platform/services/Session.h"
#include "platform/store/SettingsFile.h"

// The build's addresses (CMake cache variables of the same names); empty when not set.
#ifndef BLINGROAD_URL_PROBE
#define BLINGROAD_URL_PROBE ""
#endif
#ifndef BLINGROAD_URL_ADSETTINGS
#define BLINGROAD_URL_ADSETTINGS ""
#endif
#ifndef BLINGROAD_URL_CATALOGUE1
#define BLINGROAD_URL_CATALOGUE1 ""
#endif
#ifndef BLINGROAD_URL_CATALOGUE2
#define BLINGROAD_URL_CATALOGUE2 ""
#endif

namespace content {
namespace {

// An Address with an empty url still counts as an answer: a layer chose "no address", and from
// says which. No layer having the name is the empty optional that Lookup returns.
struct Address {
  std::string url;
  std::string from;  // UrlOrigin::from(): where it was set
};

// All four names get an entry even when their macro is empty, so finding a name here does not mean
// it is set; readers must test the value too.
std::map<std::string, std::string> CompiledAddresses() {
  return {
      {"probe", BLINGROAD_URL_PROBE},
      {"adsettings", BLINGROAD_URL_ADSETTINGS},
      {"catalogue1", BLINGROAD_URL_CATALOGUE1},
      {"catalogue2", BLINGROAD_URL_CATALOGUE2},
  };
}

/// A run's layers: kept by its Session, so that two games in one process
/// each have their own and nothing of one run's reaches the next.
struct Layers {
  std::map<std::string, std::string> commandLine;
  std::map<std::string, std::string> settingsFile;
  std::string settingsFilePath;
  std::map<std::string, std::string> build = CompiledAddresses();
  std::string gameFiles;       // the data folder, or ""
  // Marked even when the address was empty, so a layer changed after the first read is not logged
  // again.
  std::set<std::string> told;  // names whose address was logged
};

// Looked up afresh on each call, so the layers follow whichever Session is current; a reference
// held across a change of Session would still point at the old run's.
Layers& State() { return platform::Session::Current().Keep<Layers>(); }

std::map<std::string, std::string>& BuildAddresses() { return State().build; }

std::string CacheVariable(const std::string& name) {
  std::string upper = name;
  // The unsigned char parameter matters: toupper is undefined for negative values, which a plain
  // char can hold.
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  return "BLINGROAD_URL_" + upper;
}

std::optional<Address> Lookup(const std::string& name) {
  const Layers& s = State();
  // Presence decides here, not content: after Set("probe", "") the search ends with an empty url,
  // and the lower layers are not consulted.
  if (auto it = s.commandLine.find(name); it != s.commandLine.end()) return Address{it->second, "--url"};
  if (auto it = s.settingsFile.find(name); it != s.settingsFile.end())
    return Address{it->second, "the settings file " + s.settingsFilePath};
  // Unlike the two layers above, an empty value here falls through, which lets adsettings reach
  // the shipped file.
  if (auto it = BuildAddresses().find(name); it != BuildAddresses().end() && !it->second.empty())
    return Address{it->second, "the build (" + CacheVariable(name) + ")"};
  if (name == "adsettings" && !s.gameFiles.empty())
    return Address{FileUrl(s.gameFiles + "/" + Urls::kShippedAdSettings), "the game's own files"};
  return std::nullopt;
}

}  // namespace

std::string FileUrl(const std::string& path) {
  static const char* hex = "0123456789ABCDEF";
  std::string url = "file://";
  for (unsigned char c : path) {
    const bool plain = std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
    if (plain) {
      url += static_cast<char>(c);
    } else {
      url += '%';
      // High four bits first, then the low four: a space, 0x20, gives digits 2 and 0, so "%20". A
      // signed c could index before the table.
      url += hex[c >> 4];
      url += hex[c & 15];
    }
  }
  return url;
}

const std::vector<std::string>& Urls::Names() {
  static const std::vector<std::string> names{"probe", "adsettings", "catalogue1", "catalogue2"};
  return names;
}

bool Urls::Known(const std::string& name) {
  const auto& n = Names();
  return std::find(n.begin(), n.end(), name) != n.end();
}

// Repeats the last two steps of Lookup without the log line, so a change to the order or
// conditions there belongs here too.
std::string Urls::Default(const std::string& name) {
  if (auto it = BuildAddresses().find(name); it != BuildAddresses().end() && !it->second.empty()) return it->second;
  if (name == "adsettings" && !State().gameFiles.empty()) return FileUrl(State().gameFiles + "/" + kShippedAdSettings);
  return "";
}

std::string Urls::Get(const std::string& name) {
  if (!Known(name)) return "";
  std::optional<Address> address = Lookup(name);
  std::string url = address ? address->url : "";
  // insert reports true the first time a name goes in, which limits the log to one line per name
  // until the layers are reset.
  if (State().told.insert(name).second) {
    if (url.empty())
      platform::Log::Info("network: no address is set for " + name + " (--url " + name + "=URL, or '" + name +
                          " = URL' in the settings file" + (address ? "; " + address->from + " sets none" : "") + ")");
    else
      platform::Log::Info("network: " + name + " = " + url + " (from " + address->from + ")");
  }
  return url;
}

// Works without logging. A layer that blanked the address is still named as its origin.
platform::UrlOrigin Urls::Origin(const std::string& name) {
  std::optional<Address> address = Known(name) ? Lookup(name) : std::nullopt;
  return platform::UrlOrigin::Setting(address ? address->from : "");
}

bool Urls::Set(const std::string& name, const std::string& url) {
  if (!Known(name)) return false;
  State().commandLine[name] = url;
  return true;
}

std::string Urls::LoadSettingsFile(const std::string& path) {
  Layers& s = State();
  // Cleared before reading, so a reload that fails leaves no addresses from an earlier file in
  // force.
  s.settingsFile.clear();
  s.settingsFilePath = path;
  platform::SettingsFileContents file = platform::ReadSettingsFile(path);
  const std::string ignored = "; none of its addresses is used";
  if (!file.error.empty()) return "settings: " + file.error + ignored;
  // Entries gather in a local map and move into the layer after the last one passes; an unknown
  // name in third place thus discards the first two as well.
  std::map<std::string, std::string> read;
  for (const auto& [name, url] : file.entries) {
    if (!Known(name))
      return "settings: " + path + ": unknown name '" + name + "' (names: probe, adsettings, catalogue1, catalogue2)" +
             ignored;
    read[name] = url;
  }
  s.settingsFile = std::move(read);
  return "";
}

void Urls::GameFilesFolder(const std::string& folder) { State().gameFiles = folder; }

// Swaps the whole map: a name absent from addresses loses its compiled value instead of keeping
// it.
void Urls::BuildLayer(std::map<std::string, std::string> addresses) { BuildAddresses() = std::move(addresses); }

// A fresh Layers takes the compiled addresses again and forgets which names were logged, so the
// next Get of a name logs once more.
void Urls::ResetToDefaults() { State() = Layers{}; }

}  // namespace content
