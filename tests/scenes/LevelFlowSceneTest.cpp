// A whole level of the real "Game" scene, from start to the result panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/LevelTuning.h"
#include "content/Scenes.h"
#include "gameplay/CollectableItem.h"
#include "gameplay/GameCompleteUIPanel.h"
#include "gameplay/GameManager.h"
#include "gameplay/PlayerBehaviorController.h"
#include "gameplay/PlayerController.h"
#include "gameplay/battle/Giant.h"
#include "platform/core/Format.h"
#include "platform/services/AdNetworks.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "playerdata/PlayerData.h"
#include "support/TestWorld.h"

namespace {

using platform::Prefs;

// Lets two positions be compared and printed as text. std::to_string writes six decimals, so a
// difference too small to show there counts as equal.
std::string Vec3Text(platform::Vec3 v) {
  return std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z);
}
using platform::UiSystem;

// Each test loads the scene itself rather than finding it loaded, which leaves room to set saved
// levels and script the ad networks first. The helpers look objects up anew on each call, so they
// stay usable after a test loads the scene a second time.
class LevelFlowScene : public ::testing::Test {
 protected:
  LevelFlowScene() { content::RegisterScenes(tw.world()); }

  // Callers use the result at once, so the path must name an object in the loaded scene. Hidden
  // objects have to be found too: PanelShown() asks a panel that is still inactive.
  platform::GameObject* At(const std::string& path) { return platform::World::Get().FindByPath(path); }
  GameCompleteUIPanel& Panel() { return *At("Canvas/CompletePanel")->Get<GameCompleteUIPanel>(); }
  bool PanelShown() { return At("Canvas/CompletePanel")->activeInHierarchy(); }
  PlayerBehaviorController& Player() { return *platform::FindFirst<PlayerBehaviorController>(); }
  float PlayerZ() { return platform::FindFirst<PlayerController>()->playerParent->transform().position().z; }
  std::string Label(const std::string& path) { return At(path)->Get<platform::Text>()->text; }

  /// Steps frames until `done` or `seconds` have passed; returns `done()`.
  template <class F>
  bool StepUntil(F done, double seconds) {
    // The condition is tested before the first step, so one that already holds costs no frame. It
    // is called once more for the return value, so a condition with side effects must bear that
    // extra call.
    double end = platform::Time::preciseTime() + seconds;
    while (!done() && platform::Time::preciseTime() < end) tw.StepFrames(1);
    return done();
  }

  void SteerTowardPoor() {
    float z = PlayerZ(), bestZ = 1e9f, bestX = 0;
    for (auto* item : platform::World::Get().FindAll<CollectableItem>()) {
      if (!item->gameObject().CompareTag("MakePoor")) continue;
      platform::Vec3 p = item->transform().position();
      if (p.z > z + 0.3f && p.z < bestZ) bestZ = p.z, bestX = p.x;
    }
    // The track is taken as 7 units wide about x = 0: an item at -2.1 gives -0.3 + 0.5 = 0.2 of
    // the screen's width. The clamp keeps the touch on the screen.
    tw.Move(std::clamp(bestX / 7.0f + 0.5f, 0.0f, 1.0f));
  }

  testing_support::TestWorld tw;
};

TEST_F(LevelFlowScene, AFreshPlayerWinsTheFirstLevelAndCollectsItsReward) {
  tw.LoadScene("Game");
  tw.StepFrames(2);
  // The label counts from 1 while the saved index counts from 0.
  EXPECT_EQ(Label("Canvas/HUD/LevelText"), "1");
  EXPECT_FALSE(At("Canvas/StartOffer/RvButton")->activeInHierarchy());  // no video ready: no offer
  tw.Hold(0.5f);
  ASSERT_TRUE(StepUntil([&] { return PanelShown(); }, 60));
  EXPECT_EQ(Label("Canvas/CompletePanel/Body/Title"), "Complete");
  EXPECT_TRUE(At("Canvas/CompletePanel/Body/CollectButton")->activeInHierarchy());
  int reward = Panel().reward;
  EXPECT_GT(reward, 0);
  ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/CompletePanel/Body/CollectButton"));
  // Winning index 0 moves the saved level on to 1, while the stars are stored under the index just
  // played. The default of -1 makes a missing star entry fail the check below.
  EXPECT_EQ(Prefs::GetInt("Level", 0), 1);
  int stars = Prefs::GetInt("levelStars0", -1);
  EXPECT_GE(stars, 0);
  EXPECT_LE(stars, 2);
  // A fresh player starts with no coins, so the total must equal the reward exactly.
  EXPECT_EQ(PlayerData::Coins(), reward);
  EXPECT_EQ(Label("Canvas/HUD/CoinText"), platform::Format::Grouped(reward));
  EXPECT_EQ(tw.log().Count(platform::LogLevel::Error), 0u);
}

