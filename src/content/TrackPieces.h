// TrackPieces: the templates the level's track is laid from: patches with
// pick-up slots (money, and poor pick-ups in several shapes), junk that is
// always there (fixed, swinging or sliding), two-lane stretches whose lanes
// may vanish, and the finish patch.
#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Scene.h"

namespace content {

/// Length of every patch along +z, metres.
constexpr float kPatchLength = 11.0f;
/// Half the walkable width of the track, metres.
constexpr float kTrackHalfWidth = 4.0f;

/// The colours a level's theme gives its track.
struct TrackLook {
  platform::Color track = platform::Color::Hex(0xeeeaf6);
  platform::Color lane = platform::Color::Hex(0xe4f0ff);
  platform::Color rail = platform::Color::Hex(0xff6fb5);
};

/// The patch templates the track draws from, in the order the levels meet
/// them (one name each, "Patch_..."): from pick-ups in columns beside a clear
/// middle, through junk posts, swinging and sliding pieces and narrow lanes,
/// to patches that combine them.
std::vector<platform::Prefab> PatchTemplates(const TrackLook& look = {});
/// The finish patch: an arch, a "Finish" trigger and win particles.
platform::Prefab FinishPatchTemplate(const TrackLook& look = {});

}  // namespace content
