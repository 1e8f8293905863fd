// TriggerWorld: 3D trigger detection. Owns the set of active colliders and
// bodies, the broad phase (sort and sweep along the axis of widest spread,
// kept nearly sorted between steps, with one sweep list per layer so pairs
// that the layer matrix rules out are never looked at) and the record of
// which pairs overlapped at the previous step. Detect() runs no game code;
// Dispatch() then reports each pair whose overlap began, by collider
// creation order. Part of PhysicsSystem; main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Object.h"
#include "platform/physics/Collider.h"

namespace platform {

class GameObject;
class Rigidbody;

class TriggerWorld {
 public:
  using LayerMasks = std::array<uint32_t, 32>;  // bit b of [a]: layers a and b meet

  void Add(Collider& c);
  void Remove(Collider& c);
  void AddBody(Rigidbody& body);
  void RemoveBody(Rigidbody& body);
  uint64_t NextCreationOrder() { return nextOrder_++; }

  /// Finds the pairs whose overlap begins at this step. No game code runs.
  void Detect(const LayerMasks& meet);
  /// Reports the pairs found by Detect to both sides and their bodies.
  void Dispatch();

  size_t colliderCount() const { return colliders_.size(); }
  /// Pairs overlapping at the last Detect.
  size_t overlapCount() const { return overlaps_; }

 private:
  struct Proxy {
    Vec3 min, max;  // world AABB
    TriggerShape shape;
    const GameObject* body = nullptr;  // object of the body, or nullptr
    uint32_t serial = 0;
    int layer = 0;
    bool trigger = false;
  };
  struct Began {
    uint64_t orderA, orderB;  // orderA < orderB
    Ref<Collider> a, b;
    uint32_t serialA, serialB;
  };
  /// Open-addressed map from a pair of serials to the step it was last seen.
  class PairTable {
   public:
    /// Marks the pair seen at `step`; true when it was not seen at step - 1.
    bool Touch(uint64_t key, uint32_t step);

   private:
    void Rehash(uint32_t step, size_t capacity);
    std::vector<uint64_t> keys_;  // 0 = empty
    std::vector<uint32_t> seen_;
    size_t used_ = 0;
  };

  void BuildProxies();
  void SortAxis();
  void Sweep(const LayerMasks& meet);
  void Test(uint32_t i, uint32_t j);
  static bool Overlaps(const TriggerShape& a, const TriggerShape& b);

  std::vector<Collider*> colliders_;  // active; slot_ is the index
  std::unordered_map<const GameObject*, int> bodies_;  // object -> active Rigidbody count
  std::vector<Proxy> proxies_;        // parallel to colliders_
  std::vector<std::pair<float, uint32_t>> sorted_;  // (min on axis, slot)
  std::array<std::vector<uint32_t>, 32> open_;      // sweep lists by layer
  bool membershipChanged_ = true;
  int axis_ = 2;
  uint64_t nextOrder_ = 1;
  uint32_t nextSerial_ = 1;
  uint32_t step_ = 1;
  size_t overlaps_ = 0;
  PairTable pairs_;
  std::vector<Began> began_;
};

}  // namespace platform
