// TrackPieces: the templates the level's track is laid from: patches with
// pick-up slots (money, and poor pick-ups in several shapes), a two-lane
// stretch, a patch with a swinging hazard, and the finish patch.
#pragma once

#include <vector>

#include "platform/core/Scene.h"

namespace content {

/// Length of every patch along +z, metres.
constexpr float kPatchLength = 11.0f;
/// Half the walkable width of the track, metres.
constexpr float kTrackHalfWidth = 4.0f;

/// The patch templates the track draws from: the grid, the rows and the two
/// lanes keep their pick-ups in columns; the zigzag crosses the track and the
/// swinger's junk sweeps across it.
std::vector<platform::Prefab> PatchTemplates();
/// The finish patch: an arch, a "Finish" trigger and win particles.
platform::Prefab FinishPatchTemplate();

}  // namespace content
