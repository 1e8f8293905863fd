// GameScene: builder of the "Game" scene, one level of the runner.
#pragma once

#include "platform/core/Scene.h"

namespace content {

extern const char* const kGameScene;  // "Game"

void BuildGameScene(platform::Scene& scene);

}  // namespace content
