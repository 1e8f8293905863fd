// TriggerWorld: the broad phase, the pair tests, the previous step's pair set
// and the ordered entry reports. Depends on platform/core (objects,
// transforms) and Rigidbody. Main thread.
#include "platform/physics/TriggerWorld.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "platform/core/GameObject.h"
#include "platform/core/Prefetch.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace platform {
namespace {

float Axis(const Vec3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

/// The columns of q's rotation matrix: where q takes the x, y and z axes.
void AxesOf(Quat q, Vec3 (&axes)[3]) {
  float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  axes[0] = {1 - 2 * (yy + zz), 2 * (xy + wz), 2 * (xz - wy)};
  axes[1] = {2 * (xy - wz), 1 - 2 * (xx + zz), 2 * (yz + wx)};
  axes[2] = {2 * (xz + wy), 2 * (yz - wx), 1 - 2 * (xx + yy)};
}

bool SphereBox(Vec3 c, float r, const TriggerShape& box, const Vec3 (&axes)[3]) {
  Vec3 d = c - box.centre;
  Vec3 local{Vec3::Dot(d, axes[0]), Vec3::Dot(d, axes[1]), Vec3::Dot(d, axes[2])};
  Vec3 h = box.halfExtents;
  Vec3 nearest{std::clamp(local.x, -h.x, h.x), std::clamp(local.y, -h.y, h.y), std::clamp(local.z, -h.z, h.z)};
  return (local - nearest).SqrLength() <= r * r;
}

/// Separating-axis test of two oriented boxes (15 axes).
bool BoxBox(const TriggerShape& a, const Vec3 (&A)[3], const TriggerShape& b, const Vec3 (&B)[3]) {
  const float ha[3] = {a.halfExtents.x, a.halfExtents.y, a.halfExtents.z};
  const float hb[3] = {b.halfExtents.x, b.halfExtents.y, b.halfExtents.z};
  constexpr float kEpsilon = 1e-6f;  // keeps near-parallel edge axes from false separations
  float R[3][3], AbsR[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      R[i][j] = Vec3::Dot(A[i], B[j]);
      AbsR[i][j] = std::abs(R[i][j]) + kEpsilon;
    }
  Vec3 d = b.centre - a.centre;
  const float t[3] = {Vec3::Dot(d, A[0]), Vec3::Dot(d, A[1]), Vec3::Dot(d, A[2])};
  for (int i = 0; i < 3; ++i)
    if (std::abs(t[i]) > ha[i] + hb[0] * AbsR[i][0] + hb[1] * AbsR[i][1] + hb[2] * AbsR[i][2]) return false;
  for (int j = 0; j < 3; ++j) {
    float tb = t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j];
    if (std::abs(tb) > hb[j] + ha[0] * AbsR[0][j] + ha[1] * AbsR[1][j] + ha[2] * AbsR[2][j]) return false;
  }
  for (int i = 0; i < 3; ++i) {
    int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      float ra = ha[i1] * AbsR[i2][j] + ha[i2] * AbsR[i1][j];
      float rb = hb[j1] * AbsR[i][j2] + hb[j2] * AbsR[i][j1];
      if (std::abs(t[i2] * R[i1][j] - t[i1] * R[i2][j]) > ra + rb) return false;
    }
  }
  return true;
}

}  // namespace

// Membership --------------------------------------------------------------------

void TriggerWorld::Add(Collider& c) {
  if (c.slot_ >= 0) return;
  // A new serial per activation: pairs recorded under an earlier one are
  // never matched again, so a collider back from inactivity reports anew.
  c.serial_ = nextSerial_++;
  c.slot_ = static_cast<int32_t>(colliders_.size());
  colliders_.push_back(&c);
  rankOfSlot_.push_back(kUnranked);
  membershipChanged_ = true;
}

void TriggerWorld::Remove(Collider& c) {
  if (c.slot_ < 0) return;
  size_t slot = static_cast<size_t>(c.slot_);
  colliders_[slot] = colliders_.back();
  colliders_[slot]->slot_ = static_cast<int32_t>(slot);
  colliders_.pop_back();
  rankOfSlot_[slot] = rankOfSlot_.back();
  rankOfSlot_.pop_back();
  c.slot_ = -1;
  membershipChanged_ = true;
}

GameObject* TriggerWorld::BodyObjectOf(const Collider& c) {
  for (const Transform* t = &c.transform(); t; t = t->parent())
    for (auto& component : t->gameObject().components())
      if (typeid(*component) == typeid(Rigidbody) && component->isActiveAndEnabled()) return &t->gameObject();
  return nullptr;
}

