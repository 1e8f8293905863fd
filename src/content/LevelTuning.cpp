// LevelTuning: the shipped values and the per-level amounts derived from
// them. Pure.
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

int WinPayFloor(const LevelTuning& tuning, int threshold) {
  return static_cast<int>(std::ceil(static_cast<double>(tuning.winPaysLossesAtLeast) * LossPay(tuning, threshold)));
}

}  // namespace content
