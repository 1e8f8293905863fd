// GameHud: the level's screen overlay: level number, coins, the enemy base's
// health, the wealth bar with its points, the pause menu, the level-start
// video offer and the result panel. Object names are stable paths for the
// `click` script command (docs/automation.md lists them).
#pragma once

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class CanvasController;
class GameCompleteUIPanel;
class GameStartRVPanel;

namespace content {

struct GameHudParts {
  platform::GameObject* canvas = nullptr;
  platform::Image* statusFill = nullptr;
  platform::Text* statusText = nullptr;
  CanvasController* controller = nullptr;
  GameCompleteUIPanel* resultPanel = nullptr;
  GameStartRVPanel* startOffer = nullptr;
};

/// Builds the HUD. `withStartOffer` adds the level-start offer after the HUD's
/// controller, so that its start runs after the HUD's (the offer holds the run).
GameHudParts BuildGameHud();

}  // namespace content
