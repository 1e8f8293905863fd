// The "CCPAScene" scene: the data-use consent, with its terms and agree
// buttons.
#pragma once

#include "platform/core/Scene.h"

namespace content {

void BuildCCPAScene(platform::Scene& scene);

}  // namespace content
