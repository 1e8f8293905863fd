// Plays the real "Game" scene headless.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/PickupSounds.h"
#include "content/Scenes.h"
#include "gameplay/CollectableItem.h"
#include "gameplay/GameManager.h"
#include "gameplay/PlayerBehaviorController.h"
#include "gameplay/PlayerController.h"
#include "platform/core/Time.h"
#include "platform/media/AudioMixer.h"
#include "playerdata/Settings.h"
#include "support/TestWorld.h"

namespace {

// The counters live outside the fixture because the callbacks handed to GameManager are plain
// functions that carry no fixture pointer. The fixture's constructor sets both to 0, so no test
// inherits another's count.
int wins = 0, losses = 0;
void CountWin() { ++wins; }
void CountLoss() { ++losses; }

class GameSceneTest : public ::testing::Test {
 protected:
  // The callbacks are registered on GameManager itself rather than on this object, so the
  // destructor must take back both of them; otherwise they would outlive the test that asked for
  // them.
  GameSceneTest() {
    wins = losses = 0;
    content::RegisterScenes(tw.world());
    GameManager::RegisterOnGameWin(CountWin);
    GameManager::RegisterOnGameOver(CountLoss);
  }
  ~GameSceneTest() override {
    GameManager::DeRegisterOnGameWin(CountWin);
    GameManager::DeRegisterOnGameOver(CountLoss);
  }
  /// The walk alone: the battle beside the track would end runs on its own.
  void LoadLevelWithoutBattle(int level) {
    // Both keys are written before the scene loads, so the level is settled when it starts. Levels
    // count from 0 here: index 0 is the first level.
    platform::Prefs::SetInt("Level", level);
    platform::Prefs::SetInt("SelectedLevel", level);
    tw.LoadScene("Game");
    platform::World::Get().FindByPath("Battle")->SetActive(false);
  }
  PlayerController& Controller() { return *platform::FindFirst<PlayerController>(); }
  float PlayerZ() { return Controller().playerParent->transform().position().z; }

  /// Steers toward the nearest active pick-up with `tag` ahead of the character.
  void SteerToward(const char* tag) {
    float z = PlayerZ();
    float bestZ = 1e9f, bestX = 0;
    for (auto* item : platform::World::Get().FindAll<CollectableItem>()) {
      if (!item->gameObject().CompareTag(tag)) continue;
      platform::Vec3 p = item->transform().position();
      // The 0.3 margin passes over an item the character has already reached. The comma joins both
      // assignments under the one condition, so bestX belongs to the item that gave bestZ.
      if (p.z > z + 0.3f && p.z < bestZ) bestZ = p.z, bestX = p.x;
    }
    // Turns a track x into a touch position across the screen: -3.5 gives 0, 1.4 gives 0.2 + 0.5 =
    // 0.7, and 3.5 gives 1. With no item ahead bestX is still 0, which steers to the middle.
    tw.Move(std::clamp(bestX / 7.0f + 0.5f, 0.0f, 1.0f));
  }

  testing_support::TestWorld tw;
};

TEST_F(GameSceneTest, HoldingTheScreenWalksTheFirstLevelToItsWin) {
  LoadLevelWithoutBattle(0);
  tw.Hold(0.5f);
  // The time limit in the loop lets a run that never wins end in a failed expectation instead of
  // hanging.
  double start = platform::Time::preciseTime();
  while (wins == 0 && platform::Time::preciseTime() - start < 30) tw.StepFrames(1);
  EXPECT_EQ(wins, 1);
  EXPECT_LT(platform::Time::preciseTime() - start, 28);  // four patches: a short opening run
  // Plays on past the win to catch a second report of it, or a loss arriving afterwards.
  tw.StepSeconds(3);
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(losses, 0);
  EXPECT_EQ(tw.log().Count(platform::LogLevel::Error), 0u);
}

TEST_F(GameSceneTest, ATenPatchLevelLastsHalfAMinuteToAMinuteOfHolding) {
  LoadLevelWithoutBattle(8);
  GameManager::amountPerItem = 0;  // walk at a steady status whatever is picked up
  tw.Hold(0.5f);
  // The loop's limit of 90 seconds lies well above the 60 allowed below, so a level that takes 70
  // still counts its win and fails on its length alone.
  double start = platform::Time::preciseTime();
  while (wins == 0 && platform::Time::preciseTime() - start < 90) tw.StepFrames(1);
  EXPECT_EQ(wins, 1);
  double took = platform::Time::preciseTime() - start;
  EXPECT_GT(took, 30);
  EXPECT_LT(took, 60);
}

TEST_F(GameSceneTest, ARunOfPoorPickUpsLosesFiveSecondsAfterThePointsFallBelowZero) {
  LoadLevelWithoutBattle(8);
  GameManager::probablity = -1;  // every slot comes out poor
  tw.Hold(0.5f);
  // Negative means that the points have not yet been below zero; the loop also uses it to decide
  // whether to go on steering.
  double belowZeroAt = -1;
  double start = platform::Time::preciseTime();
  while (losses == 0 && platform::Time::preciseTime() - start < 90) {
    if (belowZeroAt < 0) SteerToward("MakePoor");
    tw.StepFrames(1);
    // Checked after the step and stored once, so the time kept is that of the first frame to end
    // below zero.
    if (belowZeroAt < 0 && GameManager::CurrentMoney < 0) belowZeroAt = platform::Time::preciseTime();
  }
  // Without this stop the difference below would be taken from the -1 marker and mean nothing.
  ASSERT_GE(belowZeroAt, 0);
  EXPECT_EQ(losses, 1);
  EXPECT_NEAR(platform::Time::preciseTime() - belowZeroAt, 5.0, 0.02);
  EXPECT_EQ(wins, 0);
  EXPECT_EQ(GameManager::welthStatus, welthStatus::Poor);
}

}  // namespace

namespace {

TEST(GameSceneSounds, PickUpsSoundUnlessSoundEffectsAreOff) {
  testing_support::TestWorld tw;
  content::RegisterScenes(tw.world());
  tw.LoadScene("Game");
  tw.StepFrames(2);
  auto& behaviour = *platform::FindFirst<PlayerBehaviorController>();
  auto& sounds = *behaviour.Get<content::PickupSounds>();
  behaviour.moneyCollect();
  tw.StepFrames(1);
  EXPECT_TRUE(sounds.gain->isPlaying());
  EXPECT_FALSE(sounds.loss->isPlaying());
  tw.StepSeconds(0.5);
  // Sound effects off: the mixer gives every effect a gain of 0, the pick-up's too.
  Settings::isSoundFx(false);
  behaviour.moneyLose();
  tw.StepFrames(1);
  // The gain is checked rather than isPlaying(), because the setting silences an effect at the
  // mixer, whether or not its source is playing.
  EXPECT_EQ(platform::World::Get().Service<platform::AudioMixer>().GainOf(*sounds.loss), 0.0f);
}

}  // namespace
