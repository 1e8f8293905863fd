// LevelTuning: the shipped values and the definition of a level from them.
// Pure functions over plain values.
#include "content/LevelTuning.h"

#include <algorithm>
#include <cmath>

namespace content {

const LevelTuning& Tuning() {
  static const LevelTuning tuning;
  return tuning;
}

int PickupPoints(const LevelTuning& tuning, int threshold) {
  return std::max(1, static_cast<int>(std::lround(static_cast<double>(tuning.pickupShare) * std::max(threshold, 1))));
}

int LossPay(const LevelTuning& tuning, int threshold) {
  return std::max(0, static_cast<int>(std::lround(static_cast<double>(tuning.lossPayShare) * std::max(threshold, 0))));
}

ItemRange ItemsPerPatch(const LevelTuning& tuning, int level) {
  const int shown = level + 1;
  int extra = 0;
  if (tuning.extraItemFromLevel > 0 && shown >= tuning.extraItemFromLevel)
    extra = 1 + (tuning.levelsPerExtraItem > 0 ? (shown - tuning.extraItemFromLevel) / tuning.levelsPerExtraItem : 0);
  return {tuning.minItemsPerPatch + extra, tuning.maxItemsPerPatch + extra};
}

LevelDefinition DefineLevel(const LevelTuning& t, int index) {
  LevelDefinition level;
  LevelStart& run = level.run;
  run.index = index;
  run.winningThreshold = t.thresholdPerLevel * std::max(index, 1);
  // In double precision and truncated toward zero, then held to the bounds.
  const int odds = static_cast<int>(static_cast<double>(t.maxRichProbablity) - index * 0.5);
  run.richOdds = std::clamp(odds, t.minRichProbablity, t.maxRichProbablity);
  run.hidePaths = index > t.lastLevelWithoutHiding;
  run.startMoney = static_cast<int>(static_cast<float>(run.winningThreshold) * t.startShare);
  run.pickupPoints = PickupPoints(t, run.winningThreshold);
  const ItemRange items = ItemsPerPatch(t, index);
  run.minItemsPerPatch = items.min;
  run.maxItemsPerPatch = items.max;
  run.winBonusShare = t.winBonusShare;
  run.lossPay = LossPay(t, run.winningThreshold);
  run.enemySpawnSeconds =
      t.enemySpawnSeconds / static_cast<float>(std::clamp(index, 1, std::max(1, t.enemyPaceLevelCap)));
  run.enemyHealth = index * t.enemyHealthPerLevel;
  return level;
}

}  // namespace content
