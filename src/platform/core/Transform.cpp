// Transform: parenting, sibling order, path lookup and the world values
// derived from the parent chain. Main thread.
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/Error.h"
#include "platform/core/GameObject.h"

namespace platform {

// World values are read before the move and written back after it, because the getters follow
// parent_. The transform joins at the end of the new parent's children; a null parent makes it a
// root.
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // IsChildOf counts the starting transform and its ancestors, so this catches a descendant as the
  // new parent. Such a loop would leave root() and the world getters walking parents for ever.
  BL_ASSERT(parent != this && (!parent || !parent->IsChildOf(*this)), "a transform cannot become its own descendant");
  BL_ASSERT(!parent || !parent->gameObject().destroyed(), "SetParent under a destroyed object");
  Vec3 p = position();
  Quat r = rotation();
  Vec3 s = lossyScale();
  // Read before the move, so that OnParentChanged is told which scene the object came from.
  Scene* previousScene = owner_->scene();
  DetachFromParent();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    position(p);
    rotation(r);
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::one();
    // World scale has no setter, so the local one is solved here: world 6 under a parent of 2
    // stores 3. Where the parent's axis is 0 the division is skipped and the world value is
    // stored.
    localScale_ = {ps.x != 0 ? s.x / ps.x : s.x, ps.y != 0 ? s.y / ps.y : s.y, ps.z != 0 ? s.z / ps.z : s.z};
  }
  owner_->OnParentChanged(previousScene);
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

Transform& Transform::GetChild(int index) const {
  BL_ASSERT(index >= 0 && index < childCount(), "child index out of range");
  return *children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

// Taken out first, so the index counts among the other siblings: A of A, B, C moved to 2 gives B,
// C, A. An index out of range goes to the nearest end.
void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

// Each pass matches one name among direct children. The first match wins, with no return to a
// later sibling of the same name. An empty path looks for a child with an empty name, not for this
// transform.
Transform* Transform::Find(const std::string& path) const {
  const Transform* at = this;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    std::string name = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
    Transform* next = nullptr;
    for (Transform* c : at->children_)
      if (c->gameObject().name() == name) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    at = next;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return const_cast<Transform*>(at);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

// Multiplies from this transform upwards. Floats can round differently in another order, so
// PoseUnder calls this rather than multiplying parent.scale by the local scale.
Vec3 Transform::ParentedScale() const {
  Vec3 s = localScale_;
  for (const Transform* p = parent_; p; p = p->parent_) s = Vec3::Scale(s, p->localScale_);
  return s;
}

Quat Transform::ParentedRotation() const { return parent_->rotation() * localRotation_; }

void Transform::SetParentedRotation(Quat q) { localRotation_ = parent_->rotation().Inverse() * q; }

Transform::Pose Transform::WorldPose() const {
  if (!parent_) return {localPosition_, localRotation_, localScale_};
  return PoseUnder(parent_->WorldPose());
}

Transform::Pose Transform::PoseUnder(const Pose& parent) const {
  // The same operations, in the same order, as ParentedPosition, ParentedRotation and ParentedScale, so that the
  // values are the same to the bit.
  return {parent.position + parent.rotation * Vec3::Scale(parent.scale, localPosition_),
          parent.rotation * localRotation_, ParentedScale()};
}

Vec3 Transform::TransformPoint(Vec3 local) const { return position() + rotation() * Vec3::Scale(lossyScale(), local); }

// Undoes the steps of TransformPoint in reverse: with position 1, scale 2 and no rotation, local 3
// maps to 7, and (7 - 1) / 2 is 3 again. An axis scaled to 0 cannot be undone and gives 0.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  Vec3 d = rotation().Inverse() * (world - position());
  Vec3 s = lossyScale();
  return {s.x != 0 ? d.x / s.x : 0, s.y != 0 ? d.y / s.y : 0, s.z != 0 ? d.z / s.z : 0};
}

Vec3 Transform::ParentedPosition() const { return parent_->TransformPoint(localPosition_); }

void Transform::SetParentedPosition(Vec3 p) { localPosition_ = parent_->InverseTransformPoint(p); }

}  // namespace platform
