// EffectLoop: the loop rule the motion effects share. An unset loop, or any
// other than once or ping-pong, restarts after every pass, without end; an
// unset ease is linear (the effects' field default).
#pragma once

#include <optional>

#include "platform/tween/Tween.h"

namespace effects {

/// Once and ping-pong as chosen; anything else restarts.
inline platform::LoopType LoopOf(std::optional<platform::LoopType> chosen) {
  if (chosen == platform::LoopType::Once || chosen == platform::LoopType::PingPong) return *chosen;
  return platform::LoopType::Restart;
}

/// Loop kinds other than once set endless passes.
inline platform::TweenHandle& Looped(platform::TweenHandle& h, platform::LoopType loop) {
  if (loop != platform::LoopType::Once) h.SetLoop(loop);
  return h;
}

}  // namespace effects