// Detection -------------------------------------------------------------------------

void TriggerWorld::Detect(const LayerMasks& meet) {
  began_.clear();
  std::swap(touchedBefore_, touchedNow_);
  touchedNow_.Reset(overlaps_);
  overlaps_ = 0;
  BuildProxies();
  SortAxis();
  Sweep(meet);
  membershipChanged_ = false;
}

void TriggerWorld::BuildProxies() {
  const size_t n = colliders_.size();
  proxies_.resize(n);
  shapes_.resize(n);
  // Colliders and their objects lie scattered on the heap, and with thousands
  // of them each one's first touch is a miss: fetch them a few slots ahead.
  constexpr size_t kAheadCollider = 32, kAheadObject = 16;
  for (size_t i = 0; i < n; ++i) {
    if (i + kAheadCollider < n) PrefetchBytes(colliders_[i + kAheadCollider], sizeof(BoxCollider));
    if (i + kAheadObject < n) PrefetchObject(colliders_[i + kAheadObject]->gameObject());
    Collider& c = *colliders_[i];
    Proxy& p = proxies_[i];
    Shape& shape = shapes_[i];
    shape.shape = c.WorldShape();
    const TriggerShape& world = shape.shape;
    Vec3 extent;
    if (world.kind == TriggerShape::Kind::Sphere) {
      extent = {world.radius, world.radius, world.radius};
    } else {
      AxesOf(world.rotation, shape.axes);
      const Vec3 &u = shape.axes[0], &v = shape.axes[1], &w = shape.axes[2];
      Vec3 h = world.halfExtents;
      extent = {std::abs(u.x) * h.x + std::abs(v.x) * h.y + std::abs(w.x) * h.z,
                std::abs(u.y) * h.x + std::abs(v.y) * h.y + std::abs(w.y) * h.z,
                std::abs(u.z) * h.x + std::abs(v.z) * h.y + std::abs(w.z) * h.z};
    }
    p.min = world.centre - extent;
    p.max = world.centre + extent;
    p.body = CachedBodyOf(c);
    p.layer = c.gameObject().layer();
    p.trigger = c.isTrigger;
    p.serial = c.serial_;
  }
}

void TriggerWorld::SortAxis() {
  const size_t n = proxies_.size();
  // Sweep along the axis on which the centres spread the most (the track's
  // length in a level), so that few pairs share an interval.
  int axis = axis_;
  if (n > 1) {
    // A couple of thousand colliders tell the spread as well as all of them.
    const size_t stride = 1 + n / 2048;
    double sum[3] = {0, 0, 0}, sq[3] = {0, 0, 0};
    size_t samples = 0;
    for (size_t i = 0; i < n; i += stride, ++samples) {
      const Proxy& p = proxies_[i];
      for (int a = 0; a < 3; ++a) {
        double c = 0.5 * (Axis(p.min, a) + Axis(p.max, a));
        sum[a] += c;
        sq[a] += c * c;
      }
    }
    double var[3];
    for (int a = 0; a < 3; ++a) var[a] = sq[a] - sum[a] * sum[a] / static_cast<double>(samples);
    int best = static_cast<int>(std::max_element(var, var + 3) - var);
    if (var[best] > 1.25 * var[axis_]) axis = best;  // hysteresis: no flapping between near ties
  }
  const bool axisChanged = axis != axis_;
  axis_ = axis;
  if (axisChanged || sorted_.empty()) {
    sorted_.resize(n);
    for (uint32_t i = 0; i < n; ++i) sorted_[i] = {Axis(proxies_[i].min, axis_), i};
    std::sort(sorted_.begin(), sorted_.end());
  } else {
    if (membershipChanged_) {
      // Keep those still here in their order of the last step; the newcomers
      // are sorted on their own and merged in after the insertion sort.
      byRank_.assign(sorted_.size(), kUnranked);
      fresh_.clear();
      for (uint32_t i = 0; i < n; ++i) {
        uint32_t rank = rankOfSlot_[i];
        if (rank == kUnranked)
          fresh_.emplace_back(Axis(proxies_[i].min, axis_), i);
        else
          byRank_[rank] = i;
      }
      sorted_.clear();
      for (uint32_t slot : byRank_)
        if (slot != kUnranked) sorted_.emplace_back(0.0f, slot);
    }
    for (auto& e : sorted_) e.first = Axis(proxies_[e.second].min, axis_);
    InsertionSort(sorted_);
    if (membershipChanged_ && !fresh_.empty()) {
      std::sort(fresh_.begin(), fresh_.end());
      size_t middle = sorted_.size();
      sorted_.insert(sorted_.end(), fresh_.begin(), fresh_.end());
      std::inplace_merge(sorted_.begin(), sorted_.begin() + static_cast<std::ptrdiff_t>(middle), sorted_.end());
    }
  }
  for (uint32_t k = 0; k < sorted_.size(); ++k) rankOfSlot_[sorted_[k].second] = k;
}

