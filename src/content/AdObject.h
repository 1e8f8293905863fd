// AdObject: the persistent ad object every scene starts with — the mediator
// AdManager and both network adapters on one root object named "AdManager",
// with the game's ad settings. Each scene builder calls AddAdObject() first,
// so whichever scene the game starts in has it; the singleton rule keeps the
// first copy for the whole run and destroys the copies later scenes bring.
// Dependencies: ads/, content/Urls. Threading: main thread, inside a build.
#pragma once

#include "platform/core/GameObject.h"

namespace content {

/// Network B's game id and test flag, and the network order, as the game ships them.
extern const char* const kPlacementGameId;
constexpr bool kAdsTestMode = true;

/// Adds the ad object to the scene being built and returns it.
platform::GameObject& AddAdObject();

}  // namespace content
