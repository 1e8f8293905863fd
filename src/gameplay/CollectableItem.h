// CollectableItem: marks a pick-up's trigger volume; `parent` is what
// disappears when the character takes it. The active ones are listed in the
// World's Pickups, so that a reader of every pick-up (a bot) scans no world.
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

/// The pick-ups active in a World, in creation order.
struct Pickups final : platform::Subsystem {
  static constexpr platform::FrameSlot kFrameSlot = platform::FrameSlot::State;
  platform::ComponentRegistry<CollectableItem> active;
};
