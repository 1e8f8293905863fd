// LevelThemes: the looks a level of "Game" takes, ten levels each and round
// again after the last: the ground beside the track, the track and its rails,
// the sky, the scenery and the light. The light is a tint laid over
// everything the theme draws (the renderer's sun is the same for every
// level), so a dusk or a night reads as one. Main thread, inside a scene build.
#pragma once

#include <span>

#include "platform/core/Math.h"
#include "platform/core/Transform.h"

namespace content {

enum class Scenery { Trees, Towers, Seaside, Pines, Cacti, NeonCity };

struct LevelTheme {
  const char* name;
  platform::Color ground;  ///< the fields beside the track
  platform::Color track;   ///< the patches' slabs and the start pad
  platform::Color lane;    ///< the two-lane patches' slabs
  platform::Color rail;
  platform::Color sky;    ///< the camera's background
  platform::Color light;  ///< multiplies the theme's own colours
  Scenery scenery;
};

/// Every theme, in the order the levels meet them.
std::span<const LevelTheme> LevelThemes();

/// `c` under the theme's light.
platform::Color Lit(const LevelTheme& theme, platform::Color c);

/// Lays the theme's ground and scenery under `parent`, along +z from the
/// start to `reach` metres.
void BuildThemeScenery(platform::Transform& parent, const LevelTheme& theme, float reach);

}  // namespace content
