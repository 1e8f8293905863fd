// BallHome: a decorative 2D ball that takes a new random colour every 5
// seconds (its sprite and the start of the trail on the sprite's first
// child), has its speed brought back to `veocity` every 20 seconds with its
// direction kept, and plays its sound at every 2D collision. Its first motion
// comes from the scene. Main thread only.
#pragma once

#include "platform/core/Component.h"
#include "platform/media/AudioSource.h"

class BallHome : public platform::Component {
 public:
  /// Metres per second the ball is brought back to.
  float veocity = 5;

  void OnStart() override;
  void OnCollision2D(platform::Collision2D& collision) override;

 private:
  platform::Routine Recolour();

  platform::Ref<platform::AudioSource> audioSource;
};
