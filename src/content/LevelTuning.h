// LevelTuning: every value that sets how hard a level of "Game" is and what
// it pays, in one place for the designers. The scene builder reads it when a
// level loads (through LevelPlan, which works out each level from it);
// LevelTuningApplier puts the per-level values into the run state at the
// level's start, right after the level manager has set its own.
//
// What each value moves, as measured with scripts/balance, is written up in
// docs/balance.md. Level indexes are "SelectedLevel" (0 for the first level).
#pragma once

#include <array>

namespace content {

struct LevelTuning {
  // Wealth --------------------------------------------------------------------
  /// Points per level number needed for the Rich status (the threshold is
  /// this times the level index, at least once). Sets how many points, and so
  /// how many coins, a level is worth.
  int thresholdPerLevel = 50;
  /// Points one pick-up gains or loses, as a share of the level's threshold:
  /// a level takes the same number of pick-ups to dress up at every level.
  float pickupShare = 0.125f;
  /// From this level on (as numbered), but for the rests, a pick-up is worth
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
  /// Levels per visual theme (LevelThemes): the themes change every this
  /// many levels and start again after the last.
  int levelsPerTheme = 10;
  /// The rest after each battle level: a patch shorter, and its pick-ups
  /// this much likelier to be money (in tenths), one fewer on each patch.
  int restShorterBy = 1;
  int restRicherBy = 2;
  /// Levels added to the one played when the track's patch count is worked
  /// out: 0 gives the first level one patch, 1 two, 2 three.
  int trackLevelOffset = 3;
  // Which templates a track draws from, level by level, is LevelPlan's
  // table (content/LevelPlan.cpp): a new one every three or four levels.
  /// Metres per forward step, by wealth status (Poor first): the richer, the faster.
  std::array<float, 7> speedWalk{1.0f, 1.1f, 1.2f, 1.3f, 1.45f, 1.65f, 1.9f};
  /// Half a step's duration at the start of a run, seconds.
  float speedBounceInSeconds = 0.33f;

  // Battle beside the track ---------------------------------------------------
  /// Walking speed of every giant, m/s.
  float giantSpeed = 1.2f;
  /// Giants the cannon fires per second while the screen is held.
  float firesPerSecond = 2;
  /// Small enemy giants between two big ones.
  int bigGiantAfter = 5;

  // Battle levels (every fifth) -----------------------------------------------
  /// Seconds between enemy giants at the first battle, less this step at
  /// each battle after it, down to the floor.
  float battleSpawnInterval = 0.26f;
  float battleSpawnIntervalStep = 0.004f;
  float battleSpawnIntervalFloor = 0.2f;
  /// Small enemy giants between two big ones at the first battle; one fewer
  /// every fourth battle after it (at least 1).
  int battleBigGiantAfter = 3;
  /// Hits the base stands at the first battle, and more at each after it.
  int battleBaseHealth = 6;
  int battleBaseHealthStep = 1;
  /// Metres from the cannon to the base on a battle level.
  float battleStretchLength = 24;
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

}  // namespace content
