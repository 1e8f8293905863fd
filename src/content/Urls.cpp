// Urls: defaults and run-time overrides of the network addresses.
#include "content/Urls.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/core/Log.h"

namespace content {
namespace {

// The remote settings and catalogues get file URLs of the files the game
// ships once those files exist; until then they have no default either.
const std::map<std::string, std::string>& Defaults() {
  static const std::map<std::string, std::string> defaults{
      {"probe", ""},
      {"adsettings", ""},
      {"catalogue1", ""},
      {"catalogue2", ""},
  };
  return defaults;
}

std::map<std::string, std::string>& Overrides() {
  static std::map<std::string, std::string> overrides;
  return overrides;
}

/// The names whose missing address this run has told about already.
std::set<std::string>& Told() {
  static std::set<std::string> told;
  return told;
}

}  // namespace

const std::vector<std::string>& Urls::Names() {
  static const std::vector<std::string> names{"probe", "adsettings", "catalogue1", "catalogue2"};
  return names;
}

bool Urls::Known(const std::string& name) {
  const auto& n = Names();
  return std::find(n.begin(), n.end(), name) != n.end();
}

std::string Urls::Default(const std::string& name) {
  auto it = Defaults().find(name);
  return it == Defaults().end() ? std::string() : it->second;
}

std::string Urls::Get(const std::string& name) {
  auto it = Overrides().find(name);
  std::string url = it != Overrides().end() ? it->second : Default(name);
  if (url.empty() && Known(name) && Told().insert(name).second)
    platform::Log::Info("network: no address is set for " + name + " (--url " + name + "=URL)");
  return url;
}

bool Urls::Set(const std::string& name, const std::string& url) {
  if (!Known(name)) return false;
  Overrides()[name] = url;
  return true;
}

void Urls::ResetToDefaults() {
  Overrides().clear();
  Told().clear();
}

}  // namespace content
