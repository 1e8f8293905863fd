// LevelBall: the decorative ball beside the level's track: the ball the
// player selected in the shop (its picture, its saved weight and bounce on
// its body), bouncing in a small glass case that keeps pace with the camera.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace content {

/// Where the case stands: metres ahead of the camera, and across and above
/// the ground on the left of the track (the battle is on the right), with
/// the ball's size. The camera's view is narrow in a portrait window and
/// wide in a landscape one, so each has its own place.
struct LevelBallPlace {
  float ahead = 16;
  float left = -5.95f, right = -4.15f;  ///< x, metres
  float bottom = 1.5f, top = 3.6f;      ///< y, metres
  float ballRadius = 0.36f;             ///< metres

  /// The place for a window of `screenSize` pixels.
  static LevelBallPlace For(platform::Vec2 screenSize);
};

/// Builds the case and its ball under a root "Ball Corner" that follows
/// `camera` along the track, placed for the current window. Returns the
/// ball's object.
platform::GameObject& BuildLevelBall(platform::GameObject& camera);
platform::GameObject& BuildLevelBall(platform::GameObject& camera, const LevelBallPlace& place);

}  // namespace content
