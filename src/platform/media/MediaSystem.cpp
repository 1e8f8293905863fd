// MediaSystem: per-frame clocks of animators and particle systems.
#include "platform/media/MediaSystem.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/media/Animator.h"
#include "platform/media/ParticleSystem.h"

namespace platform {

void MediaSystem::AfterEveryFrame() {
  float dt = Time::deltaTime();
  // Index loops: an animation event may create animators (Register appends).
  for (size_t i = 0; i < animators_.size(); ++i) {
    Animator* a = animators_[i];
    if (a && a->isActiveAndEnabled()) a->Advance(dt);
  }
  for (size_t i = 0; i < particleSystems_.size(); ++i) {
    ParticleSystem* p = particleSystems_[i];
    if (p && p->isActiveAndEnabled()) p->Simulate(dt);
  }
}

void MediaSystem::OnComponentDestroyed(Component& c) {
  std::erase(animators_, static_cast<Animator*>(dynamic_cast<Animator*>(&c)));
  std::erase(particleSystems_, static_cast<ParticleSystem*>(dynamic_cast<ParticleSystem*>(&c)));
}

}  // namespace platform
