// GameCompleteUIPanel: the result panel's reward, its video doubling through
// AdManager and the payment into PlayerData. Main thread.
#include "gameplay/GameCompleteUIPanel.h"

#include "ads/AdManager.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"
#include "playerdata/PlayerData.h"

using CoustomAdsScriptsByQZ::AdManager;
using platform::Routine;
using platform::WaitSeconds;

void GameCompleteUIPanel::SetReward(int amount) {
  reward = amount;
  if (rewardTxt) rewardTxt->text = "Reward :" + platform::Format::Grouped(reward);
}

void GameCompleteUIPanel::OnActivation() {
  if (isLose) {
    if (X2Panel) X2Panel->SetActive(false);
    if (TitleTxt) TitleTxt->text = "TryAgian";
    reward = 500;
  } else {
    if (TitleTxt) TitleTxt->text = "Comlete";
    if (X2Panel) X2Panel->SetActive(true);
  }
  if (localPanel) localPanel->SetActive(true);
  AdManager* ads = AdManager::Instance();
  bool videoReady = ads && ads->isRewardedVideoReady();
  if (collectButton) collectButton->SetActive(!videoReady);
  if (RvButtons) RvButtons->SetActive(videoReady);
  if (ads) ads->RequestForReview();
}

void GameCompleteUIPanel::ButtonClick2X() {
  awaitingVideo_ = true;
  if (AdManager* ads = AdManager::Instance()) ads->ShowRewardedVideoAd();
}

void GameCompleteUIPanel::LateEveryFrame() {
  if (!awaitingVideo_) return;
  AdManager* ads = AdManager::Instance();
  if (!ads || !ads->canGiveReward()) return;
  ads->ReportRewardIsGiven();
  awaitingVideo_ = false;
  StartRoutine(DoubleReward());
}

Routine GameCompleteUIPanel::DoubleReward() {
  co_await WaitSeconds(0.5f);
  reward *= 2;
  if (explosion) explosion->Play();
  OnCollectButtonClick();
  if (AdManager* ads = AdManager::Instance()) ads->LoadRewardedVideoAd();
}

void GameCompleteUIPanel::OnCollectButtonClick() {
  PlayerData::Coins(PlayerData::Coins() + reward);
  reward = 10 * platform::Random::Range(5, 15);
  if (X2Panel) X2Panel->SetActive(false);
}
