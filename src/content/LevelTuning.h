// LevelTuning: every value that sets how hard a level of "Game" is and what
// it pays, in one place for the designers, and DefineLevel, the one function
// that turns it and a level's index into everything that level is. The scene
// builder defines the level it builds once, from the index saved when the
// level starts, and hands the definition to the components that play it.
//
// What each value moves, as measured with scripts/balance, is written up in
// docs/balance.md. Level indexes are "SelectedLevel" (0 for the first level).
#pragma once

#include <array>
#include <vector>

#include "gameplay/RunState.h"

namespace content {

struct LevelTuning {
  // Wealth --------------------------------------------------------------------
  /// Points per level number needed for the Rich status (the threshold is
  /// this times the level index, at least once). Sets how many points, and so
  /// how many coins, a level is worth.
  int thresholdPerLevel = 50;
  /// Wealth points a run starts with, as a share of the level's threshold
  /// (in 32-bit float, truncated: 0.26 of 500 is 130).
  float startShare = 0.26f;
  /// A win pays its score and this share of the score on top.
  float winBonusShare = 0.2f;
  /// Points one pick-up gains or loses, as a share of the level's threshold:
  /// a level takes the same number of pick-ups to dress up at every level.
  float pickupShare = 0.125f;
  /// From this level on (as numbered), on a normal level, a pick-up is worth
  /// this share instead: two net junk then go broke, not three.
  int hardFromLevel = 15;
  float hardPickupShare = 0.135f;
  /// Coins a lost level pays on collect, as a share of its threshold.
  float lossPayShare = 0.25f;
  /// The least a won level pays, in losses of the same level: a poor win
  /// (little score) still pays clearly more than giving up would.
  float winPaysLossesAtLeast = 2.5f;

  // Track ---------------------------------------------------------------------
  /// Rich pick-up chance, in tenths plus one: starts at the largest on the
  /// first level and falls by a half per level down to the smallest.
  int maxRichProbablity = 7;
  int minRichProbablity = 4;
  /// From the level after this index on, the track hides some lanes.
  int lastLevelWithoutHiding = 10;
  /// Pick-ups shown per patch: from min (inclusive) to max (exclusive).
  int minItemsPerPatch = 2;
  int maxItemsPerPatch = 7;
  /// From this level on (as the HUD counts, 1 first), and again every
  /// levelsPerExtraItem levels after it, both bounds above grow by one
  /// pick-up: the late tracks keep getting busier after the odds and the
  /// length have stopped changing.
  int extraItemFromLevel = 12;
  int levelsPerExtraItem = 6;
  /// Longest track, in patches (each 11 m).
  int maxNumberOfPatches = 7;
  /// Levels added to the one played when the track's patch count is worked
  /// out: 0 gives the first level one patch, 1 two, 2 three.
  int trackLevelOffset = 3;
  // Which templates a track draws from, level by level, is LevelPlan's
  // table (content/LevelPlan.cpp): a new one every three or four levels.
  /// Levels per visual theme (LevelThemes): the themes change every this
  /// many levels and start again after the last.
  int levelsPerTheme = 10;
  /// The rest after each battle level: a patch shorter, and its pick-ups
  /// this much likelier to be money (in tenths), one fewer on each patch.
  int restShorterBy = 1;
  int restRicherBy = 3;
  /// Metres per forward step, by wealth status (Poor first): the richer, the faster.
  std::array<float, 7> speedWalk{1.0f, 1.1f, 1.2f, 1.3f, 1.45f, 1.65f, 1.9f};
  /// Half a step's duration at the start of a run, seconds.
  float speedBounceInSeconds = 0.33f;

  // Battle beside the track ---------------------------------------------------
  /// Seconds between two enemies at level index 1 or below; a later level
  /// divides it by its index, by enemyPaceLevelCap at most.
  float enemySpawnSeconds = 3.0f;
  int enemyPaceLevelCap = 10;
  /// Health of the enemy base per level index.
  int enemyHealthPerLevel = 5;
  /// Walking speed of every giant, m/s.
  float giantSpeed = 1.2f;
  /// Giants the cannon fires per second while the screen is held.
  float firesPerSecond = 2;
  /// Small enemy giants between two big ones.
  int bigGiantAfter = 5;

