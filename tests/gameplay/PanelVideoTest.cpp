// Each level panel pays only the rewarded video its own button asked for.
#include <gtest/gtest.h>

#include "ads/AdsFixture.h"
#include "gameplay/GameCompleteUIPanel.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameStartRVPanel.h"
#include "gameplay/PlayerBehaviorController.h"
#include "playerdata/PlayerData.h"

namespace {

TEST(PanelVideos, ADoublingVideoIsNotPaidAsPickUpsWhenTheOfferPollsFirst) {
  ads_test::AdWorld w;
  platform::ads::ScriptOutcome(platform::ads::AdOutcome::Finish);
  w.Start(true, true);
  GameManager::WinningThreshHold = 500;
  // The offer is created first, so it polls first in every late phase.
  GameStartRVPanel* offer = nullptr;
  GameCompleteUIPanel* result = nullptr;
  PlayerBehaviorController* player = nullptr;
  w.tw.world().Build([&] {
    offer = &platform::CreateObject("Offer").Add<GameStartRVPanel>();
    offer->RvButton = platform::CreateObject("RvButton");
    auto& panel = platform::CreateObject("Result");
    result = &panel.Add<GameCompleteUIPanel>();
    player = &platform::CreateObject("Player").Add<PlayerBehaviorController>();
  });
  w.tw.StepFrames(2);
  result->SetReward(300);
  int points = player->currentPoint;
  int coins = PlayerData::Coins();

  result->ButtonClick2X();
  w.tw.StepSeconds(1);
  EXPECT_EQ(PlayerData::Coins(), coins + 600);
  EXPECT_EQ(player->currentPoint, points);
  EXPECT_FALSE(w.manager().canGiveReward(*result));

  // And the offer's own video still gives its head start.
  w.tw.StepSeconds(1);  // the next video is cached
  offer->OnRvButtonClick();
  w.tw.StepSeconds(1);
  EXPECT_EQ(player->currentPoint, points + 100);
  EXPECT_EQ(PlayerData::Coins(), coins + 600);
}

}  // namespace

namespace {

// The lose form offered the doubling video whenever one was ready, so a lost
// level's 500 could be doubled: it shows Collect and no video control, ready
// video or not, and the doubling control does nothing there.
TEST(PanelVideos, TheLoseFormShowsCollectAndNoVideoEvenWithAVideoReady) {
  for (bool videoReady : {true, false}) {
    SCOPED_TRACE(videoReady);
    ads_test::AdWorld w;
    platform::ads::ScriptOutcome(platform::ads::AdOutcome::Finish);
    w.Start(videoReady, videoReady);
    ASSERT_EQ(w.manager().isRewardedVideoReady(), videoReady);
    GameCompleteUIPanel* result = nullptr;
    w.tw.world().Build([&] {
      auto& panel = platform::CreateObject("Result");
      result = &panel.Add<GameCompleteUIPanel>();
      result->X2Panel = platform::CreateObject("X2");
      result->RvButtons = platform::CreateObject("RvButtons");
      result->collectButton = platform::CreateObject("Collect");
      result->isLose = true;
      panel.SetActive(false);
    });
    result->gameObject().SetActive(true);
    EXPECT_TRUE(result->collectButton->activeSelf());
    EXPECT_FALSE(result->RvButtons->activeSelf());
    EXPECT_FALSE(result->X2Panel->activeSelf());
    const int coins = PlayerData::Coins();
    result->ButtonClick2X();
    w.tw.StepSeconds(1);
    EXPECT_EQ(PlayerData::Coins(), coins) << "no video plays, nothing is paid";
    result->OnCollectButtonClick();
    EXPECT_EQ(PlayerData::Coins(), coins + 500);
  }
}

}  // namespace
