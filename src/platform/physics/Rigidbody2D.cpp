// Rigidbody2D: see Rigidbody2D.h.
#include "platform/physics/Rigidbody2D.h"

#include "platform/physics/Physics2DWorld.h"
#include "platform/physics/PhysicsSystem.h"

namespace platform {

// While a body exists the simulation owns the velocity, so the stored member is read only without
// one.
Vec2 Rigidbody2D::velocity() const {
  return body_ ? Vec2{body_->GetLinearVelocity().x, body_->GetLinearVelocity().y} : velocity_;
}

void Rigidbody2D::velocity(Vec2 v) {
  // Kept even when a body exists, as the value held for a time without one.
  velocity_ = v;
  if (body_) {
    body_->SetLinearVelocity({v.x, v.y});
    // Box2D wakes a body by itself only for a non-zero velocity; this covers zero too.
    body_->SetAwake(true);
  }
}

// Box2D works in radians per second, this class in degrees.
float Rigidbody2D::angularVelocity() const { return body_ ? body_->GetAngularVelocity() * kRad2Deg : angularVelocity_; }

void Rigidbody2D::angularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  if (body_) body_->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

// Without a body the force is dropped, not stored as velocities are. The true wakes a sleeping
// body.
void Rigidbody2D::AddForce(Vec2 force) {
  if (body_) body_->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::OnActivation() { World::Get().Service<PhysicsSystem>().world2D().AddBody(*this); }
void Rigidbody2D::OnDeactivation() { World::Get().Service<PhysicsSystem>().world2D().RemoveBody(*this); }

}  // namespace platform
