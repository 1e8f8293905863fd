// ParticleSystem: simple world-space particles (position, velocity, age,
// size, colour) emitted in bursts and at a rate while playing. Simulated by
// MediaSystem in the AfterEveryFrame phase while active and enabled; drawn
// by the renderer as round dots. Randomness comes from the system's own
// generator, so effects never shift the game's seeded random sequence.
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Math.h"

namespace platform {

struct ParticleBurst {
  float time = 0;  ///< seconds after Play
  int count = 30;
};

struct Particle {
  Vec3 position;                ///< world metres
  Vec3 velocity;                ///< metres per second
  float age = 0, lifetime = 1;  ///< seconds
  float size = 0.2f;            ///< diameter in metres
  Color color;
};

class ParticleSystem : public Component, public RegistryEntry {
 public:
  // Emission ------------------------------------------------------------------
  /// Seconds of one emission cycle; with `looping` the bursts repeat.
  float duration = 1;
  bool looping = false;
  bool playOnAwake = false;
  /// Particles per second while emitting (0: bursts only).
  float rateOverTime = 0;
  std::vector<ParticleBurst> bursts{{0, 30}};
  /// Particles alive at once at most; further emission is dropped.
  int maxParticles = 1000;

  // Each particle --------------------------------------------------------------
  float startLifetime = 1;  ///< seconds
  float startSpeed = 4;     ///< metres per second
  float startSize = 0.2f;   ///< metres
  Color startColor = Color::Hex(0xffd23f);
  /// Emission directions lie within this many degrees of the object's up
  /// axis: 180 emits in every direction.
  float spreadAngle = 180;
  /// Multiplies 9.81 m/s² of downward pull.
  float gravityModifier = 0;
  /// Alpha falls to 0 and size to `endSizeFactor` × start over a lifetime.
  bool fadeOut = true;
  float endSizeFactor = 0.3f;

  /// Restarts emission from time 0 (bursts again). Particles alive stay.
  void Play();
  /// Stops emitting; particles alive live out their lifetime.
  void Stop();
  /// Removes every particle alive.
  void Clear() { particles_.clear(); }
  /// Emitting, or particles still alive.
  bool isPlaying() const { return emitting_ || !particles_.empty(); }
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

  /// The count of the first burst (0 without bursts); setting it adds a
  /// burst at time 0 when there is none.
  int firstBurstCount() const { return bursts.empty() ? 0 : bursts.front().count; }
  void firstBurstCount(int count);

  /// Emits `count` particles now, whether playing or not.
  void Emit(int count);
  /// Advances by `seconds`: ages and moves particles, emits what is due.
  void Simulate(float seconds);

  void OnCreation() override;
  void OnActivation() override;
  void OnDeactivation() override;

 private:
  float Random01();

  class Renderables* renderables_ = nullptr;  // the World's, found at the first activation
  std::vector<Particle> particles_;
  bool emitting_ = false;
  float clock_ = 0;       // seconds into the current cycle
  float rateDebt_ = 0;    // fractional particles owed by rateOverTime
  size_t nextBurst_ = 0;  // first burst not yet emitted this cycle
  uint32_t rng_ = 0x9e3779b9u;
};

}  // namespace platform
