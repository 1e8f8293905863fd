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
  /// Coins a lost level pays on collect, as a share of its threshold.
  float lossPayShare = 0.25f;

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
  /// Patch templates (easiest first, content/TrackPieces) the first levels
  /// draw from, and the levels (counted as the track counts them) that add
  /// the next template each.
  int patchesAtStart = 3;
  int levelsPerNewPatch = 6;
  /// The most templates a track draws from: past that, each new template
  /// takes the place of the oldest, so a late track is not half made of the
  /// first levels' patches.
  int patchesInPlayAtMost = 6;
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

/// Everything a level is, worked out from the tuning and its index alone.
struct LevelDefinition {
  /// What the level's run plays with (the level manager starts it).
  LevelStart run;
};

/// The level of index `index` ("SelectedLevel", 0 first) under `tuning`. Pure:
/// the same tuning and index always give the same level.
LevelDefinition DefineLevel(const LevelTuning& tuning, int index);

}  // namespace content
