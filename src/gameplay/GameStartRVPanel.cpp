// GameStartRVPanel: the level-start offer's wait for a ready video and its
// head start, through AdManager. Main thread.
#include "gameplay/GameStartRVPanel.h"

#include "ads/AdManager.h"
#include "gameplay/GameManager.h"
#include "gameplay/PlayerBehaviorController.h"
#include "platform/core/World.h"

using CoustomAdsScriptsByQZ::AdManager;
using platform::Routine;
using platform::WaitSeconds;

void GameStartRVPanel::OnStart() {
  AdManager* ads = AdManager::Instance();
  if (!ads || !ads->isRewardedVideoReady()) {
    if (RvButton) RvButton->SetActive(false);
    return;
  }
  GameManager::isControllerOn = false;
}

void GameStartRVPanel::MakeControllerOn() {
  GameManager::isControllerOn = true;
  if (RvButton) RvButton->SetActive(false);
}

void GameStartRVPanel::OnRvButtonClick() {
  if (RvButton) RvButton->SetActive(false);
  // The video is owed to this offer alone: no other screen's flag pays here.
  if (AdManager* ads = AdManager::Instance()) ads->ShowRewardedVideoAd(*this);
}

bool GameStartRVPanel::TakeFinishedVideo() {
  AdManager* ads = AdManager::Instance();
  if (!ads || !ads->canGiveReward(*this)) return false;
  ads->ReportRewardIsGiven(*this);
  return true;
}

// A head start is wealth in this run only: one owed when the level goes has
// nothing left to go to, and the video, booked to this offer, pays no one else.
void GameStartRVPanel::LateEveryFrame() {
  if (TakeFinishedVideo()) StartRoutine(GiveHeadStart());
}

Routine GameStartRVPanel::GiveHeadStart() {
  platform::Ref<PlayerBehaviorController> player = platform::FindFirst<PlayerBehaviorController>();
  co_await WaitSeconds(0.5f);
  if (player) {
    player->moneyCollect();
    player->moneyCollect();
  }
  if (AdManager* ads = AdManager::Instance()) ads->LoadRewardedVideoAd();
}
