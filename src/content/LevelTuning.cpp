// LevelTuning: the shipped values and the definition of a level from them.
// Pure functions over plain values.
#include "content/LevelTuning.h"

#include <algorithm>
#include <cmath>

#include "content/LevelPlan.h"
#include "content/LevelThemes.h"

namespace content {

// Built on the first call from the struct's own defaults, then shared; the reference stays valid
// for the rest of the run.
const LevelTuning& Tuning() {
  static const LevelTuning tuning;
  return tuning;
}

// Worth at least 1 point even for a tiny or negative threshold. Halves round away from zero: a
// share of 0.25 of 10 gives 3.
int PickupPoints(const LevelTuning& tuning, int threshold) {
  return std::max(1, static_cast<int>(std::lround(static_cast<double>(tuning.pickupShare) * std::max(threshold, 1))));
}

// Unlike a pick-up's worth, this may be 0.
int LossPay(const LevelTuning& tuning, int threshold) {
  return std::max(0, static_cast<int>(std::lround(static_cast<double>(tuning.lossPayShare) * std::max(threshold, 0))));
}

// Both ends rise together, so the spread stays the same. With extras from level 10 and one more
// per 5 levels, level 10 adds 1 and level 15 adds 2. A start of 0 turns extras off.
ItemRange ItemsPerPatch(const LevelTuning& tuning, int level) {
  const int shown = level + 1;
  int extra = 0;
  if (tuning.extraItemFromLevel > 0 && shown >= tuning.extraItemFromLevel)
    extra = 1 + (tuning.levelsPerExtraItem > 0 ? (shown - tuning.extraItemFromLevel) / tuning.levelsPerExtraItem : 0);
  return {tuning.minItemsPerPatch + extra, tuning.maxItemsPerPatch + extra};
}

// Works from the already rounded loss pay and rounds up, so the floor never falls short of the
// multiple: 1.5 times 5 gives 8.
int WinPayFloor(const LevelTuning& tuning, int threshold) {
  return static_cast<int>(std::ceil(static_cast<double>(tuning.winPaysLossesAtLeast) * LossPay(tuning, threshold)));
}

LevelDefinition DefineLevel(const LevelTuning& t, int index) {
  LevelDefinition level;
  // The kind, look, track and enemy of the level (LevelPlan), then the run's
  // numbers, which the plan changes on rests and battles.
  const LevelPlan& plan = level.plan = PlanLevel(t, index);
  LevelStart& run = level.run;
  run.index = index;
  // Indexes 0 and 1 share one threshold, as index 0 would otherwise need nothing to win.
  run.winningThreshold = t.thresholdPerLevel * std::max(index, 1);
  run.richOdds = plan.richOdds;
  run.hidePaths = index > t.lastLevelWithoutHiding;
  run.startMoney = static_cast<int>(static_cast<float>(run.winningThreshold) * t.startShare);
  // PickupPoints reads the share from its tuning, so the plan's share goes in through a copy; the
  // pay below still uses t.
  LevelTuning worth = t;
  worth.pickupShare = plan.pickupShare;
  run.pickupPoints = PickupPoints(worth, run.winningThreshold);
  run.minItemsPerPatch = plan.items.min;
  run.maxItemsPerPatch = plan.items.max;
  run.winBonusShare = t.winBonusShare;
  run.lossPay = LossPay(t, run.winningThreshold);
  run.winPayFloor = WinPayFloor(t, run.winningThreshold);
  // Index 0 divides by 1, and the inner max keeps the clamp's bounds in order.
  run.enemySpawnSeconds =
      t.enemySpawnSeconds / static_cast<float>(std::clamp(index, 1, std::max(1, t.enemyPaceLevelCap)));
  run.enemyHealth = index * t.enemyHealthPerLevel;
  // Must follow the two assignments above, which it replaces on battle levels.
  if (!plan.enemy.fromLevelManager) {
    run.enemySpawnSeconds = plan.enemy.spawnInterval;
    run.enemyHealth = plan.enemy.baseHealth;
    run.winWhenBaseFalls = true;
  }
  run.kind = LevelKindName(plan.kind);
  run.theme = LevelThemes()[static_cast<size_t>(plan.theme)].name;
  run.definition = DefinitionHash(plan);
  return level;
}

}  // namespace content
