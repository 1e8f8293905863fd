// GameHud: the level's screen overlay: level number, coins, the enemy base's
// health on a map of the battle, the run's wealth bar with its status and points, the pick-ups' amounts, the
// level's hint, the pause menu, the level-start video offer, the result panel with its stars, and the
// coins that fly from it to the counter. Object names are stable paths for the
// `click` script command (docs/automation.md lists them).
#pragma once

#include <vector>

#include "content/BattleSection.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class CanvasController;
class GameCompleteUIPanel;
class GameStartRVPanel;

namespace content {

class BattleMap;
class LevelHint;
class OrientationLayout;
class PickupAmounts;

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
  /// The wealth bar, the coin counter's icon, the pause button, the result's reward coin.
  platform::RectTransform* statusBar = nullptr;
  platform::RectTransform* coinIcon = nullptr;
  platform::Button* pauseButton = nullptr;
  platform::RectTransform* rewardCoin = nullptr;
  /// The pick-ups' amounts over the track, and the level's hint.
  PickupAmounts* amounts = nullptr;
  LevelHint* hint = nullptr;
};

/// Builds the HUD; the level-start offer comes after the HUD's controller, so
/// that its start runs after the HUD's (the offer holds the run). With
/// `battle`, the HUD carries a map of that stretch and the enemy base's health.
GameHudParts BuildGameHud(const BattleSection* battle = nullptr);

}  // namespace content
