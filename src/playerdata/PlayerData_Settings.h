// PlayerData_Settings: the settings screen. Three on/off settings (data-use
// consent, vibration, notifications), each drawn as a pair of objects of
// which one shows, flip on a tap; two volume sliders (sound effects, music)
// with an icon each are stored only when the screen is closed. While a
// slider moves, its kind of sound already plays at the new volume; leaving
// the screen puts the saved volumes back in force (after Close, the new ones).
#pragma once

#include <array>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/media/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

class PlayerData_Settings : public platform::Component {
 public:
  using Toggle = std::array<platform::Ref<platform::GameObject>, 2>;  // [0] shown while on, [1] while off
  using Icons = std::array<std::shared_ptr<platform::Sprite>, 2>;     // [0] for a volume above 0, [1] for 0

  Toggle ConsentToggle;
  Toggle vibrationsToggle;
  Toggle notificationToggle;
  Icons soundToggle;
  Icons musicToggle;
  platform::Ref<platform::Image> soundFx;
  platform::Ref<platform::Image> musicFx;
  platform::Ref<platform::Slider> sounds;
  platform::Ref<platform::Slider> music;

  /// Told when a tap switches notifications off. The scene wires it to the
  /// withdrawal of every notification of the game, which lives with the
  /// notifications, above this folder.
  platform::Event<> OnNotificationsOff;

  void onConsentCLick();
  void onVibrationCLick();
  /// Turning notifications off tells OnNotificationsOff.
  void onNotificationsCLick();
  /// Stores both volumes and goes home.
  void OnCloseButtonClick();

  void ApplyOnConsentCLick();
  void ApplyOnVibrationsCLick();
  void ApplyOnNotificationCLick();

  void OnStart() override;
  void OnActivation() override;
  void OnDeactivation() override;

 private:
  void ApplyVolume();
  void PreviewSounds(float volume);
  void PreviewMusic(float volume);
  void applyVolumIcons();
};
