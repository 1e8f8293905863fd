// ComponentRegistry: the active components of one kind, kept by the engine
// module that reads them every frame (the renderer's meshes and cameras, the
// painter's scene texts, a singleton's copies), so that no reader scans the
// whole world. Components add themselves on activation and leave on
// deactivation; both are O(1). Readers get them in creation order, the order
// a whole-world search would give, re-sorted only after a change.
// A registered type also derives from RegistryEntry (its place in the list),
// so components that never register carry nothing. Main thread only.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/Component.h"

namespace platform {

template <class T>
class ComponentRegistry;

/// A component's place in the one ComponentRegistry that holds it.
class RegistryEntry {
  template <class>
  friend class ComponentRegistry;
  size_t registrySlot_ = static_cast<size_t>(-1);
};

template <class T>
class ComponentRegistry {
 public:
  void Add(T& c) {
    if (Holds(c)) return;
    c.registrySlot_ = items_.size();
    items_.push_back(&c);
    sorted_ = items_.size() < 2 || (sorted_ && items_[items_.size() - 2]->creationOrder() < c.creationOrder());
  }
  void Remove(T& c) {
    if (!Holds(c)) return;
    size_t i = c.registrySlot_;
    if (i + 1 != items_.size()) {
      items_[i] = items_.back();
      items_[i]->registrySlot_ = i;
      sorted_ = false;
    }
    items_.pop_back();
    c.registrySlot_ = static_cast<size_t>(-1);
  }
  bool Holds(const T& c) const { return c.registrySlot_ < items_.size() && items_[c.registrySlot_] == &c; }
  /// Every registered component, in creation order.
  const std::vector<T*>& InCreationOrder() {
    if (!sorted_) {
      std::sort(items_.begin(), items_.end(),
                [](const T* a, const T* b) { return a->creationOrder() < b->creationOrder(); });
      for (size_t i = 0; i < items_.size(); ++i) items_[i]->registrySlot_ = i;
      sorted_ = true;
    }
    return items_;
  }
  size_t size() const { return items_.size(); }

 private:
  std::vector<T*> items_;
  bool sorted_ = true;
};

}  // namespace platform
