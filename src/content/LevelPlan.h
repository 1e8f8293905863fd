// LevelPlan: what makes one level of "Game" itself, worked out from its index
// alone: its kind (normal, battle, or the rest after a battle), its look, the
// patch templates its track draws from and the one it is sure to show, its
// pick-up odds and counts, and the strength of the enemy base. The scene
// builder and LevelTuningApplier read it when a level loads; --report names
// it. Pure functions over tables; no state.
//
// Level indexes are "SelectedLevel" (0 for the first level; buttons and the
// HUD show index + 1).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/LevelTuning.h"

namespace content {

enum class LevelKind { Normal, Battle, Rest };

/// "normal", "battle" or "rest": the report's and the tools' spelling.
const char* LevelKindName(LevelKind kind);

/// How hard the enemy base pushes on a level. Normal and rest levels leave
/// these at the level manager's own values (`fromLevelManager`).
struct EnemyStrength {
  bool fromLevelManager = true;
  /// Seconds between enemy giants.
  float spawnInterval = 0;
  /// Small enemy giants between two big ones.
  int bigGiantAfter = 5;
  /// Health (and so size) of a small enemy giant; a big one has three times it.
  int giantHealth = 100;
  /// Hits the base takes before it falls (each small giant 1, each big one 3).
  int baseHealth = 0;
  /// Metres from the cannon to the base: shorter than the track on a battle
  /// level, so that the giants meet while the character still walks.
  float stretchLength = 0;
};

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

/// The first level (as the buttons number them) whose track meets template
/// `t` of PatchTemplates(); one entry per template.
const std::vector<int>& TemplateFirstLevels();

/// The plan of level index `index` (at least 0).
LevelPlan PlanLevel(const LevelTuning& tuning, int index);

/// A short hash (8 hex digits) of everything in `plan` but its index: two
/// levels with the same hash play alike for a seed, apart from their pay.
std::string DefinitionHash(const LevelPlan& plan);

}  // namespace content
