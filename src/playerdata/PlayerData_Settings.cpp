// PlayerData_Settings: the three switches and the two volume sliders, stored
// on close. Depends on playerdata (saved settings, haptics), platform/media
// (volumes) and platform/ui. Main thread.
#include "playerdata/PlayerData_Settings.h"

#include "platform/core/World.h"
#include "platform/media/AudioSource.h"
#include "playerdata/Settings.h"
#include "playerdata/SoundVolumes.h"

namespace {

// Draws the three switches from the saved settings and lets slider changes be heard before they
// are stored. A tap saves the flipped setting first and then redraws from the saved value, so the
// pair on screen follows the store. The slider listeners live from activation to deactivation,
// while the slider positions are filled in by ApplyVolume, which OnStart schedules. Previews touch
// the mixer alone; OnCloseButtonClick is what hands the slider values to Settings.
void Draw(const PlayerData_Settings::Toggle& toggle, bool on) {
  if (toggle[0]) toggle[0]->SetActive(on);
  if (toggle[1]) toggle[1]->SetActive(!on);
}

}  // namespace

void PlayerData_Settings::OnStart() {
  ApplyOnConsentCLick();
  ApplyOnVibrationsCLick();
  ApplyOnNotificationCLick();
  Invoke("ApplyVolume", 0.5f, [this] { ApplyVolume(); });
}

void PlayerData_Settings::OnActivation() {
  if (sounds) sounds->onValueChanged.AddListener({this, &PlayerData_Settings::PreviewSounds});
  if (music) music->onValueChanged.AddListener({this, &PlayerData_Settings::PreviewMusic});
}

void PlayerData_Settings::OnDeactivation() {
  if (sounds) sounds->onValueChanged.RemoveListener({this, &PlayerData_Settings::PreviewSounds});
  if (music) music->onValueChanged.RemoveListener({this, &PlayerData_Settings::PreviewMusic});
  // Drops a preview that was not stored: with 0.8 saved and the slider dragged to 0.3, the mixer
  // returns to 0.8, or to 0 while that kind's flag is off.
  ApplySavedVolumes();
}

void PlayerData_Settings::PreviewSounds(float volume) { PreviewVolume(platform::AudioKind::Effects, volume); }
void PlayerData_Settings::PreviewMusic(float volume) { PreviewVolume(platform::AudioKind::Music, volume); }

void PlayerData_Settings::ApplyOnConsentCLick() { Draw(ConsentToggle, Settings::isCCPA_GDPR()); }

void PlayerData_Settings::ApplyOnVibrationsCLick() { Draw(vibrationsToggle, Settings::isHapticsOn()); }

void PlayerData_Settings::ApplyOnNotificationCLick() { Draw(notificationToggle, Settings::isNotifications()); }

void PlayerData_Settings::onConsentCLick() {
  Settings::isCCPA_GDPR(!Settings::isCCPA_GDPR());
  ApplyOnConsentCLick();
}

void PlayerData_Settings::onVibrationCLick() {
  Settings::isHapticsOn(!Settings::isHapticsOn());
  ApplyOnVibrationsCLick();
}

void PlayerData_Settings::onNotificationsCLick() {
  Settings::isNotifications(!Settings::isNotifications());
  ApplyOnNotificationCLick();
  if (!Settings::isNotifications()) OnNotificationsOff.Invoke();
}

void PlayerData_Settings::ApplyVolume() {
  // Setting the value silently keeps the preview listeners out of it; they would put the plain
  // volume on the mixer even while the sound's flag is off.
  if (music) music->SetValueWithoutNotify(Settings::musicVolume());
  if (sounds) sounds->SetValueWithoutNotify(Settings::soundVolume());
  applyVolumIcons();
}

void PlayerData_Settings::applyVolumIcons() {
  if (musicFx) musicFx->sprite = musicToggle[Settings::musicVolume() > 0 ? 0 : 1];
  if (soundFx) soundFx->sprite = soundToggle[Settings::soundVolume() > 0 ? 0 : 1];
}

void PlayerData_Settings::OnCloseButtonClick() {
  if (music) Settings::musicVolume(music->value());
  if (sounds) Settings::soundVolume(sounds->value());
  // Picks the icons from the saved volumes, so it has to follow the two stores above.
  applyVolumIcons();
  platform::SceneManager::LoadScene("HomeScreen");
}
