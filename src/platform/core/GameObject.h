// GameObject: a named node of a scene with a transform and components.
// Owned by the World; refer to one across frames with Ref<GameObject>.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace platform {

class Scene;
class World;

/// Demangled type name of T, computed once per type.
template <class T>
const std::string& TypeNameOf();
std::string Demangle(const char* mangled);

class GameObject final : public Object {
 public:
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void name(const std::string& n) { name_ = n; }
  const std::string& tag() const { return tag_; }
  void tag(const std::string& t) { tag_ = t; }
  bool CompareTag(const std::string& t) const { return tag_ == t; }
  /// 0-31; the physics layer matrix decides which layers meet.
  int layer() const { return layer_; }
  void layer(int l);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  /// Walks the subtree in hierarchy order; hooks fire for each component
  /// whose active-and-enabled state changes. Only recorded while building.
  void SetActive(bool value);

  /// The scene the root of this object belongs to.
  Scene* scene() const;

  /// Adds a component. While a scene or prefab is being built, only records
  /// it (hooks run when the build ends); otherwise runs its hooks at once.
  template <class T, class... A>
  T& Add(A&&... args);
  template <class T>
  T* Get() const;
  template <class T>
  T* GetInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetAllInChildren(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  bool destroyed() const { return destroyed_; }

 private:
  friend class World;
  friend class Transform;
  friend void PrefetchObject(const GameObject&);
  GameObject(World& world, std::string name);
  Component& AddComponent(std::unique_ptr<Component> c, const std::string& typeName, bool everyFrame,
                          bool lateEveryFrame);
  void OnParentChanged(Scene* previousScene);

  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool destroyed_ = false;
  Scene* scene_ = nullptr;  // meaningful on roots
  Transform transform_{*this};
  std::vector<std::unique_ptr<Component>> components_;
};

/// A hint for loops over thousands of objects scattered on the heap: starts
/// fetching what such loops read (layer, active flag, transform) some
/// iterations before they get there. Changes nothing.
inline void PrefetchObject(const GameObject& o) {
  const char* values = reinterpret_cast<const char*>(&o.transform_);
  __builtin_prefetch(&o.layer_);
  __builtin_prefetch(values);
  __builtin_prefetch(values + sizeof(Transform) - 1);
}

// ---------------------------------------------------------------------------

template <class T>
const std::string& TypeNameOf() {
  static const std::string name = Demangle(typeid(T).name());
  return name;
}

template <class T, class... A>
T& GameObject::Add(A&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "Add<T>: T must be a Component");
  // A hook counts as used when T (or a base between it and Component)
  // declares it; components without one cost nothing per frame.
  constexpr bool everyFrame = !std::is_same_v<decltype(&T::EveryFrame), void (Component::*)()>;
  constexpr bool lateEveryFrame = !std::is_same_v<decltype(&T::LateEveryFrame), void (Component::*)()>;
  auto c = std::make_unique<T>(std::forward<A>(args)...);
  T* raw = c.get();
  AddComponent(std::move(c), TypeNameOf<T>(), everyFrame, lateEveryFrame);
  return *raw;
}

template <class T>
T* GameObject::Get() const {
  for (auto& c : components_)
    if (!c->destroyed_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
T* GameObject::GetInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (auto* t = Get<T>()) return t;
  for (Transform* child : transform_.children())
    if (auto* t = child->gameObject().GetInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetAllInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy()) return out;
  for (auto& c : components_)
    if (!c->destroyed_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  for (Transform* child : transform_.children()) {
    auto more = child->gameObject().GetAllInChildren<T>(includeInactive);
    out.insert(out.end(), more.begin(), more.end());
  }
  return out;
}

template <class T>
T* Component::Get() const {
  return gameObject_->Get<T>();
}

}  // namespace platform
