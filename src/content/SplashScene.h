// SplashScene: the first scene: the game's title over a sky.
#pragma once

#include "platform/core/Scene.h"

namespace content {

void BuildSplashScene(platform::Scene& scene);

}  // namespace content
