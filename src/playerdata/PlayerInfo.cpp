// PlayerInfo: forwards to the preferences store. Main thread.
#include "playerdata/PlayerInfo.h"

#include "platform/store/PreferencesStore.h"

using platform::Prefs;

// Each accessor makes one Prefs call with its arguments unchanged and keeps no state of its own,
// so the spelling of keys, the choice of defaults and the range of values are left to the caller.
int PlayerInfo::GetInt(const std::string& key, int defaultVal) { return Prefs::GetInt(key, defaultVal); }
void PlayerInfo::SetInt(const std::string& key, int val) { Prefs::SetInt(key, val); }
std::string PlayerInfo::GetString(const std::string& key, const std::string& defaultVal) {
  return Prefs::GetString(key, defaultVal);
}
void PlayerInfo::SetString(const std::string& key, const std::string& str) { Prefs::SetString(key, str); }
void PlayerInfo::SetFloat(const std::string& key, float str) { Prefs::SetFloat(key, str); }
float PlayerInfo::GetFloat(const std::string& key, float str) { return Prefs::GetFloat(key, str); }
