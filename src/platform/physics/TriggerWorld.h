// TriggerWorld: 3D trigger detection. Owns the set of active colliders and
// bodies, the broad phase (sort and sweep along the axis of widest spread,
// kept nearly sorted between steps, with one sweep list per layer so pairs
// that the layer matrix rules out are never looked at) and the record of
// which pairs overlapped at the previous step (one flat hash set of pair
// keys made of the two sides' activation serials, so the pair tests never
// touch a collider unless its overlap is new). Detect() runs no game code;
// Dispatch() then reports each pair whose overlap began, by collider
// creation order. Part of PhysicsSystem; main thread only.
#pragma once

#include <array>
#include <cstdint>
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
  /// The object of the nearest active Rigidbody on c's object or an ancestor.
  static GameObject* BodyObjectOf(const Collider& c);
  /// A Rigidbody on `at` became active or inactive: the cached bodies of the
  /// colliders in its subtree (and only those) are stale.
  void BodiesChanged(GameObject& at);
  uint64_t NextCreationOrder() { return nextOrder_++; }

  /// Finds the pairs whose overlap begins at this step. No game code runs.
  void Detect(const LayerMasks& meet);
  /// Reports the pairs found by Detect to both sides and their bodies.
  void Dispatch();

  size_t colliderCount() const { return colliders_.size(); }
  /// Pairs overlapping at the last Detect.
  size_t overlapCount() const { return overlaps_; }

 private:
  /// What the broad phase reads of a collider, kept apart from its shape so
  /// that the passes in sweep order (which jump about the array) touch one
  /// cache line per collider.
  struct Proxy {
    Vec3 min, max;           // world AABB
    const GameObject* body;  // object of the body, or nullptr
    int32_t layer;
    uint32_t serial;
    bool trigger;
  };
  /// What the sweep reads, packed and laid out in sweep order for locality.
  struct Item {
    float lo, hi;              // on the sweep axis
    float lo1, hi1, lo2, hi2;  // on the two other axes
    const GameObject* body;    // object of the body, or nullptr
    uint32_t slot;
    uint32_t serial;  // the collider's activation serial
    int32_t layer;
    bool trigger;
  };
  struct Began {
    uint64_t orderA, orderB;  // orderA < orderB
    Ref<Collider> a, b;
    uint32_t serialA, serialB;
  };

  void BuildProxies();
  void SortAxis();
  static void InsertionSort(std::vector<std::pair<float, uint32_t>>& list);
  void Sweep(const LayerMasks& meet);
  void Test(const Item& a, const Item& b);
  const GameObject* CachedBodyOf(Collider& c);
  /// What the narrow phase reads: only for pairs whose bounds meet.
  struct Shape {
    TriggerShape shape;
    Vec3 axes[3];  // a box's local x, y and z in world space
  };
  static bool Overlaps(const Shape& a, const Shape& b);

  std::vector<Collider*> colliders_;                // active; slot_ is the index
  std::vector<Proxy> proxies_;                      // parallel to colliders_
  std::vector<Shape> shapes_;                       // parallel to colliders_
  std::vector<std::pair<float, uint32_t>> sorted_;  // (min on axis, slot)
  /// Parallel to colliders_: each one's index in sorted_ at the last step, or
  /// kUnranked for one added since. A step after colliders came and went
  /// rebuilds the order from these ranks (nearly sorted already) and merges
  /// the newcomers in, instead of sorting everything from scratch.
  std::vector<uint32_t> rankOfSlot_;
  static constexpr uint32_t kUnranked = UINT32_MAX;
  std::vector<uint32_t> byRank_;                   // scratch of SortAxis
  std::vector<std::pair<float, uint32_t>> fresh_;  // scratch of SortAxis
  std::vector<Item> items_;                        // in sorted_ order
  /// An entry of a sweep list: what the inner loop reads, 16 bytes, so the
  /// window of open items is scanned without touching items_.
  struct Open {
    float hi;        // on the sweep axis
    float lo1, hi1;  // on the first other axis
    uint32_t item;   // index into items_
  };
  std::array<std::vector<Open>, 32> open_;  // sweep lists by layer
  std::vector<uint32_t> candidates_;        // scratch of Sweep
  bool membershipChanged_ = true;
  int axis_ = 2;
  uint64_t nextOrder_ = 1;
  uint64_t bodiesVersion_ = 1;
  uint32_t nextSerial_ = 1;
  size_t overlaps_ = 0;
  std::vector<Began> began_;
  /// A set of pair keys (smaller serial << 32 | larger serial; never 0, as
  /// serials start at 1), open addressing with linear probing, at most half full.
  class PairSet {
   public:
    /// Empties the set, sized for about `expected` keys.
    void Reset(size_t expected);
    void Insert(uint64_t key);
    bool Contains(uint64_t key) const;

   private:
    size_t Home(uint64_t key) const { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_); }
    std::vector<uint64_t> slots_;
    size_t count_ = 0;
    int shift_ = 64;
  };
  // The pairs overlapping at the previous step and at this one.
  PairSet touchedBefore_, touchedNow_;
};

}  // namespace platform
