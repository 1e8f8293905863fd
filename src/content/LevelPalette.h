// LevelPalette: the colours of a level's track and pick-ups, shared by the 3D
// scene and the pictures that show it, so a drawn road looks like the road.
#pragma once

#include "platform/core/Math.h"

namespace content::palette {

inline constexpr platform::Color kTrack = platform::Color::Hex(0xeeeaf6);
inline constexpr platform::Color kRail = platform::Color::Hex(0xff6fb5);
inline constexpr platform::Color kGold = platform::Color::Hex(0xffd23f);
inline constexpr platform::Color kGoldDark = platform::Color::Hex(0xd99a00);
inline constexpr platform::Color kJunk = platform::Color::Hex(0x7a1020);
inline constexpr platform::Color kJunkDark = platform::Color::Hex(0x4a0a14);

}  // namespace content::palette
