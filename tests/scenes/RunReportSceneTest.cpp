// The run recorder behind --report, on the real "Game" scene: what it says
// about a won and a lost level agrees with the result panel, the HUD and the
// store.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "automation/RunRecorder.h"
#include "content/Scenes.h"
#include "gameplay/CanvasController.h"
#include "gameplay/CollectableItem.h"
#include "gameplay/GameCompleteUIPanel.h"
#include "gameplay/GameManager.h"
#include "gameplay/GroundManager.h"
#include "gameplay/PlayerBehaviorController.h"
#include "gameplay/PlayerController.h"
#include "gameplay/battle/AnemySpawner.h"
#include "platform/core/Format.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "support/TestWorld.h"

namespace {

using platform::Prefs;

// One fresh world per test, with the scenes registered before a test loads any. The store is
// filled before LoadScene("Game"), and the helpers dereference what they find unchecked, so they
// may be called only once that scene is loaded.
class RunReportScene : public ::testing::Test {
 protected:
  RunReportScene() : recorder(tw.world().Service<RunRecorder>()) { content::RegisterScenes(tw.world()); }

  platform::GameObject* At(const std::string& path) { return platform::World::Get().FindByPath(path); }
  bool PanelShown() { return At("Canvas/CompletePanel")->activeInHierarchy(); }
  std::string Label(const std::string& path) { return At(path)->Get<platform::Text>()->text; }
  float PlayerZ() { return platform::FindFirst<PlayerController>()->playerParent->transform().position().z; }

  // Aims for the nearest "MakePoor" item ahead, comparing z alone, and is called anew before each
  // frame so the aim passes on once an item is behind. With none ahead bestX stays 0 and the
  // character goes to the middle.
  void SteerTowardPoor() {
    float z = PlayerZ(), bestZ = 1e9f, bestX = 0;
    for (auto* item : platform::World::Get().FindAll<CollectableItem>()) {
      if (!item->gameObject().CompareTag("MakePoor")) continue;
      platform::Vec3 p = item->transform().position();
      // The 0.3 margin drops items level with the character, too late to steer for.
      if (p.z > z + 0.3f && p.z < bestZ) bestZ = p.z, bestX = p.x;
    }
    // Turns a track x into a pointer position from 0 to 1: -3.5 gives 0, 0 gives 0.5, 1.75 gives
    // 0.75, and anything beyond 3.5 is held at 1.
    tw.Move(std::clamp(bestX / 7.0f + 0.5f, 0.0f, 1.0f));
  }

