// SpinSceneBuilder: the "Spin" scene: the prize wheel (in the 3D view, so it turns), its
// pointer and coin burst, and the UI with the spin and coin counters, the
// spin button and the dialog shown when no spin is left.
#pragma once

#include "platform/core/Scene.h"

namespace content {

void BuildSpinScene(platform::Scene& scene);

}  // namespace content
