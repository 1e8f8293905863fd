// The "LevelSelection" scene: the level buttons in a scrolling grid under a
// header with the back button.
#pragma once

#include "platform/core/Scene.h"

namespace content {

void BuildLevelSelectionScene(platform::Scene& scene);

}  // namespace content