  // Must stay declared above recorder: members are built in this order, and recorder is bound to a
  // service of this world.
  testing_support::TestWorld tw;
  RunRecorder& recorder;
};

TEST_F(RunReportScene, AWonLevelIsReportedAsThePanelAndTheStoreShowIt) {
  Prefs::SetInt("Level", 2);
  Prefs::SetInt("SelectedLevel", 2);
  tw.LoadScene("Game");
  At("Battle")->SetActive(false);  // the walk decides, so the finish is reached
  ASSERT_TRUE(recorder.level());
  EXPECT_EQ(recorder.level()->outcome, "running");
  tw.Hold(0.5f);
  // Game time, not wall time: a run that never ends leaves the loop after 90 s and fails the
  // assertion below it.
  double end = platform::Time::preciseTime() + 90;
  while (!PanelShown() && platform::Time::preciseTime() < end) tw.StepFrames(1);
  ASSERT_TRUE(PanelShown());
  tw.StepFrames(1);

  const LevelRecord& r = *recorder.level();
  const auto& player = *platform::FindFirst<PlayerBehaviorController>();
  EXPECT_EQ(Label("Canvas/CompletePanel/Body/Title"), "Complete");
  EXPECT_EQ(r.index, 2);
  EXPECT_EQ(r.outcome, "won");
  // The fallback -1 is no possible star count, so a win that was never stored fails here instead
  // of passing as 0 stars.
  EXPECT_EQ(r.stars, Prefs::GetInt("levelStars2", -1));
  EXPECT_EQ(r.score, platform::FindFirst<CanvasController>()->score);
  EXPECT_EQ(r.wealth, player.currentPoint);
  EXPECT_GE(r.peakWealth, r.wealth);
  EXPECT_EQ(r.status, GameManager::welthStatus);
  EXPECT_EQ(r.reward, At("Canvas/CompletePanel")->Get<GameCompleteUIPanel>()->reward);
  EXPECT_EQ(Label("Canvas/CompletePanel/Body/RewardLine"), "Reward :" + platform::Format::Grouped(r.reward));
  // Both times are optional and are dereferenced next, so a missing one has to end the test here.
  ASSERT_TRUE(r.decidedAt && r.panelAt);
  // Entering the finish settles the win; the game-win event follows 1 s later and the panel 3 s after it.
  EXPECT_NEAR(*r.panelAt - *r.decidedAt, 4.0, 0.05);

  // Collecting changes what the panel would pay next, never what was reported.
  ASSERT_TRUE(platform::UiSystem::ClickButtonAtPath("Canvas/CompletePanel/Body/CollectButton"));
  tw.StepFrames(2);
  EXPECT_EQ(recorder.level()->reward, r.reward);
}

// Two games on one save: while this one plays level 2, the other selects
// level 0. This game's win still goes to level 2 (stars, unlock, HUD, report),
// and level 0 gets nothing.
TEST_F(RunReportScene, ALevelChosenInAnotherGameMeanwhileGetsNoneOfThisWin) {
  Prefs::SetInt("Level", 2);
  Prefs::SetInt("SelectedLevel", 2);
  tw.LoadScene("Game");
  At("Battle")->SetActive(false);  // the walk decides, so the finish is reached
  auto other = platform::PreferencesStore::Open(tw.dataDir() + "/prefs.sqlite");
  other->SetInt("SelectedLevel", 0);
  ASSERT_EQ(Prefs::GetInt("SelectedLevel", -1), 0);
  tw.Hold(0.5f);
  double end = platform::Time::preciseTime() + 90;
  while (!PanelShown() && platform::Time::preciseTime() < end) tw.StepFrames(1);
  ASSERT_TRUE(PanelShown());
  tw.StepFrames(1);

  EXPECT_EQ(recorder.level()->outcome, "won");
  EXPECT_EQ(recorder.level()->index, 2);
  EXPECT_EQ(Prefs::GetInt("levelStars2", -1), recorder.level()->stars);
  EXPECT_FALSE(Prefs::HasKey("levelStars0"));
  EXPECT_EQ(Prefs::GetInt("Level", 0), 3) << "the level played opens the next";
  EXPECT_EQ(platform::FindFirst<CanvasController>()->LevelText->text, "3");
}

TEST_F(RunReportScene, ALostLevelIsReportedFromTheMomentItsPointsFellBelowZero) {
  Prefs::SetInt("Level", 8);
  Prefs::SetInt("SelectedLevel", 8);
  Prefs::SetInt("levelStars8", 2);  // an earlier result stays as it was
  tw.LoadScene("Game");
  GameManager::probablity = -1;  // every slot comes out poor
  tw.Hold(0.5f);
  // -1 means not seen yet; the first frame that ends with negative money sets it, and steering
  // stops from then on.
  double belowZeroAt = -1;
  double end = platform::Time::preciseTime() + 90;
  while (!PanelShown() && platform::Time::preciseTime() < end) {
    if (belowZeroAt < 0) SteerTowardPoor();
    tw.StepFrames(1);
    if (belowZeroAt < 0 && GameManager::CurrentMoney < 0) belowZeroAt = platform::Time::preciseTime();
  }
  ASSERT_TRUE(PanelShown());
  tw.StepFrames(1);

  const LevelRecord& r = *recorder.level();
  EXPECT_EQ(Label("Canvas/CompletePanel/Body/Title"), "Try Again");
  EXPECT_EQ(r.outcome, "lost");
  // The record tells of this run alone, hence 0 stars, while the store keeps the 2 earned earlier.
  EXPECT_EQ(r.stars, 0);
  EXPECT_EQ(Prefs::GetInt("levelStars8", -1), 2);
  EXPECT_LT(r.wealth, 0);
  EXPECT_EQ(r.status, welthStatus::Poor);
  EXPECT_EQ(r.reward, At("Canvas/CompletePanel")->Get<GameCompleteUIPanel>()->reward);
  ASSERT_TRUE(r.decidedAt && r.panelAt);
  // belowZeroAt is sampled after a whole frame has run, so the two times are compared with a small
  // tolerance.
  EXPECT_NEAR(*r.decidedAt, belowZeroAt, 0.02);
  // A loss takes a second longer to show than a win: points below zero at 12.0 s open the panel at
  // about 17.0 s.
  EXPECT_NEAR(*r.panelAt - *r.decidedAt, 5.0, 0.05);
}

TEST(RunReportJson, NamesEveryFieldAndWritesNullsForWhatDidNotHappen) {
  RunSummary run{"HomeScreen", std::nullopt, 120, 2.0000001, 75, 0.0500049};
  auto none = nlohmann::json::parse(RunReportJson(run, std::nullopt));
  EXPECT_EQ(none, nlohmann::json::parse(R"({"scene":"HomeScreen","seed":null,"frames":120,"time":2.0,
                                            "coins":75,"maxFrameGap":0.05,"level":null})"));

  LevelRecord level;
  level.index = 4;
  level.wealth = 250;
  level.peakWealth = 300;
  level.status = welthStatus::BelewRich;
  run.seed = 7;
  level.kind = "battle";
  level.theme = "Meadow";
  level.definition = "0123abcd";
  level.track = {"Patch_Sides", "Patch_Spine"};
  auto running = nlohmann::json::parse(RunReportJson(run, level));
  EXPECT_EQ(running["seed"], 7);
  EXPECT_EQ(running["level"], nlohmann::json::parse(R"({"index":4,"kind":"battle","theme":"Meadow",
      "definition":"0123abcd","track":["Patch_Sides","Patch_Spine"],"outcome":"running","endedBy":null,
      "wealth":250,"peakWealth":300,"status":"BelewRich","score":0,"stars":0,"reward":0,"decidedAt":null,
      "panelAt":null})"));
  level.outcome = "lost";
  level.endedBy = "cannon";
  EXPECT_EQ(nlohmann::json::parse(RunReportJson(run, level))["level"]["endedBy"], "cannon");
}

// What decided a run, as the report says it: the finish, the points below
// zero, the enemy base falling, an enemy at the cannon; the first one stays.
TEST_F(RunReportScene, TheReportSaysWhatEndedTheRunAndWhatTheLevelIs) {
  struct Case {
    int index;
    const char* how;
    const char* kind;
  } cases[] = {{2, "finish", "normal"}, {8, "broke", "normal"}, {4, "base", "battle"}, {9, "cannon", "battle"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    Prefs::SetInt("Level", c.index);
    Prefs::SetInt("SelectedLevel", c.index);
    tw.LoadScene("Game");
    tw.StepFrames(12);  // the track is laid
    const std::string how = c.how;
    if (how == "finish") {
      At("Battle")->SetActive(false);
      tw.Hold(0.5f);
    } else if (how == "broke") {
      GameManager::probablity = -1;
      tw.Hold(0.5f);
    } else if (how == "base") {
      // Hit after hit until the base has none left; the last one wins.
      auto* base = platform::FindFirst<AnemySpawner>();
      for (int left = base->maxHealth - 1; left > 0; --left) AnemySpawner::healthReduce.Invoke(base->maxHealth, left);
      EXPECT_EQ(GameManager::outcome, RunOutcome::Open) << "the base stands while it has health";
      AnemySpawner::healthReduce.Invoke(base->maxHealth, 0);
    } else {
      GameManager::CallGameOver();  // as the cannon does when an enemy reaches it
    }
    double end = platform::Time::preciseTime() + 90;
    while (recorder.level()->outcome == "running" && platform::Time::preciseTime() < end) {
      if (how == "broke") SteerTowardPoor();
      tw.StepFrames(1);
    }
    const LevelRecord& r = *recorder.level();
    EXPECT_EQ(r.endedBy, c.how);
    EXPECT_EQ(r.outcome, how == "finish" || how == "base" ? "won" : "lost");
    EXPECT_EQ(r.kind, c.kind);
    EXPECT_EQ(r.theme, "Meadow");
    EXPECT_EQ(r.definition.size(), 8u);
    EXPECT_EQ(r.track.size(), static_cast<size_t>(platform::FindFirst<GroundManager>()->PatchPerLevel()));
    tw.Release();
  }
}

}  // namespace