  // Battle levels (every fifth) -----------------------------------------------
  /// Seconds between enemy giants at the first battle, less this step at
  /// each battle after it, down to the floor.
  float battleSpawnInterval = 0.3f;
  float battleSpawnIntervalStep = 0.004f;
  float battleSpawnIntervalFloor = 0.22f;
  /// Small enemy giants between two big ones at the first battle; one fewer
  /// every fourth battle after it (at least 1).
  int battleBigGiantAfter = 3;
  /// Hits the base stands at the first battle, and more at each after it.
  int battleBaseHealth = 6;
  int battleBaseHealthStep = 1;
  /// Metres from the cannon to the base on a battle level.
  float battleStretchLength = 18;
  /// Walking speed of the player's giants on a battle level, m/s (the
  /// enemy's keep giantSpeed).
  float battleGiantSpeed = 1.8f;
};

/// The tuning the game ships with.
const LevelTuning& Tuning();

/// Points a pick-up is worth at a level of threshold `threshold` (at least 1).
int PickupPoints(const LevelTuning& tuning, int threshold);
/// Coins a lost level of threshold `threshold` pays.
int LossPay(const LevelTuning& tuning, int threshold);
/// Pick-ups shown per patch at level index `level` ("SelectedLevel"):
/// {min inclusive, max exclusive}.
struct ItemRange {
  int min = 0, max = 0;
};
ItemRange ItemsPerPatch(const LevelTuning& tuning, int level);
/// The least a win pays at a level of threshold `threshold`.
int WinPayFloor(const LevelTuning& tuning, int threshold);

enum class LevelKind { Normal, Battle, Rest };

/// How hard the enemy base pushes on a level. Normal and rest levels leave
/// these at the level manager's own values (`fromLevelManager`).
struct EnemyStrength {
  bool fromLevelManager = true;
  /// Seconds between enemy giants.
  float spawnInterval = 0;
  /// Small enemy giants between two big ones.
  int bigGiantAfter = 5;
  /// Hits the base takes before it falls (each small giant 1, each big one 3).
  int baseHealth = 0;
  /// Metres from the cannon to the base: shorter than the track on a battle
  /// level, so that the giants meet while the character still walks.
  float stretchLength = 0;
};

/// What makes a level itself beside its numbers (content/LevelPlan): its
/// kind, its look, its track's templates and the strength of the enemy base.
struct LevelPlan {
  int index = 0;
  LevelKind kind = LevelKind::Normal;
  /// Index into LevelThemes().
  int theme = 0;
  /// Indexes into PatchTemplates() the track draws from, and the one that is
  /// sure to be laid (the level's newest, met early in the track).
  std::vector<int> templates;
  int featured = 0;
  /// The track's first patches, in order (indexes into PatchTemplates()):
  /// one with a clear middle, then the featured one; a rest then lays junk
  /// posts down the middle, which a player who never steers walks straight
  /// into. The patches after them are drawn from `templates`.
  std::vector<int> opening;
  /// A pick-up's worth, as a share of the threshold.
  float pickupShare = 0.125f;
  /// Patches before the finish.
  int patches = 1;
  /// Rich pick-up odds in tenths less one, for both the pick-ups and the lanes.
  int richOdds = 0;
  /// Pick-ups shown per patch, {min inclusive, max exclusive}.
  ItemRange items;
  EnemyStrength enemy;
};

/// Everything a level is, worked out from the tuning and its index alone.
struct LevelDefinition {
  /// What the level's run plays with (the level manager starts it).
  LevelStart run;
  /// Its kind, look, track and enemy base, which the scene builds.
  LevelPlan plan;
};

/// The level of index `index` ("SelectedLevel", 0 first) under `tuning`. Pure:
/// the same tuning and index always give the same level.
LevelDefinition DefineLevel(const LevelTuning& tuning, int index);

}  // namespace content