TEST_F(LevelFlowScene, ALostRunShowsTheLoseFormAndItsCollectPaysTheLevelsLossPay) {
  Prefs::SetInt("Level", 8);
  Prefs::SetInt("SelectedLevel", 8);
  tw.LoadScene("Game");
  At("Battle")->SetActive(false);  // only the walk decides this run
  GameManager::probablity = -1;    // every slot comes out poor
  tw.Hold(0.5f);
  ASSERT_TRUE(StepUntil(
      [&] {
        // The condition steers as well as asks, so the touch is aimed again before each frame.
        // Steering stops once the money is negative, and the wait then goes on until the panel
        // appears.
        if (GameManager::CurrentMoney >= 0) SteerTowardPoor();
        return PanelShown();
      },
      90));
  EXPECT_EQ(Label("Canvas/CompletePanel/Body/Title"), "Try Again");
  EXPECT_FALSE(At("Canvas/CompletePanel/Body/X2Panel")->activeSelf());
  UiSystem::ClickButtonAtPath("Canvas/CompletePanel/Body/CollectButton");
  // The expected pay is worked out from this level's winning threshold, so a change in tuning does
  // not break the test. The next check rules out both sides agreeing on 0.
  EXPECT_EQ(PlayerData::Coins(), content::LossPay(content::Tuning(), GameManager::WinningThreshHold));
  EXPECT_GT(PlayerData::Coins(), 0);
}

TEST_F(LevelFlowScene, TheStartOfferHoldsTheRunUntilDismissed) {
  platform::ads::ScriptFill(platform::ads::Network::Both, true);
  tw.LoadScene("Game");
  tw.StepSeconds(2);  // the networks cache their ads
  // The second load is the one under test: it starts with a video already cached, which is what
  // brings up the offer.
  tw.LoadScene("Game");
  tw.StepFrames(2);
  ASSERT_TRUE(At("Canvas/StartOffer/RvButton")->activeInHierarchy());
  EXPECT_FALSE(GameManager::isControllerOn);
  tw.Hold(0.5f);
  tw.StepSeconds(2);
  // The screen has been held for two seconds by now, so an exact 0 shows that the offer blocks the
  // walk completely.
  EXPECT_EQ(PlayerZ(), 0.0f);
  ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/StartOffer/RvButton/PlayButton"));
  EXPECT_TRUE(GameManager::isControllerOn);
  EXPECT_FALSE(At("Canvas/StartOffer/RvButton")->activeInHierarchy());
  tw.StepSeconds(2);
  // The hold from before the dismissal was never released, so the same touch now moves the
  // character.
  EXPECT_GT(PlayerZ(), 0.5f);
}

TEST_F(LevelFlowScene, AVideoFromTheOfferGivesTwoPickUpsHalfASecondLater) {
  platform::ads::ScriptFill(platform::ads::Network::Both, true);
  platform::ads::ScriptOutcome(platform::ads::AdOutcome::Finish);
  tw.LoadScene("Game");
  tw.StepSeconds(2);
  tw.LoadScene("Game");
  tw.StepFrames(2);
  int before = Player().currentPoint;
  ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/StartOffer/RvButton/WatchButton"));
  // The two steps bracket the delay: nothing is paid at 0.4 seconds, and both pick-ups are in at
  // 0.4 + 0.2 = 0.6.
  tw.StepSeconds(0.4);
  EXPECT_EQ(Player().currentPoint, before);
  tw.StepSeconds(0.2);
  EXPECT_EQ(Player().currentPoint, before + 2 * GameManager::amountPerItem);
}