void TriggerWorld::InsertionSort(std::vector<std::pair<float, uint32_t>>& list) {
  // Nearly sorted after one step of motion: insertion sort is linear then.
  // Past a budget of moves (a big jump), finish with a full sort instead.
  const size_t n = list.size();
  size_t budget = 8 * n + 64;
  for (size_t i = 1; i < n; ++i) {
    auto e = list[i];
    size_t j = i;
    while (j > 0 && e < list[j - 1]) {
      list[j] = list[j - 1];
      --j;
      if (--budget == 0) break;
    }
    list[j] = e;
    if (budget == 0) {
      std::sort(list.begin(), list.end());
      return;
    }
  }
}

void TriggerWorld::Sweep(const LayerMasks& meet) {
  const int axis = axis_, axis1 = (axis_ + 1) % 3, axis2 = (axis_ + 2) % 3;
  items_.resize(sorted_.size());
  for (size_t k = 0; k < sorted_.size(); ++k) {
    uint32_t slot = sorted_[k].second;
    const Proxy& p = proxies_[slot];
    items_[k] = {Axis(p.min, axis),
                 Axis(p.max, axis),
                 Axis(p.min, axis1),
                 Axis(p.max, axis1),
                 Axis(p.min, axis2),
                 Axis(p.max, axis2),
                 p.body,
                 slot,
                 p.serial,
                 p.layer,
                 p.trigger};
  }
  for (auto& list : open_) list.clear();
  uint32_t nonEmpty = 0;
  for (uint32_t i = 0; i < items_.size(); ++i) {
    const Item& item = items_[i];
    for (uint32_t mask = meet[static_cast<size_t>(item.layer)] & nonEmpty; mask; mask &= mask - 1) {
      int layer = __builtin_ctz(mask);
      auto& list = open_[static_cast<size_t>(layer)];
      // Which of the window also meet on the first other axis is a coin toss
      // per entry: collect them without a branch, then test them.
      if (candidates_.size() < list.size()) candidates_.resize(2 * list.size());
      uint32_t* candidate = candidates_.data();
      size_t found = 0;
      for (size_t k = 0; k < list.size();) {
        const Open& other = list[k];
        if (other.hi < item.lo) {  // ends before everything still to come
          list[k] = list.back();
          list.pop_back();
          continue;
        }
        candidate[found] = other.item;
        found += static_cast<size_t>((other.lo1 <= item.hi1) & (item.lo1 <= other.hi1));
        ++k;
      }
      for (size_t k = 0; k < found; ++k) Test(item, items_[candidate[k]]);
      if (list.empty()) nonEmpty &= ~(1u << layer);
    }
    open_[static_cast<size_t>(item.layer)].push_back({item.hi, item.lo1, item.hi1, i});
    nonEmpty |= 1u << item.layer;
  }
}

void TriggerWorld::BodiesChanged(GameObject& at) {
  // Only colliders on `at` or beneath it can belong to its body. Marking just
  // those keeps a spawning or dying giant from sending every collider of the
  // world back to a search of its ancestors at the next step.
  for (Collider* c : at.GetAllInChildren<Collider>(true)) c->bodyVersion_ = 0;
}

const GameObject* TriggerWorld::CachedBodyOf(Collider& c) {
  bool valid = c.bodyVersion_ == bodiesVersion_;
  if (valid) {
    // A walk up the parents is cheap next to a search of every ancestor's components.
    size_t k = 0;
    for (const Transform* t = c.gameObject().transform().parent(); t && valid; t = t->parent(), ++k)
      valid = k < c.bodyChain_.size() && c.bodyChain_[k] == t;
    valid = valid && k == c.bodyChain_.size();
  }
  if (!valid) {
    c.body_ = BodyObjectOf(c);
    c.bodyVersion_ = bodiesVersion_;
    c.bodyChain_.clear();
    for (const Transform* t = c.gameObject().transform().parent(); t; t = t->parent()) c.bodyChain_.push_back(t);
  }
  return c.body_;
}

