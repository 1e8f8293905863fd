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
    reward = loseReward;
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
  // The video is owed to this panel alone: no other screen's flag pays here.
  if (AdManager* ads = AdManager::Instance()) ads->ShowRewardedVideoAd(*this);
}

bool GameCompleteUIPanel::TakeFinishedVideo() {
  AdManager* ads = AdManager::Instance();
  if (!ads || !ads->canGiveReward(*this)) return false;
  ads->ReportRewardIsGiven(*this);
  return true;
}

void GameCompleteUIPanel::LateEveryFrame() {
  if (!TakeFinishedVideo()) return;
  doublingDue_ = true;
  StartRoutine(DoubleReward());
}

void GameCompleteUIPanel::OnDeactivation() {
  // The routine's wait ends with the panel; the doubling it owed is paid now.
  if (TakeFinishedVideo() || doublingDue_) PayDoubled();
}

Routine GameCompleteUIPanel::DoubleReward() {
  co_await WaitSeconds(0.5f);
  if (doublingDue_) PayDoubled();
}

void GameCompleteUIPanel::PayDoubled() {
  doublingDue_ = false;
  reward = PlayerData::SaturatingAdd(reward, reward);
  if (explosion) explosion->Play();
  OnCollectButtonClick();
  if (AdManager* ads = AdManager::Instance()) ads->LoadRewardedVideoAd();
}

void GameCompleteUIPanel::OnCollectButtonClick() {
  PlayerData::AddCoins(reward);
  reward = 10 * platform::Random::Range(5, 15);
  if (X2Panel) X2Panel->SetActive(false);
}
