// The "SkinSelection" scene: the ball shop, six balls on cards with their
// buy or select buttons, the coin counter and the confirmation dialog.
#pragma once

#include "platform/core/Scene.h"

namespace content {

void BuildSkinSelectionScene(platform::Scene& scene);

}  // namespace content
