// HomeScreen: the hub every screen returns to. Its buttons open the prize
// wheel, the skin shop, the daily reward, the rewarded-video coin screen,
// the settings and the privacy policy; play loads the level selection in the
// background behind a progress bar. The wheel, the shop, the daily reward
// and the level selection show an interstitial first. A player without
// data-use consent is sent to the consent screen at once.
#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"

class Haptics;

class HomeScreen : public platform::Component {
 public:
  /// The loading bar.
  platform::Ref<platform::Image> fill;

  void PlaySpinButtonClick();
  void PlaySkinsButtonClick();
  void OpenDailyReward();
  void OpenRewardedVideo();
  void OpenSettings();
  void PpButton();
  void PlayButton();

  void OnStart() override;

 private:
  platform::Routine LoadYourAsyncScene();
  void Open(const char* scene, bool interstitial);
  platform::Ref<Haptics> haptics;
  std::shared_ptr<platform::SceneLoadOperation> asyncLoad;
};
