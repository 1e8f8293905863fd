// GameHud: the level's screen overlay: the wealth bar with its points
// counter at the top of the screen.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace content {

struct GameHudParts {
  platform::GameObject* canvas = nullptr;
  platform::Image* statusFill = nullptr;
  platform::Text* statusText = nullptr;
};

GameHudParts BuildGameHud();

}  // namespace content
