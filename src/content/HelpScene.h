// The "Help" scene: how to play, as pages to swipe through with page dots,
// and a panel of the hub's screens leafed through with arrows.
#pragma once

#include "platform/core/Scene.h"

namespace content {

void BuildHelpScene(platform::Scene& scene);

}  // namespace content
