// MediaSystem: the frame service of the media module. Advances animators and
// particle systems in the AfterEveryFrame phase (step 5 of the frame), in
// component-creation order. Holds raw pointers to registered components and
// drops them in OnComponentDestroyed. Main thread only.
#pragma once

#include <vector>

#include "platform/core/World.h"

namespace platform {

class Animator;
class ParticleSystem;

class MediaSystem : public Subsystem {
 public:
  static constexpr FrameSlot kFrameSlot = FrameSlot::Animation;
  void Register(Animator& animator) { animators_.push_back(&animator); }
  void Register(ParticleSystem& particles) { particleSystems_.push_back(&particles); }

  void AfterEveryFrame() override;
  void OnComponentDestroyed(Component& c) override;

 private:
  std::vector<Animator*> animators_;
  std::vector<ParticleSystem*> particleSystems_;
};

}  // namespace platform
