// GameCompleteUIPanel: the result panel's form (win or lose, the buttons it
// offers), its reward and the single payment of it: by the collect control,
// after the doubling video, or when the player leaves the panel. Reads the
// ad mediator for the doubling video and the store for the unlocked levels.
// Main thread only.
#include "gameplay/GameCompleteUIPanel.h"

#include <algorithm>

#include "ads/AdManager.h"
#include "gameplay/GameManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/store/PreferencesStore.h"
#include "platform/ui/Button.h"
#include "playerdata/CoinsInFlight.h"
#include "playerdata/PlayerData.h"

using CoustomAdsScriptsByQZ::AdManager;
using platform::Routine;
using platform::WaitSeconds;

void GameCompleteUIPanel::SetReward(int amount) {
  if (paid_) return;
  Owe(std::max(0, amount));
  if (rewardTxt) rewardTxt->text = "Reward :" + platform::Format::Grouped(reward);
}

void GameCompleteUIPanel::Owe(int amount) {
  // Saved as owed at once (in the caller's transaction: the win's outcome),
  // so that a game that dies before the reward is collected pays it at its
  // next start.
  CoinsInFlight::Promise(CoinsInFlight::kOwedReward, amount - promised_);
  promised_ = amount;
  reward = amount;
}

void GameCompleteUIPanel::OnActivation() {
  // The form is set once: the run's outcome is final, and so is what it pays.
  if (!shown_) {
    shown_ = true;
    if (isLose) {
      if (X2Panel) X2Panel->SetActive(false);
      if (TitleTxt) TitleTxt->text = "Try Again";
      SetReward(loseReward);
    } else {
      if (TitleTxt) TitleTxt->text = "Complete";
      if (X2Panel) X2Panel->SetActive(true);
    }
  }
  if (localPanel) localPanel->SetActive(true);
  if (nextButton) nextButton->SetActive(GameManager::level().index < PlayerData::Level());
  if (paid_) {
    ShowCollected();
  } else {
    // A lost level offers no doubling: its form shows Collect whether or not
    // a video is ready (a video would double a loss).
    AdManager* ads = AdManager::Instance();
    const bool videoReady = !isLose && ads && ads->isRewardedVideoReady();
    if (collectButton) collectButton->SetActive(!videoReady);
    if (RvButtons) RvButtons->SetActive(videoReady);
  }
  if (AdManager* ads = AdManager::Instance()) ads->RequestForReview();
  if (!onShown.Empty()) onShown.Invoke(*this);
}

void GameCompleteUIPanel::ButtonClick2X() {
  if (paid_ || doubled_ || isLose) return;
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
  if (TakeFinishedVideo()) OnDoublingVideoFinished();
}

void GameCompleteUIPanel::OnDeactivation() {
  // The panel goes only with the level: by one of its buttons (paid there
  // already), or because the game is closing with the result still on show.
  // The half-second wait of a doubling ends with it; what is owed is paid now.
  PayBeforeLeaving();
}

void GameCompleteUIPanel::OnDoublingVideoFinished() {
  if (paid_ || doubled_) return;
  doubled_ = true;
  // Owed doubled from now: a game that dies in the half second before the
  // payment still pays the doubled reward at its next start.
  Owe(PlayerData::SaturatingAdd(reward, reward));
  // The panel shows the doubled amount at once and offers the video no more; the coins follow.
  if (rewardTxt) rewardTxt->text = "Reward :" + platform::Format::Grouped(reward);
  if (X2Panel) X2Panel->SetActive(false);
  if (RvButtons) RvButtons->SetActive(false);
  StartRoutine(PayDoubled());
}

Routine GameCompleteUIPanel::PayDoubled() {
  co_await WaitSeconds(0.5f);
  if (!paid_) {
    if (explosion) explosion->Play();
    Pay(true);
  }
  if (AdManager* ads = AdManager::Instance()) ads->LoadRewardedVideoAd();
}

void GameCompleteUIPanel::OnCollectButtonClick() {
  // A doubling video already watched to its end (tapped in the same frame,
  // before this) is what the player chose: it doubles, and pays after it.
  if (TakeFinishedVideo()) {
    OnDoublingVideoFinished();
    return;
  }
  Pay(true);
}

void GameCompleteUIPanel::PayBeforeLeaving() {
  if (TakeFinishedVideo()) OnDoublingVideoFinished();
  if (shown_) Pay(false);
}

void GameCompleteUIPanel::PayUnshown() {
  if (!shown_) Pay(false);
}

void GameCompleteUIPanel::Pay(bool canTryAgain) {
  if (paid_) return;
  if (!canTryAgain) {
    // The panel goes: what another program's lock refuses now is tried again
    // as the game closes, and left to the next start only if the lock outlasts that.
    paid_ = true;
    if (CoinsInFlight::PayNowOrAsTheGameCloses(
            CoinsInFlight::kOwedReward, promised_,
            "Coins owed: the level's reward, " + platform::Format::Grouped(reward) +
                " coins, waits for the next start: another program holds the saved game"))
      ShowCollected();
    return;
  }
  if (!CoinsInFlight::Pay(CoinsInFlight::kOwedReward, promised_, "Reward")) {
    // Another program holds the saved game: nothing is paid, the reward stays
    // saved as owed, and Collect can be tried again.
    if (collectButton) collectButton->SetActive(true);
    return;
  }
  paid_ = true;
  ShowCollected();
}

void GameCompleteUIPanel::ShowCollected() {
  if (X2Panel) X2Panel->SetActive(false);
  if (RvButtons) RvButtons->SetActive(false);
  if (collectButton) {
    collectButton->SetActive(true);
    if (auto* button = collectButton->Get<platform::Button>()) button->interactable = false;
  }
  if (collectLabel) collectLabel->text = "Collected";
  if (rewardTxt) rewardTxt->text = "Reward :" + platform::Format::Grouped(reward);
}
