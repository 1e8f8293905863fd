// CollectableItem: marks a pick-up's trigger volume; `parent` is what
// disappears when the character takes it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class CollectableItem : public platform::Component {
 public:
  platform::Ref<platform::GameObject> parent;
};
