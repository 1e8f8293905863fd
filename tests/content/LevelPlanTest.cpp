// The plan of each level: battle levels every fifth with a rest after each,
// a new track piece every few levels up to level 60 (first on a level that is
// not a battle), six themes in blocks of ten, and no two of the first hundred
// levels alike.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "content/LevelPlan.h"
#include "content/LevelThemes.h"
#include "content/TrackPieces.h"

namespace {

using content::LevelKind;
using content::PlanLevel;
using content::Tuning;

TEST(LevelPlan, EveryFifthLevelIsABattleAndTheNextOneARest) {
  for (int shown = 1; shown <= 100; ++shown) {
    const LevelKind kind = PlanLevel(Tuning(), shown - 1).kind;
    const LevelKind expected = shown % 5 == 0                ? LevelKind::Battle
                               : shown > 5 && shown % 5 == 1 ? LevelKind::Rest
                                                             : LevelKind::Normal;
    EXPECT_EQ(kind, expected) << "level " << shown;
  }
  EXPECT_STREQ(content::LevelKindName(LevelKind::Battle), "battle");
  EXPECT_STREQ(content::LevelKindName(LevelKind::Rest), "rest");
  EXPECT_STREQ(content::LevelKindName(LevelKind::Normal), "normal");
}

// Each battle pushes harder than the one before, never easier; other levels
// leave the base to the level manager.
TEST(LevelPlan, BattlesGrowStrongerAndOnlyBattlesChangeTheBase) {
  content::EnemyStrength before;
  before.spawnInterval = 1e9f;
  for (int shown = 1; shown <= 200; ++shown) {
    const content::LevelPlan p = PlanLevel(Tuning(), shown - 1);
    SCOPED_TRACE("level " + std::to_string(shown));
    if (p.kind != LevelKind::Battle) {
      EXPECT_TRUE(p.enemy.fromLevelManager);
      continue;
    }
    EXPECT_FALSE(p.enemy.fromLevelManager);
    EXPECT_LE(p.enemy.spawnInterval, before.spawnInterval);
    EXPECT_GE(p.enemy.spawnInterval, Tuning().battleSpawnIntervalFloor);
    EXPECT_GE(p.enemy.baseHealth, before.baseHealth);
    EXPECT_GE(p.enemy.bigGiantAfter, 1);
    EXPECT_GT(p.enemy.stretchLength, 0);
    before = p.enemy;
  }
}

TEST(LevelPlan, TheTemplateTableCoversEveryTemplateOnceByName) {
  const auto templates = content::PatchTemplates();
  ASSERT_EQ(content::TemplateFirstLevels().size(), templates.size());
  std::set<std::string> names;
  for (const auto& t : templates) {
    EXPECT_EQ(t.name.rfind("Patch_", 0), 0u) << t.name;
    EXPECT_TRUE(names.insert(t.name).second) << t.name << " twice";
  }
}

// A level's track is sure to hold the patches its plan opens with, and the
// draw adds only the plan's templates. A piece that no earlier level could
// lay is in the opening of the level that first may (the first level aside,
// which brings three), so a new name shows in the track within every five
// levels up to 60, never first on a battle level.
TEST(LevelPlan, ANewPieceEveryFewLevelsUpToSixtyFirstOnANonBattleLevel) {
  std::set<int> possible;
  int lastNew = 1;
  for (int shown = 1; shown <= 60; ++shown) {
    const content::LevelPlan p = PlanLevel(Tuning(), shown - 1);
    SCOPED_TRACE("level " + std::to_string(shown));
    std::set<int> opening(p.opening.begin(), p.opening.end());
    EXPECT_FALSE(opening.count(-1)) << "the opening names every patch it lays";
    std::set<int> laid(p.templates.begin(), p.templates.end());
    laid.insert(p.opening.begin(), p.opening.end());
    bool fresh = false;
    for (int t : laid) {
      if (!possible.insert(t).second) continue;
      fresh = true;
      if (shown > 1) {
        EXPECT_TRUE(opening.count(t)) << "template " << t << " comes unannounced";
      }
    }
    if (fresh) {
      EXPECT_NE(p.kind, LevelKind::Battle);
      lastNew = shown;
    }
    EXPECT_LE(shown - lastNew, 4) << "nothing new in the five levels to " << shown;
  }
  EXPECT_EQ(possible.size(), content::PatchTemplates().size());
}

TEST(LevelPlan, SixThemesInBlocksOfTenAroundAgain) {
  const auto themes = content::LevelThemes();
  ASSERT_GE(themes.size(), 6u);
  std::set<std::string> names;
  for (const auto& t : themes) EXPECT_TRUE(names.insert(t.name).second) << t.name;
  for (int index = 0; index < 200; ++index)
    EXPECT_EQ(PlanLevel(Tuning(), index).theme, (index / 10) % static_cast<int>(themes.size())) << index;
  EXPECT_NE(PlanLevel(Tuning(), 9).theme, PlanLevel(Tuning(), 10).theme);
}

TEST(LevelPlan, NoTwoOfTheFirstHundredLevelsAreAlikeAndLaterOnesKeepChanging) {
  std::map<std::string, int> first;
  for (int shown = 1; shown <= 100; ++shown) {
    const std::string hash = content::DefinitionHash(PlanLevel(Tuning(), shown - 1));
    EXPECT_EQ(hash.size(), 8u);
    auto [at, fresh] = first.emplace(hash, shown);
    EXPECT_TRUE(fresh) << "levels " << at->second << " and " << shown << " share " << hash;
  }
  for (int shown = 100; shown < 400; ++shown)
    EXPECT_NE(content::DefinitionHash(PlanLevel(Tuning(), shown - 1)),
              content::DefinitionHash(PlanLevel(Tuning(), shown)))
        << "levels " << shown << " and " << shown + 1;
  // The hash is of the plan, not of where it sits: the same plan, the same hash.
  EXPECT_EQ(content::DefinitionHash(PlanLevel(Tuning(), 41)), content::DefinitionHash(PlanLevel(Tuning(), 41)));
}

// A rest is kinder than the levels about it: likelier money, a shorter track,
// fewer pick-ups, and a pick-up's worth as on the first levels.
TEST(LevelPlan, ARestIsKinderThanTheLevelAfterIt) {
  for (int shown : {6, 11, 16, 21, 51, 96}) {
    const content::LevelPlan rest = PlanLevel(Tuning(), shown - 1), next = PlanLevel(Tuning(), shown);
    SCOPED_TRACE("level " + std::to_string(shown));
    EXPECT_GT(rest.richOdds, next.richOdds);
    EXPECT_LT(rest.patches, next.patches);
    EXPECT_LT(rest.items.max, next.items.max);
    EXPECT_LE(rest.pickupShare, next.pickupShare);
  }
}

}  // namespace
