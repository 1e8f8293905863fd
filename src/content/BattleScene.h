// BattleScene: the "Battle" scene, the battle stretch on its own beside a
// short stand-in track with a walking character, so the giants can be
// watched and screenshotted with a scripted hold. The level scene builds the
// same stretch through BuildBattleSection.
#pragma once

#include "platform/core/Scene.h"

namespace content {

void BuildBattleScene(platform::Scene& scene);

}  // namespace content
