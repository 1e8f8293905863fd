// Scenes: the registry of every scene the game has, by name.
#pragma once

#include "content/SceneNames.h"
#include "platform/core/World.h"

namespace content {

/// Registers every scene builder with `world`.
void RegisterScenes(platform::World& world);

}  // namespace content
