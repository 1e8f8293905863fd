// The level tuning the game ships with: pick-ups worth a share of the level's
// threshold, so every level takes the same pick-ups to dress up or to go
// broke, and a loss that pays less than any one-star win.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "content/LevelTuning.h"
#include "content/Scenes.h"
#include "gameplay/GameCompleteUIPanel.h"
#include "gameplay/GameManager.h"
#include "platform/core/Random.h"
#include "support/TestWorld.h"

namespace {

TEST(LevelTuning, EveryLevelTakesTheSamePickUpsToDressUpOrGoBroke) {
  const content::LevelTuning& t = content::Tuning();
  for (int level = 0; level < 30; ++level) {
    const int threshold = t.thresholdPerLevel * std::max(level, 1);
    const int start = static_cast<int>(static_cast<float>(threshold) * 0.26f);  // the character's first points
    const int p = content::PickupPoints(t, threshold);
    SCOPED_TRACE("level index " + std::to_string(level));
    EXPECT_GE(start - 2 * p, 0);  // two junk are survived
    EXPECT_LT(start - 3 * p, 0);  // three are not
    EXPECT_LT(start + p, threshold / 2);
    EXPECT_GE(start + 2 * p, threshold / 2);  // two money: Normal, one star
    EXPECT_LT(start + 8 * p, threshold + threshold / 2);
    EXPECT_GE(start + 11 * p, threshold + threshold / 2);  // ten or eleven: Business, two stars
    // A loss pays less than the reward of the poorest one-star win (score plus a fifth).
    int oneStar = start + 2 * p;
    EXPECT_LT(content::LossPay(t, threshold), oneStar + static_cast<int>(static_cast<float>(oneStar) * 0.2f));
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

// A late level is laid from the late templates: none of the patches of the
// first two levels (two lanes, the near columns), which used to make up
// three in eight of a level-30 track.
TEST(LevelTuning, ALateTrackIsMadeOfTheLateTemplates) {
  for (uint64_t seed : {1u, 2u, 3u}) {
    testing_support::TestWorld tw;
    content::RegisterScenes(tw.world());
    platform::Random::Seed(seed);
    platform::Prefs::SetInt("Level", 29);  // a selection beyond the levels unlocked is held to them
    platform::Prefs::SetInt("SelectedLevel", 29);
    tw.LoadScene("Game");
    tw.StepFrames(10);
    const platform::Transform& patches = tw.world().FindByPath("Track/Patches")->transform();
    ASSERT_EQ(patches.childCount(), content::Tuning().maxNumberOfPatches + 1);
    for (int i = 0; i < patches.childCount(); ++i) {
      const std::string name = patches.GetChild(i).gameObject().name();
      EXPECT_NE(name, "Patch_TwoLanes") << "seed " << seed << ", patch " << i;
      EXPECT_NE(name, "Patch_Columns") << "seed " << seed << ", patch " << i;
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
  const int threshold = t.thresholdPerLevel * 20;
  EXPECT_EQ(GameManager::WinningThreshHold, threshold);
  EXPECT_EQ(GameManager::amountPerItem, content::PickupPoints(t, threshold));
  EXPECT_EQ(GameManager::minItemsPerPatch, content::ItemsPerPatch(t, 20).min);
  EXPECT_EQ(GameManager::maxItemsPerPatch, content::ItemsPerPatch(t, 20).max);
  EXPECT_GT(GameManager::maxItemsPerPatch, t.maxItemsPerPatch);
  auto* panel = tw.world().FindByPath("Canvas/CompletePanel")->Get<GameCompleteUIPanel>();
  EXPECT_EQ(panel->loseReward, content::LossPay(t, threshold));
}

}  // namespace
