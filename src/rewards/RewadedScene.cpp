// RewadedScene: the free-coins screen's videos, their growing pay, the bar and
// the watch button's visibility. Depends on playerdata, ads/AdManager and
// platform/ui. Main thread.
#include "rewards/RewadedScene.h"

#include "ads/AdManager.h"
#include "platform/core/Format.h"
#include "platform/core/World.h"
#include "playerdata/Haptics.h"
#include "playerdata/PlayerData.h"

using CoustomAdsScriptsByQZ::AdManager;

// Pays coins for finished videos and keeps the coin label, the bar and the watch button current.
// The Cheker routine asks the ad manager once a second whether a video is ready and lets
// PayFinishedVideo collect one that has ended. videoCount carries the progress between payments
// and sets both the next amount and the bar. Deactivation makes a last collection, because the
// routine may not come round again.
void RewadedScene::OnActivation() {
  haptics = &Haptics::Of(gameObject());
  OnCoinChange(0);
  if (Fill) Fill->fillAmount(0);
  PlayerData::ResigterOnCoinsChange(platform::Action<int>(this, &RewadedScene::OnCoinChange));
}

void RewadedScene::OnDeactivation() {
  // Unregistered before the last payment, so the coins it adds do not call OnCoinChange on a
  // screen that is going.
  PlayerData::DeResigterOnCoinsChange(platform::Action<int>(this, &RewadedScene::OnCoinChange));
  PayFinishedVideo(true);  // the player may leave within the second after the video
}

void RewadedScene::OnStart() {
  StartRoutine("Cheker", Cheker());
  if (AdManager* ads = AdManager::Instance()) {
    ads->ShowBannerAdTop();
    ads->LoadInterstitialAd();
    ads->LoadRewardedVideoAd();
  }
}

void RewadedScene::OnCoinChange(int) {
  if (haptics) haptics->SuccessButton();
  if (coinsText) coinsText->text = platform::Format::Grouped(PlayerData::Coins());
}

platform::Routine RewadedScene::Cheker() {
  co_await platform::WaitFrame{};
  for (;;) {
    AdManager* ads = AdManager::Instance();
    const bool ready = ads && ads->isRewardedVideoReady();
    if (RewardedVideoButton) RewardedVideoButton->gameObject().SetActive(ready);
    if (adNotLoaded) adNotLoaded->SetActive(!ready);
    PayFinishedVideo(false);
    co_await platform::WaitSeconds(1);
  }
}

void RewadedScene::PayFinishedVideo(bool leaving) {
  AdManager* ads = AdManager::Instance();
  if (!ads || !ads->canGiveReward(*this)) return;
  ads->ReportRewardIsGiven(*this);
  if (ps && !leaving) ps->Play();
  PlayerData::AddCoins(videoCount * 50 + 50);
  ++videoCount;
  if (Fill) Fill->fillAmount(amt * static_cast<float>(videoCount));
  // Wraps after the bar is drawn: the fifth video pays 4 * 50 + 50 = 250 and leaves the bar at 5 *
  // amt, and the next pays 50 and drops it to amt.
  if (videoCount == 5) videoCount = 0;
  ads->LoadRewardedVideoAd();
}

void RewadedScene::OnWatchVideoButtonClick() {
  if (haptics) haptics->SelectionButton();
  // Hidden at once rather than at the next check; Cheker shows it again when a video is ready.
  if (RewardedVideoButton) RewardedVideoButton->gameObject().SetActive(false);
  if (AdManager* ads = AdManager::Instance()) ads->ShowRewardedVideoAd(*this);
}

void RewadedScene::OnBackButtonClick() {
  if (haptics) haptics->FailureButton();
  if (AdManager* ads = AdManager::Instance()) ads->ShowInterstitialAd();
  platform::SceneManager::LoadScene("HomeScreen");
}
