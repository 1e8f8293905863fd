// CollectableItem: marks a pick-up's trigger volume; `parent` is what
// disappears when the character takes it. The awake ones are listed in the
// World's CollectableItems, so that whoever looks at the track ahead (a bot)
// walks the pick-ups, not the whole world: a level of 300 has thousands of
// objects. Main thread only.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

class CollectableItem : public platform::Component, public platform::RegistryEntry {
 public:
  platform::Ref<platform::GameObject> parent;

  void OnActivation() override;
  void OnDeactivation() override;
};

/// This World's awake pick-ups, in creation order.
class CollectableItems final : public platform::Subsystem {
 public:
  static constexpr platform::FrameSlot kFrameSlot = platform::FrameSlot::Collectables;
  platform::ComponentRegistry<CollectableItem> items;
};
