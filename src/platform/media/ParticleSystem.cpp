// ParticleSystem: emission, ageing and motion of simple particles.
#include "platform/media/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/media/MediaSystem.h"
#include "platform/media/Renderables.h"

namespace platform {

void ParticleSystem::OnCreation() {
  // Distinct systems get distinct but repeatable sequences.
  rng_ ^= handle().index * 0x85ebca6bu;
  World::Get().Service<MediaSystem>().Register(*this);
}

void ParticleSystem::OnActivation() {
  if (!renderables_) renderables_ = &Renderables::Of();
  renderables_->particles.Add(*this);
  if (playOnAwake) Play();
}

void ParticleSystem::OnDeactivation() {
  if (renderables_) renderables_->particles.Remove(*this);
}

void ParticleSystem::Play() {
  emitting_ = true;
  clock_ = 0;
  rateDebt_ = 0;
  nextBurst_ = 0;
  // nextBurst_ walks the list once per cycle and stops at the first burst not yet due, so times
  // must ascend; bursts with equal times keep their order.
  std::stable_sort(bursts.begin(), bursts.end(), [](auto& a, auto& b) { return a.time < b.time; });
  // Bursts at time 0 come out at once, so a Play in a pick-up handler shows
  // its burst in the same frame's picture.
  while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= 0) Emit(bursts[nextBurst_++].count);
}

void ParticleSystem::Stop() { emitting_ = false; }

void ParticleSystem::firstBurstCount(int count) {
  if (bursts.empty())
    bursts.push_back({0, count});
  else
    bursts.front().count = count;
}

float ParticleSystem::Random01() {
  // xorshift32: small, fast, and private to this system.
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // The top 24 bits fit a float exactly, so the result runs from 0 to just under 1.
  return (rng_ >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::Emit(int count) {
  if (count <= 0) return;
  Transform& t = transform();
  Vec3 origin = t.position();
  Quat rotation = t.rotation();
  // The cone is sampled by its cosine: 180 degrees gives -1, so cy spans the whole sphere, while 0
  // gives 1 and pins every direction to local up.
  float cosMax = std::cos(std::clamp(spreadAngle, 0.0f, 180.0f) * kDeg2Rad);
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    // Uniform direction within the cone around local up.
    float cy = 1 - Random01() * (1 - cosMax);
    // Rounding could push the difference slightly below 0, which would make the root NaN.
    float sy = std::sqrt(std::max(0.0f, 1 - cy * cy));
    float phi = Random01() * 2 * kPi;
    Vec3 dir = rotation * Vec3{sy * std::cos(phi), cy, sy * std::sin(phi)};
    Particle p;
    p.position = origin;
    p.velocity = dir * startSpeed;
    p.lifetime = std::max(startLifetime, 1e-3f);
    p.size = startSize;
    p.color = startColor;
    particles_.push_back(p);
  }
}

void ParticleSystem::Simulate(float seconds) {
  if (seconds <= 0) return;
  Vec3 gravity{0, -9.81f * gravityModifier, 0};
  for (auto& p : particles_) {
    p.age += seconds;
    p.velocity += gravity * seconds;
    p.position += p.velocity * seconds;
  }
  // Removing the dead before emitting frees their places under maxParticles, and particles emitted
  // below start at age 0, untouched by this step.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (!emitting_) return;
  clock_ += seconds;
  rateDebt_ += rateOverTime * seconds;
  // Only whole particles come out and the fraction carries over: 5 a second over 0.25 s owes 1.25,
  // so one is emitted and 0.25 stays.
  int owed = static_cast<int>(rateDebt_);
  rateDebt_ -= owed;
  Emit(owed);
  // One pass per cycle crossed: with looping, a duration of 1 and the clock at 2.5, two passes
  // wrap and the third stops at 0.5. The guard bounds the work when a step spans very many short
  // cycles.
  for (int guard = 0; guard < 100; ++guard) {
    while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= clock_) Emit(bursts[nextBurst_++].count);
    if (clock_ < duration) break;
    if (!looping || duration <= 0) {
      emitting_ = false;
      break;
    }
    clock_ -= duration;
    nextBurst_ = 0;
  }
}

}  // namespace platform
