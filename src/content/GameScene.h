// GameScene: builder of the "Game" scene, one level of the runner.
#pragma once

#include "platform/core/Scene.h"

namespace content {

void BuildGameScene(platform::Scene& scene);

}  // namespace content
