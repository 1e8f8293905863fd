// CharacterOnScreen: where the camera shows a point of the world on the screen,
// and where the level's character stands there: the rectangle its body's shapes cover, in window
// pixels (origin top-left). For the UI dump, and for feedback that must keep
// clear of the character. Main thread only.
#pragma once

#include <optional>

#include "platform/ui/UiDump.h"

namespace content {

/// Where the scene's camera shows `world` (metres), in window pixels from the top-left corner; none without a
/// camera or behind it.
std::optional<platform::Vec2> ScreenPointOf(platform::Vec3 world);

/// The character's projected rect; none outside a level, without a camera,
/// or while the character is behind it.
std::optional<platform::PixelRect> CharacterScreenRect();

}  // namespace content
