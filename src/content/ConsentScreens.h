// The "CCPAScene" (data-use consent) and "pp" (privacy policy) scenes.
#pragma once

#include "platform/core/Scene.h"

namespace content {

void BuildConsentScene(platform::Scene& scene);
void BuildPrivacyPolicyScene(platform::Scene& scene);

}  // namespace content
