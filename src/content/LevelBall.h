// LevelBall: the decorative ball beside the level's track: the ball the
// player selected in the shop (its picture, its saved weight and bounce on
// its body), bouncing in a small glass case that keeps pace with the camera.
#pragma once

#include "platform/core/GameObject.h"

namespace content {

/// Metres the case stands ahead of the camera, and where it stands across
/// and above the ground: on the left of the track (the battle is on the right).
struct LevelBallPlace {
  float ahead = 16;
  float left = -5.95f, right = -4.15f;  ///< x, metres
  float bottom = 1.5f, top = 3.6f;      ///< y, metres
};

/// Builds the case and its ball under a root "Ball Corner" that follows
/// `camera` along the track. Returns the ball's object.
platform::GameObject& BuildLevelBall(platform::GameObject& camera, const LevelBallPlace& place = {});

}  // namespace content
