// Character: the player's character for the level scene: seven outfits from
// rags to bling on an animated body, pick-up effects, and the trigger body
// that meets pick-ups and the finish.
#pragma once

#include "gameplay/welthStatus.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

class PlayerBehaviorController;

namespace content {

struct CharacterParts {
  platform::GameObject* root = nullptr;  // moved by the player controller
  PlayerBehaviorController* behaviour = nullptr;
};

/// The colours of the outfit worn in each status, shared by the 3D character
/// and the pictures of it drawn in code. Bare feet show as skin-coloured shoes.
struct OutfitColors {
  platform::Color shirt, sleeves, legs, shoes;
};
OutfitColors OutfitLook(welthStatus status);
inline constexpr platform::Color kCharacterSkin = platform::Color::Hex(0xf2c29b);
inline constexpr platform::Color kCharacterHair = platform::Color::Hex(0x3b2414);

/// Builds the character at the origin. Its behaviour still needs the HUD's
/// status bar and counter.
CharacterParts BuildCharacter();

}  // namespace content
