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
  awaitingVideo_ = true;
  if (AdManager* ads = AdManager::Instance()) ads->ShowRewardedVideoAd();
}

void GameStartRVPanel::LateEveryFrame() {
  if (!awaitingVideo_) return;
  AdManager* ads = AdManager::Instance();
  if (!ads || !ads->canGiveReward()) return;
  ads->ReportRewardIsGiven();
  awaitingVideo_ = false;
  StartRoutine(GiveHeadStart());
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
