// The "Story" scene: the game's cut scene, three slides of how a poor girl
// finds the road of coins, then a closing slide with the pictures of the
// player's progress and the way to the levels.
#pragma once

#include "platform/core/Scene.h"

namespace content {

void BuildStoryScene(platform::Scene& scene);

}  // namespace content
