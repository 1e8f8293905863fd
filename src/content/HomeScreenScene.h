// The "HomeScreen" scene: the hub, with the coin counter, the level to play
// next, play (with its loading bar), the daily gift, the prize wheel, the
// settings and the privacy policy.
#pragma once

#include "platform/core/Scene.h"

namespace content {

void BuildHomeScreenScene(platform::Scene& scene);

}  // namespace content
