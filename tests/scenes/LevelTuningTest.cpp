// The level tuning the game ships with: pick-ups worth a share of the level's
// threshold, so every level takes the same pick-ups to dress up, and as many
// junk to go broke but for the harder levels; a loss that pays less than any
// one-star win, and a win that never pays less than the floor above a loss.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>

#include "content/LevelPlan.h"
#include "content/LevelTuning.h"
#include "content/Scenes.h"
#include "content/TrackPieces.h"
#include "gameplay/CanvasController.h"
#include "gameplay/GameCompleteUIPanel.h"
#include "gameplay/GameManager.h"
#include "gameplay/PlayerController.h"
#include "gameplay/ScoreUpdate.h"
#include "gameplay/battle/AnemySpawner.h"
#include "gameplay/battle/Spawner.h"
#include "gameplay/battle/multiplaier.h"
#include "platform/core/Random.h"
#include "support/TestWorld.h"

namespace {

TEST(LevelTuning, EveryLevelTakesTheSamePickUpsToDressUpOrGoBroke) {
  const content::LevelTuning& t = content::Tuning();
  for (int level = 0; level < 60; ++level) {
    const content::LevelPlan plan = content::PlanLevel(t, level);
    content::LevelTuning worth = t;
    worth.pickupShare = plan.pickupShare;
    const int threshold = t.thresholdPerLevel * std::max(level, 1);
    const int start = static_cast<int>(static_cast<float>(threshold) * 0.26f);  // the character's first points
    const int p = content::PickupPoints(worth, threshold);
    SCOPED_TRACE("level index " + std::to_string(level));
    // Two junk are survived and three are not; from the hard levels on, but
    // for the rests and the battles, one is survived and two are not.
    const int survived = level + 1 >= t.hardFromLevel && plan.kind == content::LevelKind::Normal ? 1 : 2;
    EXPECT_GE(start - survived * p, 0);
    EXPECT_LT(start - (survived + 1) * p, 0);
    EXPECT_LT(start + p, threshold / 2);
    EXPECT_GE(start + 2 * p, threshold / 2);  // two money: Normal, one star
    EXPECT_LT(start + 8 * p, threshold + threshold / 2);
    EXPECT_GE(start + 11 * p, threshold + threshold / 2);  // ten or eleven: Business, two stars
    // A loss pays less than the reward of the poorest one-star win (score
    // plus a fifth), and the poorest win pays at least twice a loss.
    int oneStar = start + 2 * p;
    EXPECT_LT(content::LossPay(t, threshold), oneStar + static_cast<int>(static_cast<float>(oneStar) * 0.2f));
    EXPECT_GE(content::WinPayFloor(t, threshold), 2 * content::LossPay(t, threshold));
  }
}

// After the odds and the length stop changing, the tracks still grow busier:
// one more pick-up a patch from level 12, and again every six levels.
TEST(LevelTuning, LateLevelsShowMorePickUps) {
  content::LevelTuning t;
  t.minItemsPerPatch = 2;
  t.maxItemsPerPatch = 7;
  t.extraItemFromLevel = 12;
  t.levelsPerExtraItem = 6;
  struct Case {
    int index, extra;
  } cases[] = {{0, 0}, {10, 0}, {11, 1}, {16, 1}, {17, 2}, {23, 3}, {29, 4}};
  for (const Case& c : cases) {
    content::ItemRange r = content::ItemsPerPatch(t, c.index);
    EXPECT_EQ(r.min, 2 + c.extra) << "level index " << c.index;
    EXPECT_EQ(r.max, 7 + c.extra) << "level index " << c.index;
  }
  t.extraItemFromLevel = 0;  // no growth
  EXPECT_EQ(content::ItemsPerPatch(t, 29).max, 7);
}

// A late level is laid from its plan: its opening first, then only its own
// templates, the late ones: none of the patches of the first two levels (two
// lanes, the near columns), which used to make up three in eight of a late
// track. (Level 29: a normal level; battles and rests draw clear-middle ones.)
TEST(LevelTuning, ALateTrackIsMadeOfTheLateTemplates) {
  const content::LevelPlan plan = content::PlanLevel(content::Tuning(), 28);
  ASSERT_EQ(plan.kind, content::LevelKind::Normal);
  const auto all = content::PatchTemplates();
  std::set<std::string> planned;
  for (int t : plan.templates) planned.insert(all[static_cast<size_t>(t)].name);
  for (uint64_t seed : {1u, 2u, 3u}) {
    testing_support::TestWorld tw;
    content::RegisterScenes(tw.world());
    platform::Random::Seed(seed);
    platform::Prefs::SetInt("Level", 28);  // a selection beyond the levels unlocked is held to them
    platform::Prefs::SetInt("SelectedLevel", 28);
    tw.LoadScene("Game");
    tw.StepFrames(10);
    const platform::Transform& patches = tw.world().FindByPath("Track/Patches")->transform();
    ASSERT_EQ(patches.childCount(), plan.patches + 1);
    for (int i = 0; i < plan.patches; ++i) {
      const std::string name = patches.GetChild(i).gameObject().name();
      SCOPED_TRACE("seed " + std::to_string(seed) + ", patch " + std::to_string(i));
      EXPECT_NE(name, "Patch_TwoLanes");
      EXPECT_NE(name, "Patch_Columns");
      if (i < static_cast<int>(plan.opening.size())) {
        EXPECT_EQ(name, all[static_cast<size_t>(plan.opening[static_cast<size_t>(i)])].name);
      } else {
        EXPECT_TRUE(planned.count(name)) << name;
      }
    }
  }
}

TEST(LevelTuning, TheLevelSceneAppliesItsAmountsAtTheStart) {
  testing_support::TestWorld tw;
  content::RegisterScenes(tw.world());
  GameManager::amountPerItem = 50;
  platform::Prefs::SetInt("Level", 20);
  platform::Prefs::SetInt("SelectedLevel", 20);
  tw.LoadScene("Game");
  const content::LevelTuning& t = content::Tuning();
  const content::LevelPlan plan = content::PlanLevel(t, 20);
  ASSERT_EQ(plan.kind, content::LevelKind::Rest);  // level 21: the odds and counts are the rest's
  const int threshold = t.thresholdPerLevel * 20;
  EXPECT_EQ(GameManager::WinningThreshHold, threshold);
  EXPECT_EQ(GameManager::amountPerItem, content::PickupPoints(t, threshold));
  EXPECT_EQ(GameManager::probablity, plan.richOdds);
  EXPECT_EQ(GameManager::HideProbablity, plan.richOdds);
  EXPECT_EQ(GameManager::minItemsPerPatch, plan.items.min);
  EXPECT_EQ(GameManager::maxItemsPerPatch, plan.items.max);
  EXPECT_GT(GameManager::maxItemsPerPatch, t.maxItemsPerPatch);
  auto* panel = tw.world().FindByPath("Canvas/CompletePanel")->Get<GameCompleteUIPanel>();
  EXPECT_EQ(panel->loseReward, content::LossPay(t, threshold));
  EXPECT_EQ(GameManager::level().winPayFloor, content::WinPayFloor(t, threshold));
  EXPECT_FALSE(GameManager::level().winWhenBaseFalls);
  EXPECT_EQ(GameManager::level().kind, "rest");
  EXPECT_EQ(GameManager::level().theme, "Sunny Beach");
  EXPECT_EQ(GameManager::level().definition, content::DefinitionHash(plan));
}

// A battle level: a short stretch, the base as strong as the plan says and
// falling only at its last hit, the delete gate in the middle, and the cannon
// across its rail where the character walks.
TEST(LevelTuning, ABattleLevelSetsItsBaseAndAimsTheCannonWithTheCharacter) {
  testing_support::TestWorld tw;
  content::RegisterScenes(tw.world());
  platform::Prefs::SetInt("Level", 14);
  platform::Prefs::SetInt("SelectedLevel", 14);
  tw.LoadScene("Game");
  const content::LevelPlan plan = content::PlanLevel(content::Tuning(), 14);
  ASSERT_EQ(plan.kind, content::LevelKind::Battle);
  auto* base = platform::FindFirst<AnemySpawner>();
  EXPECT_FLOAT_EQ(base->timeBetweenEnemySpawn, plan.enemy.spawnInterval);
  EXPECT_EQ(base->maxHealth, plan.enemy.baseHealth);
  EXPECT_EQ(base->spawner->BigGiantAfter, plan.enemy.bigGiantAfter);
  EXPECT_NEAR(base->transform().localPosition().z, plan.enemy.stretchLength, 0.01f);
  EXPECT_TRUE(GameManager::level().winWhenBaseFalls);
  std::vector<bool> deletes;
  for (auto* gate : platform::World::Get().FindAll<multiplaier>()) deletes.push_back(gate->canDelete);
  EXPECT_EQ(deletes, (std::vector<bool>{false, true, false}));

  platform::GameObject* carriage = tw.world().FindByPath("Battle/Cannon/Carriage");
  ASSERT_TRUE(carriage);
  for (float x : {0.1f, 0.5f, 0.9f}) {
    tw.Hold(x);
    tw.StepSeconds(1.5f);
    const float characterX = platform::FindFirst<PlayerController>()->playerParent->transform().position().x;
    const float carriageX = carriage->transform().localPosition().x;
    EXPECT_NEAR(carriageX, std::clamp(characterX / 2.0f, -1.0f, 1.0f) * 1.3f, 0.05f) << "finger at " << x;
  }
}

}  // namespace
