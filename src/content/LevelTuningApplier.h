// LevelTuningApplier: puts the level's plan (content/LevelPlan) into the run
// state when the level starts: the pick-ups' worth and counts, the odds a
// rest level raises, the enemy base a battle level makes stronger, the pay of
// a loss and the least a win pays, and the level's name for the HUD and the
// tools. Made right after the level manager, so it wakes after the level's
// threshold is set and overrides what the plan changes. Main thread.
#pragma once

#include "content/LevelPlan.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class AnemySpawner;
class GameCompleteUIPanel;
class ScoreUpdate;

namespace content {

class LevelTuningApplier : public platform::Component {
 public:
  platform::Ref<GameCompleteUIPanel> resultPanel;
  platform::Ref<ScoreUpdate> score;
  platform::Ref<AnemySpawner> enemyBase;
  /// The plan of the level being built.
  LevelPlan plan;

  void OnCreation() override;
};

/// The level's name as its button and its start show it: the theme, and the
/// kind where it is not a normal level ("Snowfield · Battle").
std::string LevelTitle(const LevelPlan& plan);

}  // namespace content
