// Transform: an object's place in the hierarchy and in the world. Owned by
// its GameObject; world values are derived from the parent chain on demand.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }

  // Hierarchy ---------------------------------------------------------------
  Transform* parent() const { return parent_; }
  /// Re-parents; keeps the world position, rotation and scale when
  /// `worldPositionStays`, else keeps the local values.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform& GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  Transform& root();
  /// The descendant at a '/'-separated path of child names, or nullptr.
  Transform* Find(const std::string& path) const;
  bool IsChildOf(const Transform& ancestor) const;

  // Local values --------------------------------------------------------------
  Vec3 localPosition() const { return localPosition_; }
  void localPosition(Vec3 p) { localPosition_ = p; }
  Quat localRotation() const { return localRotation_; }
  void localRotation(Quat q) { localRotation_ = q; }
  Vec3 localScale() const { return localScale_; }
  void localScale(Vec3 s) { localScale_ = s; }
  void localEulerAngles(Vec3 degrees) { localRotation_ = Quat::Euler(degrees); }

  // World values (metres, degrees) ------------------------------------------
  // A root's world values are its local ones; only a child walks its parents.
  Vec3 position() const { return parent_ ? ParentedPosition() : localPosition_; }
  void position(Vec3 p) {
    if (parent_)
      SetParentedPosition(p);
    else
      localPosition_ = p;
  }
  Quat rotation() const { return parent_ ? ParentedRotation() : localRotation_; }
  void rotation(Quat q) {
    if (parent_)
      SetParentedRotation(q);
    else
      localRotation_ = q;
  }
  void eulerAngles(Vec3 degrees) { rotation(Quat::Euler(degrees)); }
  /// The world rotation as Euler degrees (see Quat::ToEulerAngles).
  Vec3 eulerAngles() const { return rotation().ToEulerAngles(); }
  /// World scale as the product of local scales (no skew).
  Vec3 lossyScale() const { return parent_ ? ParentedScale() : localScale_; }

  Vec3 forward() const { return rotation() * Vec3{0, 0, 1}; }
  Vec3 right() const { return rotation() * Vec3{1, 0, 0}; }
  Vec3 up() const { return rotation() * Vec3{0, 1, 0}; }

  /// The world position, rotation and lossy scale together, the same values
  /// as position(), rotation() and lossyScale(), from one walk up the parents
  /// (each of those walks them on its own, and position() walks them again
  /// for every parent).
  struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };
  Pose WorldPose() const;
  /// This child's world pose, given its parent's (as WorldPose gives it): for
  /// callers that keep the poses of parents shared by many children.
  Pose PoseUnder(const Pose& parent) const;

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  void Translate(Vec3 worldDelta) { position(position() + worldDelta); }

 private:
  friend class GameObject;
  friend class World;
  void DetachFromParent();
  Vec3 ParentedPosition() const;
  void SetParentedPosition(Vec3 p);
  Quat ParentedRotation() const;
  void SetParentedRotation(Quat q);
  Vec3 ParentedScale() const;

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{};
  Quat localRotation_{};
  Vec3 localScale_{1, 1, 1};
};

}  // namespace platform
