// CharacterOnScreen: where the level's character stands on the screen, as the
// level camera shows it: the rectangle its body's shapes cover, in window
// pixels (origin top-left). For the UI dump, and for feedback that must keep
// clear of the character. Main thread only.
#pragma once

#include <optional>

#include "platform/ui/UiDump.h"

namespace content {

/// The character's projected rect; none outside a level, without a camera,
/// or while the character is behind it.
std::optional<platform::PixelRect> CharacterScreenRect();

}  // namespace content
