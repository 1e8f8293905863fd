// LevelPlan: what makes one level of "Game" itself, worked out from its index
// alone (LevelTuning.h's LevelPlan, part of the level's definition): its kind
// (normal, battle, or the rest after a battle), its look, the patch templates
// its track draws from and opens with, its pick-up odds, counts and worth,
// and the strength of the enemy base. DefineLevel calls it; --report names
// its hash. Pure functions over tables; no state.
//
// Level indexes are "SelectedLevel" (0 for the first level; buttons and the
// HUD show index + 1).
#pragma once

#include <string>
#include <vector>

#include "content/LevelTuning.h"

namespace content {

/// "normal", "battle" or "rest": the report's and the tools' spelling.
const char* LevelKindName(LevelKind kind);

/// The first level (as the buttons number them) whose track meets template
/// `t` of PatchTemplates(); one entry per template.
const std::vector<int>& TemplateFirstLevels();

/// The plan of level index `index` (at least 0).
LevelPlan PlanLevel(const LevelTuning& tuning, int index);

/// A short hash (8 hex digits) of everything in `plan` but its index: two
/// levels with the same hash play alike for a seed, apart from their pay.
std::string DefinitionHash(const LevelPlan& plan);

}  // namespace content