void TriggerWorld::Test(const Item& a, const Item& b) {
  if (!a.trigger && !b.trigger) return;
  if (a.body == b.body) return;  // neither on a body, or both on the same one
  if (a.lo1 > b.hi1 || b.lo1 > a.hi1 || a.lo2 > b.hi2 || b.lo2 > a.hi2) return;
  if (!Overlaps(shapes_[a.slot], shapes_[b.slot])) return;
  ++overlaps_;
  uint32_t lo = std::min(a.serial, b.serial), hi = std::max(a.serial, b.serial);
  uint64_t key = static_cast<uint64_t>(lo) << 32 | hi;
  touchedNow_.Insert(key);
  if (touchedBefore_.Contains(key)) return;
  // Only a new overlap reads the colliders themselves.
  Collider* ca = colliders_[a.slot];
  Collider* cb = colliders_[b.slot];
  if (ca->order_ > cb->order_) std::swap(ca, cb);
  began_.push_back({ca->order_, cb->order_, Ref<Collider>(ca), Ref<Collider>(cb), ca->serial_, cb->serial_});
}

bool TriggerWorld::Overlaps(const Shape& pa, const Shape& pb) {
  using K = TriggerShape::Kind;
  const TriggerShape &a = pa.shape, &b = pb.shape;
  if (a.kind == K::Sphere && b.kind == K::Sphere) {
    float r = a.radius + b.radius;
    return (a.centre - b.centre).SqrLength() <= r * r;
  }
  if (a.kind == K::Sphere) return SphereBox(a.centre, a.radius, b, pb.axes);
  if (b.kind == K::Sphere) return SphereBox(b.centre, b.radius, a, pa.axes);
  return BoxBox(a, pa.axes, b, pb.axes);
}

// Pair records --------------------------------------------------------------------

void TriggerWorld::PairSet::Reset(size_t expected) {
  size_t capacity = 64;
  int bits = 6;
  while (capacity < 4 * expected) capacity *= 2, ++bits;
  if (slots_.size() != capacity)
    slots_.assign(capacity, 0);
  else if (count_ > 0)
    std::fill(slots_.begin(), slots_.end(), 0);
  shift_ = 64 - bits;
  count_ = 0;
}

void TriggerWorld::PairSet::Insert(uint64_t key) {
  if (2 * (count_ + 1) > slots_.size()) {  // more pairs than the last step: grow
    std::vector<uint64_t> old = std::move(slots_);
    slots_.clear();
    Reset(old.size());
    for (uint64_t k : old)
      if (k) Insert(k);
  }
  const size_t mask = slots_.size() - 1;
  for (size_t i = Home(key);; i = (i + 1) & mask) {
    if (slots_[i] == key) return;
    if (slots_[i] == 0) {
      slots_[i] = key;
      ++count_;
      return;
    }
  }
}

bool TriggerWorld::PairSet::Contains(uint64_t key) const {
  if (slots_.empty()) return false;
  const size_t mask = slots_.size() - 1;
  for (size_t i = Home(key);; i = (i + 1) & mask) {
    if (slots_[i] == key) return true;
    if (slots_[i] == 0) return false;
  }
}

// Reports ------------------------------------------------------------------------------

void TriggerWorld::Dispatch() {
  if (began_.empty()) return;
  std::vector<Began> list = std::move(began_);
  began_.clear();
  std::sort(list.begin(), list.end(), [](const Began& x, const Began& y) {
    return x.orderA != y.orderA ? x.orderA < y.orderA : x.orderB < y.orderB;
  });

  auto deliver = [](GameObject& target, Collider& other) {
    // A snapshot: hooks may add or destroy components of the same object.
    std::vector<Ref<Component>> receivers;
    receivers.reserve(target.components().size());
    for (auto& c : target.components()) receivers.emplace_back(c.get());
    for (auto& ref : receivers) {
      Component* c = ref.get();
      if (!c || !target.activeInHierarchy()) continue;
      World::Get().Guarded(c, "OnTriggerEntry", [c, &other] { c->OnTriggerEntry(other); });
    }
  };

  for (const Began& pair : list) {
    Collider* a = pair.a.get();
    Collider* b = pair.b.get();
    // Stale: a hook earlier in this dispatch deactivated or destroyed a side
    // (a side reactivated since is a new partner and reports on its own).
    if (!a || !b || !a->isActiveAndEnabled() || !b->isActiveAndEnabled() || a->serial_ != pair.serialA ||
        b->serial_ != pair.serialB)
      continue;
    GameObject* bodyA = BodyObjectOf(*a);
    GameObject* bodyB = BodyObjectOf(*b);
    deliver(a->gameObject(), *b);
    if (bodyA && bodyA != &a->gameObject()) deliver(*bodyA, *b);
    deliver(b->gameObject(), *a);
    if (bodyB && bodyB != &b->gameObject()) deliver(*bodyB, *a);
  }
}

}  // namespace platform
