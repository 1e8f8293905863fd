// BallHome: a decorative 2D ball that takes a new random colour every 5
// seconds (its sprite and the start of the trail on the sprite's first
// child), has its speed brought back to `veocity` every 20 seconds with its
// direction kept, and plays its sound at every 2D collision. Its first motion
// comes from the scene. A ball that has all but stopped (a low bounce) is
// brought back to speed at its next 5-second wake-up already; one at rest (a
// bounce of 0 stops it dead against a wall, leaving no direction to keep) is
// sent off away from what it last hit. The colours come from a generator of
// its own: a decoration never shifts the game's seeded random sequence, so a
// level with a seed plays the same with the ball as without it.
// Main thread only.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/media/AudioSource.h"

class BallHome : public platform::Component {
 public:
  /// Metres per second the ball is brought back to.
  float veocity = 5;
  /// How much of each new colour the sprite takes, 0..1: 1 gives it the
  /// colour itself; less mixes the colour with white, a lighter tint that
  /// leaves a picture on the sprite recognisable. The trail always takes the
  /// colour itself.
  float tint = 1;
  /// Below this share of `veocity` the ball counts as at rest.
  static constexpr float kRestShare = 0.05f;

  void OnStart() override;
  void OnCollision2D(platform::Collision2D& collision) override;

 private:
  platform::Routine Recolour();
  /// A random share from 1/255 to 1, in steps of 1/255.
  float NextShare();
  /// Sets the body moving at `veocity`: along its motion when it has any,
  /// else away from the last thing it hit.
  void Restore();

  platform::Ref<platform::AudioSource> audioSource;
  platform::Vec2 awayFromLastHit_{0.6f, 0.8f};  // unit; a diagonal until the first hit
  uint32_t colourState_ = 0x2545f491u;          // xorshift32, never 0
};
