// The "pp" scene: the privacy policy, with its agree button.
#pragma once

#include "platform/core/Scene.h"

namespace content {

void BuildPrivacyPolicyScene(platform::Scene& scene);

}  // namespace content
