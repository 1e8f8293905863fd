// BallHome: the colour and speed routines and the collision sound.
// Depends on platform/physics (2D body) and platform/media. Main thread.
#include "gameplay/battle/BallHome.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/media/SpriteRenderer.h"
#include "platform/media/TrailRenderer.h"
#include "platform/physics/Rigidbody2D.h"

using platform::Color;

void BallHome::OnStart() { StartRoutine("Recolour", Recolour()); }

platform::Routine BallHome::Recolour() {
  audioSource = Get<platform::AudioSource>();
  platform::Ref<platform::Rigidbody2D> body = Get<platform::Rigidbody2D>();
  platform::Ref<platform::SpriteRenderer> sprite = Get<platform::SpriteRenderer>();
  int wakeUps = 0;
  while (true) {
    Color c(platform::Random::Range(1.0f, 255.0f) / 255.0f, platform::Random::Range(1.0f, 255.0f) / 255.0f,
            platform::Random::Range(1.0f, 255.0f) / 255.0f, 1);
    if (sprite) {
      sprite->color = c;
      platform::Transform& st = sprite->transform();
      if (st.childCount() > 0)
        if (auto* trail = st.GetChild(0).gameObject().Get<platform::TrailRenderer>()) trail->startColor = c;
    }
    co_await platform::WaitSeconds(5);
    if (++wakeUps == 4) {
      // Bounces lose speed; every 20 s it is restored, the direction kept.
      if (body) {
        platform::Vec2 v = body->velocity();
        float speed = v.Length();
        if (speed > 1e-6f) body->velocity(v / speed * veocity);
      }
      wakeUps = 0;
    }
  }
}

void BallHome::OnCollision2D(platform::Collision2D&) {
  if (audioSource) audioSource->Play();
}
