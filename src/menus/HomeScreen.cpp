// HomeScreen: the hub's buttons, the background load behind the progress bar
// and the consent check. Depends on ads/AdManager, playerdata and
// platform/core (scene loads). Main thread.
#include "menus/HomeScreen.h"

#include "ads/AdManager.h"
#include "platform/core/World.h"
#include "playerdata/Haptics.h"
#include "playerdata/Settings.h"

using CoustomAdsScriptsByQZ::AdManager;

void HomeScreen::OnStart() {
  if (AdManager* ads = AdManager::Instance()) {
    ads->ShowBannerAdTop();
    ads->LoadInterstitialAd();
    ads->LoadRewardedVideoAd();
  }
  haptics = &Haptics::Of(gameObject());
  if (!Settings::isCCPA_GDPR()) platform::SceneManager::LoadScene("CCPAScene");
}

void HomeScreen::Open(const char* scene, bool interstitial) {
  if (haptics) haptics->SelectionButton();
  if (interstitial)
    if (AdManager* ads = AdManager::Instance()) ads->ShowInterstitialAd();
  platform::SceneManager::LoadScene(scene);
}

void HomeScreen::PlaySpinButtonClick() { Open("Spin", true); }
void HomeScreen::PlaySkinsButtonClick() { Open("SkinSelection", true); }
void HomeScreen::OpenDailyReward() { Open("DailyReward", true); }
void HomeScreen::OpenRewardedVideo() { Open("RewardedVideo", false); }
void HomeScreen::OpenSettings() { Open("SettingsScene", false); }
void HomeScreen::PpButton() { Open("pp", false); }

void HomeScreen::PlayButton() {
  if (haptics) haptics->SelectionButton();
  StartRoutine("LoadYourAsyncScene", LoadYourAsyncScene());
}

platform::Routine HomeScreen::LoadYourAsyncScene() {
  // Held back, so the home screen stays on show while the level selection loads.
  asyncLoad = platform::World::Get().LoadSceneInBackground("LevelSelection");
  asyncLoad->allowActivation = false;
  if (AdManager* ads = AdManager::Instance()) ads->ShowInterstitialAd();
  for (;;) {
    // A held load reports at most 0.9: 0.9 means loaded.
    if (asyncLoad->progress >= 0.9f || asyncLoad->done) {
      asyncLoad->allowActivation = true;
      co_return;
    }
    if (fill) fill->fillAmount(asyncLoad->progress);
    co_await platform::WaitFrame{};
  }
}
