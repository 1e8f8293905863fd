// NavAgent: one agent's step towards its destination and its heading.
// Depends on platform/core (Transform) and NavSystem. Main thread.
#include "platform/nav/NavAgent.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/nav/NavSystem.h"

namespace platform {
namespace {
Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
}  // namespace

void NavAgent::SetDestination(Vec3 p) {
  destination_ = p;
  hasPath_ = true;
}

float NavAgent::remainingDistance() const {
  return hasPath_ ? Flat(destination_ - transform().position()).Length() : 0.0f;
}

void NavAgent::Advance(float seconds) {
  velocity_ = {};
  if (!hasPath_ || isStopped || (holdWhile && holdWhile())) return;
  Transform& t = transform();
  Vec3 position = t.position();
  Vec3 toGoal = Flat(destination_ - position);
  float left = toGoal.Length() - stoppingDistance;
  if (left <= 1e-5f) {
    hasPath_ = false;  // arrived
    return;
  }
  Vec3 dir = toGoal.Normalized();
  float stepLength = std::fmin(speed * seconds, left);
  t.position(position + dir * stepLength);
  if (seconds > 0) velocity_ = dir * (stepLength / seconds);
  if (updateRotation) {
    // Walking straight keeps the heading: only a new direction costs the trigonometry.
    if (Vec3::Dot(dir, facingDir_) < 0.99999f) {
      facingDir_ = dir;
      facing_ = Quat::Euler(0, std::atan2(dir.x, dir.z) * kRad2Deg, 0);
    }
    t.rotation(facing_);
  }
  if (left - stepLength <= 1e-5f) hasPath_ = false;
}

void NavAgent::OnActivation() { World::Get().Service<NavSystem>().Add(*this); }
void NavAgent::OnDeactivation() { World::Get().Service<NavSystem>().Remove(*this); }

}  // namespace platform
