#include "platform/store/PreferencesStore.h"

#include "platform/core/Log.h"

// Placeholder implementation: in memory only, until the SQLite store lands.
#include <map>
#include <variant>

namespace platform {

struct PreferencesStore::Impl {
  std::map<std::string, std::variant<int, float, std::string>> values;
};

PreferencesStore::PreferencesStore(std::unique_ptr<Impl> impl, std::string path)
    : impl_(std::move(impl)), path_(std::move(path)) {}
PreferencesStore::~PreferencesStore() = default;

std::unique_ptr<PreferencesStore> PreferencesStore::Open(const std::string&) { return InMemory(); }
std::unique_ptr<PreferencesStore> PreferencesStore::InMemory() {
  return std::unique_ptr<PreferencesStore>(new PreferencesStore(std::make_unique<Impl>(), ""));
}
int PreferencesStore::GetInt(const std::string& k, int d) const {
  auto it = impl_->values.find(k);
  return it != impl_->values.end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second) : d;
}
float PreferencesStore::GetFloat(const std::string& k, float d) const {
  auto it = impl_->values.find(k);
  return it != impl_->values.end() && std::holds_alternative<float>(it->second) ? std::get<float>(it->second) : d;
}
std::string PreferencesStore::GetString(const std::string& k, const std::string& d) const {
  auto it = impl_->values.find(k);
  return it != impl_->values.end() && std::holds_alternative<std::string>(it->second)
             ? std::get<std::string>(it->second)
             : d;
}
void PreferencesStore::SetInt(const std::string& k, int v) { impl_->values[k] = v; }
void PreferencesStore::SetFloat(const std::string& k, float v) { impl_->values[k] = v; }
void PreferencesStore::SetString(const std::string& k, const std::string& v) { impl_->values[k] = v; }
bool PreferencesStore::HasKey(const std::string& k) const { return impl_->values.count(k) > 0; }
void PreferencesStore::DeleteKey(const std::string& k) { impl_->values.erase(k); }
void PreferencesStore::DeleteAll() { impl_->values.clear(); }

namespace {
std::unique_ptr<PreferencesStore>& Installed() {
  static std::unique_ptr<PreferencesStore> store;
  return store;
}
}  // namespace

void Prefs::Install(std::unique_ptr<PreferencesStore> store) { Installed() = std::move(store); }
PreferencesStore& Prefs::Store() {
  if (!Installed()) Installed() = PreferencesStore::InMemory();
  return *Installed();
}
void Prefs::Uninstall() { Installed().reset(); }

}  // namespace platform