TEST_F(LevelFlowScene, ADoublingVideoPaysTwiceTheRewardAndNeverTheOffersPickUps) {
  platform::ads::ScriptFill(platform::ads::Network::Both, true);
  platform::ads::ScriptOutcome(platform::ads::AdOutcome::Finish);
  // One load is enough here: no video is ready at the start, so no offer holds the run, and the
  // networks fill while the character walks.
  tw.LoadScene("Game");
  At("Battle")->SetActive(false);
  tw.Hold(0.5f);
  ASSERT_TRUE(StepUntil([&] { return PanelShown(); }, 60));
  ASSERT_TRUE(At("Canvas/CompletePanel/Body/RvButtons")->activeInHierarchy());
  EXPECT_FALSE(At("Canvas/CompletePanel/Body/CollectButton")->activeInHierarchy());
  int reward = Panel().reward;
  int points = Player().currentPoint;
  ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/CompletePanel/Body/RvButtons/VideoButton"));
  tw.StepSeconds(0.4);
  EXPECT_EQ(PlayerData::Coins(), 0);
  tw.StepSeconds(0.2);
  // The total is twice the reward, not the reward plus a doubled one: for a reward of 100 the
  // player ends with 200.
  EXPECT_EQ(PlayerData::Coins(), 2 * reward);
  // The level-start offer was listening all along, and paid nothing.
  tw.StepSeconds(1);
  EXPECT_EQ(Player().currentPoint, points);
}

TEST_F(LevelFlowScene, PauseStopsTheRunAndResumeGivesItBack) {
  tw.LoadScene("Game");
  tw.StepFrames(2);
  ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/HUD/PauseButton"));
  EXPECT_FALSE(GameManager::isControllerOn);
  EXPECT_TRUE(At("Canvas/PausePanel")->activeInHierarchy());
  ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/PausePanel/ResumeButton"));
  EXPECT_TRUE(GameManager::isControllerOn);
  EXPECT_FALSE(At("Canvas/PausePanel")->activeInHierarchy());
}

// The battle beside the track waits with the run: a few seconds of play send
// giants off, and then a pause of a minute (as when the window loses the
// focus) used to let them reach the base and win the level behind the pause
// menu, or the enemies reach the cannon and lose it.
TEST_F(LevelFlowScene, ThePauseHoldsTheBattleAndResumeLetsItGoOn) {
  tw.LoadScene("Game");
  tw.Hold(0.5f);
  tw.StepSeconds(3);
  // Letting go before the pause means that no touch is waiting when the run resumes, so only the
  // giants already out carry on.
  tw.Release();
  tw.StepFrames(2);
  ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/HUD/PauseButton"));
  tw.StepFrames(1);
  // Inactive giants are left out, so one that appears or is retired during the pause changes the
  // count.
  auto giants = [] {
    std::vector<platform::Vec3> at;
    for (Giant* g : platform::World::Get().FindAll<Giant>())
      if (g->gameObject().activeInHierarchy()) at.push_back(g->transform().position());
    return at;
  };
  const std::vector<platform::Vec3> before = giants();
  ASSERT_GE(before.size(), 2u);  // the cannon's and the base's first giants are out
  tw.StepSeconds(70);
  EXPECT_EQ(GameManager::outcome, RunOutcome::Open);
  EXPECT_FALSE(PanelShown());
  const std::vector<platform::Vec3> after = giants();
  // Has to stop the test on a mismatch, because the loop below indexes both lists with one
  // counter. Pairing by index also relies on FindAll giving the giants in the same order both
  // times.
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(Vec3Text(after[i]), Vec3Text(before[i])) << "giant " << i;
  ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/PausePanel/ResumeButton"));
  // Left alone after resuming, the giants sent off before the pause decide the level.
  EXPECT_TRUE(StepUntil([&] { return GameManager::outcome != RunOutcome::Open; }, 70));
}

TEST_F(LevelFlowScene, NextAfterIndexFourPlaysIndexFive) {
  // The two keys differ on purpose: SelectedLevel is the level to play, and Level is how far the
  // player has got.
  Prefs::SetInt("SelectedLevel", 4);
  Prefs::SetInt("Level", 5);  // index 5 is unlocked
  tw.LoadScene("Game");
  tw.StepFrames(2);
  EXPECT_EQ(Label("Canvas/HUD/LevelText"), "5");
  ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/HUD/PauseButton"));
  // The panel is switched on by hand, so the button can be tried without playing the run to its
  // end.
  At("Canvas/CompletePanel")->SetActive(true);  // the next button lives on the result panel
  ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/CompletePanel/Body/NextButton"));
  tw.StepFrames(3);
  EXPECT_EQ(Prefs::GetInt("SelectedLevel", 0), 5);
  EXPECT_EQ(Label("Canvas/HUD/LevelText"), "6");
  // The threshold follows the index, not the number on the HUD: level "6" needs 5 times the step
  // per level.
  EXPECT_EQ(GameManager::WinningThreshHold, 5 * content::Tuning().thresholdPerLevel);
}

}  // namespace
