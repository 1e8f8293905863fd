// BallHome: the recolouring routine, the speed restore (and the relaunch of
// a ball at rest) and the impact sound. Depends on platform's 2D physics,
// sprites, trails and audio. Main thread only.
#include "gameplay/battle/BallHome.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/media/SpriteRenderer.h"
#include "platform/media/TrailRenderer.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"

using platform::Color;
using platform::Vec2;

void BallHome::OnStart() { StartRoutine("Recolour", Recolour()); }

platform::Routine BallHome::Recolour() {
  audioSource = Get<platform::AudioSource>();
  platform::Ref<platform::Rigidbody2D> body = Get<platform::Rigidbody2D>();
  platform::Ref<platform::SpriteRenderer> sprite = Get<platform::SpriteRenderer>();
  int wakeUps = 0;
  while (true) {
    const float r = NextShare(), g = NextShare(), b = NextShare();
    Color c(r, g, b, 1);
    if (sprite) {
      const float t = std::clamp(tint, 0.0f, 1.0f);
      sprite->color = t >= 1 ? c : Color(1 + (c.r - 1) * t, 1 + (c.g - 1) * t, 1 + (c.b - 1) * t, 1);
      platform::Transform& st = sprite->transform();
      if (st.childCount() > 0)
        if (auto* trail = st.GetChild(0).gameObject().Get<platform::TrailRenderer>()) trail->startColor = c;
    }
    co_await platform::WaitSeconds(5);
    const bool resting = body && body->velocity().Length() < kRestShare * veocity;
    if (++wakeUps == 4) {
      // Bounces lose speed; every 20 s it is restored, the direction kept.
      Restore();
      wakeUps = 0;
    } else if (resting) {
      Restore();
    }
  }
}

float BallHome::NextShare() {
  colourState_ ^= colourState_ << 13;
  colourState_ ^= colourState_ >> 17;
  colourState_ ^= colourState_ << 5;
  return static_cast<float>(1 + colourState_ % 255) / 255.0f;
}

void BallHome::Restore() {
  auto* body = Get<platform::Rigidbody2D>();
  if (!body) return;
  Vec2 v = body->velocity();
  float speed = v.Length();
  if (speed > 1e-4f) {
    body->velocity(v / speed * veocity);
    return;
  }
  // At rest: off again, away from the last surface and a little to one side
  // of it, so that it does not shuttle along one line.
  constexpr float kTurn = 0.6f;  // radians
  const float c = std::cos(kTurn), s = std::sin(kTurn);
  Vec2 d{awayFromLastHit_.x * c - awayFromLastHit_.y * s, awayFromLastHit_.x * s + awayFromLastHit_.y * c};
  body->velocity(d * veocity);
}

void BallHome::OnCollision2D(platform::Collision2D& collision) {
  if (collision.normal.Length() > 0.5f) awayFromLastHit_ = collision.normal * -1.0f;
  if (audioSource) audioSource->Play();
}
