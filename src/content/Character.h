// Character: the player's character for the level scene: seven outfits from
// rags to bling on an animated body, pick-up effects, and the trigger body
// that meets pick-ups and the finish.
#pragma once

#include "platform/core/GameObject.h"

class PlayerBehaviorController;

namespace content {

struct CharacterParts {
  platform::GameObject* root = nullptr;  // moved by the player controller
  PlayerBehaviorController* behaviour = nullptr;
};

/// Builds the character at the origin. Its behaviour still needs the HUD's
/// status bar and counter.
CharacterParts BuildCharacter();

}  // namespace content
