// The "SettingsScene" scene: the consent, vibration and notification
// switches, the sound and music volume sliders, and the close button.
#pragma once

#include "platform/core/Scene.h"

namespace content {

void BuildSettingsScene(platform::Scene& scene);

}  // namespace content
