// DailyRewardSceneBuilder: the "DailyReward" scene: the day's present, its claim button with the
// countdown, the coin counter and the dialog shown while nothing waits.
#pragma once

#include "platform/core/Scene.h"

namespace content {

void BuildDailyRewardScene(platform::Scene& scene);

}  // namespace content
