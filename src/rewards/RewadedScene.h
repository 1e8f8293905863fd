// RewadedScene: the free-coins screen. Each rewarded video watched in one
// visit pays more, 50, 100, 150, 200 and 250 coins, then 50 again, with a
// bar showing the way through the five. The watch button shows only while a
// video is ready, a notice otherwise.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/media/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class Haptics;

class RewadedScene : public platform::Component {
 public:
  platform::Ref<platform::Image> Fill;
  platform::Ref<platform::Text> coinsText;
  platform::Ref<platform::ParticleSystem> ps;
  platform::Ref<platform::Button> RewardedVideoButton;
  /// Fill added per video.
  float amt = 0;
  platform::Ref<platform::GameObject> adNotLoaded;
  /// Videos paid in this visit since the last full round of five.
  int videoCount = 0;

  void OnWatchVideoButtonClick();
  void OnBackButtonClick();
  void OnCoinChange(int i);

  void OnActivation() override;
  void OnDeactivation() override;
  void OnStart() override;

 private:
  platform::Routine Cheker();
  /// Pays this screen's own finished video, if one waits; `leaving`: the
  /// coins only, without the effects of a screen that is going.
  void PayFinishedVideo(bool leaving);
  platform::Ref<Haptics> haptics;
};
