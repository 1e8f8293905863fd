// SoundEffects: the game's short sounds, synthesised in code on first use
// and kept in the World's AssetCache: a button tap, a tick of the spin
// wheel, a burst of coins, the win jingle, the lose sound and the
// decorative ball's impact.
#pragma once

#include <memory>

#include "platform/media/AudioClip.h"

namespace content {

enum class Effect { Tap, WheelTick, CoinBurst, WinJingle, LoseSound, BallImpact };

/// The clip of `effect`, made once per World.
std::shared_ptr<platform::AudioClip> EffectClip(Effect effect);

/// The decorative ball's impact, pitched by its weight in kilograms: the
/// heavier, the lower and duller.
std::shared_ptr<platform::AudioClip> BallImpactClip(float weightKg);

}  // namespace content
