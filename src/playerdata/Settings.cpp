// Settings: the settings' keys and their inverted or plain encoding in the
// preferences store. A saved change to a sound setting is put in force on
// the mixer at once (SoundVolumes). Main thread.
#include "playerdata/Settings.h"

#include "platform/core/World.h"
#include "platform/store/PreferencesStore.h"
#include "playerdata/SoundVolumes.h"

using platform::Prefs;

namespace {
bool Inverted(const char* key) { return Prefs::GetInt(key, 0) == 0; }
void Inverted(const char* key, bool on) { Prefs::SetInt(key, on ? 0 : 1); }
/// The sound settings as saved now, on the mixer (when there is a World to hold one).
void Apply() {
  if (platform::World::Exists()) ApplySavedVolumes();
}
}  // namespace

bool Settings::isHapticsOn() { return Inverted("isHapticsOn"); }
void Settings::isHapticsOn(bool value) { Inverted("isHapticsOn", value); }
bool Settings::isCCPA_GDPR() { return Inverted("CCPA"); }
void Settings::isCCPA_GDPR(bool value) { Inverted("CCPA", value); }
bool Settings::isSoundFx() { return Inverted("isSoundFx"); }
void Settings::isSoundFx(bool value) {
  Inverted("isSoundFx", value);
  Apply();
}
bool Settings::isMusicFx() { return Inverted("isMusicFx"); }
void Settings::isMusicFx(bool value) {
  Inverted("isMusicFx", value);
  Apply();
}
float Settings::soundVolume() { return Prefs::GetFloat("soundVolume", 1.0f); }
void Settings::soundVolume(float value) {
  Prefs::SetFloat("soundVolume", value);
  Apply();
}
float Settings::musicVolume() { return Prefs::GetFloat("musicVolume", 1.0f); }
void Settings::musicVolume(float value) {
  Prefs::SetFloat("musicVolume", value);
  Apply();
}
bool Settings::isNotifications() { return Prefs::GetInt("isNotifications", 0) == 1; }
void Settings::isNotifications(bool value) { Prefs::SetInt("isNotifications", value ? 1 : 0); }
