// Scenes: the registry of every scene the game has, by name.
#pragma once

#include "platform/core/World.h"

namespace content {

/// The scene the game starts in.
extern const char* const kFirstScene;

/// Registers every scene builder with `world`.
void RegisterScenes(platform::World& world);

}  // namespace content
