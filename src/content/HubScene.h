// HubScene: a plain hub that stands in for the home screen and the level
// choice until those screens are built: the coin balance, the next level to
// play, and a button that plays it.
#pragma once

#include "platform/core/Scene.h"

namespace content {

void BuildHubScene(platform::Scene& scene);

}  // namespace content
