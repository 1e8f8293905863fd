// SoundEffects: the game's short sounds, synthesised in code when first
// played (AudioClip::maker) and kept in the World's AssetCache: a button tap, a tick of the spin
// wheel, a burst of coins, the win jingle, the lose sound, the decorative
// ball's impact, the level's pick-ups (money and junk) and the battle's
// moments (a gate's copies, the delete gate, two giants meeting, a hit on
// the enemy base), a coin landing on its counter and a star of the result
// filling.
#pragma once

#include <memory>

#include "platform/media/AudioClip.h"

namespace content {

enum class Effect {
  Tap,
  WheelTick,
  CoinBurst,
  WinJingle,
  LoseSound,
  BallImpact,
  MoneyPickup,
  JunkPickup,
  DeleteGate,
  GiantClash,
  BaseHit,
  CoinCount,
  StarFill,
};

/// The clip of `effect`, made once per World.
std::shared_ptr<platform::AudioClip> EffectClip(Effect effect);

/// Money picked up, `step` semitones up (0 to 6): pick-ups in quick succession climb.
std::shared_ptr<platform::AudioClip> MoneyPickupClip(int step);

/// A giant through a gate that makes `factor` giants of it (the "X" it
/// shows): the more, the higher the run ends.
std::shared_ptr<platform::AudioClip> GateClip(int factor);

/// The decorative ball's impact, pitched by its weight in kilograms: the
/// heavier, the lower and duller.
std::shared_ptr<platform::AudioClip> BallImpactClip(float weightKg);

}  // namespace content
