// Collision2D: what a 2D collision hook is told about one contact. Made by
// Physics2DWorld after the step; valid during the hook only (do not store it).
#pragma once

#include "platform/core/Math.h"

namespace platform {

class Collider2D;
class Rigidbody2D;
class GameObject;

class Collision2D {
 public:
  /// The other side's collider. Never null during the hook.
  Collider2D* collider = nullptr;
  /// This side's collider.
  Collider2D* otherCollider = nullptr;
  /// The other side's body, or nullptr when it has none (a static collider).
  Rigidbody2D* rigidbody = nullptr;
  /// The other side's velocity minus this side's at first touch, m/s.
  Vec2 relativeVelocity;
  /// A world point of the contact, metres.
  Vec2 point;
  /// Unit normal pointing from this side towards the other.
  Vec2 normal;

  GameObject& gameObject() const;
};

}  // namespace platform
