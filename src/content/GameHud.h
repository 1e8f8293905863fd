// GameHud: the level's screen overlay: level number, coins, the enemy base's
// health on a map of the battle, the wealth bar with its status and points, the pause menu, the level-start
// video offer and the result panel. Object names are stable paths for the
// `click` script command (docs/automation.md lists them).
#pragma once

#include <vector>

#include "content/BattleSection.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class CanvasController;
class GameCompleteUIPanel;
class GameStartRVPanel;

namespace content {

class BattleMap;
class OrientationLayout;

struct GameHudParts {
  platform::GameObject* canvas = nullptr;
  platform::Image* statusFill = nullptr;
  platform::Text* statusText = nullptr;
  CanvasController* controller = nullptr;
  GameCompleteUIPanel* resultPanel = nullptr;
  GameStartRVPanel* startOffer = nullptr;
  /// The status name beside the wealth bar.
  platform::Text* statusName = nullptr;
  BattleMap* battleMap = nullptr;
  OrientationLayout* layout = nullptr;
  /// The HUD's plates, which hide the scene under them (the battle map's too).
  std::vector<platform::RectTransform*> covers;
};

/// Builds the HUD; the level-start offer comes after the HUD's controller, so
/// that its start runs after the HUD's (the offer holds the run). With
/// `battle`, the HUD carries a map of that stretch and the enemy base's health.
GameHudParts BuildGameHud(const BattleSection* battle = nullptr);

}  // namespace content
