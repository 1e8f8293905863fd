// NavAgent: walks its object straight to a destination on the ground plane
// (the levels are open planes, so there is no path finding) at `speed`,
// stopping `stoppingDistance` short of it, and turns it to face its way.
// Moved by NavSystem after EveryFrame, each frame while active. Metres,
// seconds. Main thread only.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class NavAgent : public Component {
 public:
  /// Metres per second.
  float speed = 3.5f;
  /// Metres from the destination, on the ground plane, at which it stops.
  float stoppingDistance = 0;
  /// Turn the object to face the way it walks (about y only).
  bool updateRotation = true;
  /// A stopped agent keeps its destination but does not move.
  bool isStopped = false;
  /// Asked before each step when set: while it answers true the agent stands
  /// as if stopped (a level's giants while the run waits for its player).
  /// One shared question instead of every owner setting isStopped each frame.
  bool (*holdWhile)() = nullptr;

  /// Starts walking to p (its y is ignored: the walk stays on the ground plane).
  void SetDestination(Vec3 p);
  Vec3 destination() const { return destination_; }
  /// True from SetDestination until arrival or ResetPath.
  bool hasPath() const { return hasPath_; }
  void ResetPath() { hasPath_ = false; }
  /// Ground-plane distance left to the destination, metres (0 without a path).
  float remainingDistance() const;
  /// The last frame's motion, m/s.
  Vec3 velocity() const { return velocity_; }

  void OnActivation() final;
  void OnDeactivation() final;

 private:
  friend class NavSystem;
  int navIndex_ = -1;  // place in NavSystem's list while active
  Vec3 facingDir_{};   // the direction `facing_` was computed for
  Quat facing_{};
  /// Moves by one frame of `seconds`.
  void Advance(float seconds);

  Vec3 destination_{};
  Vec3 velocity_{};
  bool hasPath_ = false;
};

}  // namespace platform
