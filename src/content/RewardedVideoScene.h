// The "RewardedVideo" scene: free coins for rewarded videos, the payout
// rising over five steps shown on a bar.
#pragma once

#include "platform/core/Scene.h"

namespace content {

void BuildRewardedVideoScene(platform::Scene& scene);

}  // namespace content
