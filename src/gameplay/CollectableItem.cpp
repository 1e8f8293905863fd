// CollectableItem: in the World's list while awake. Depends on platform/core.
// Main thread.
#include "gameplay/CollectableItem.h"

void CollectableItem::OnActivation() { platform::World::Get().Service<CollectableItems>().items.Add(*this); }

void CollectableItem::OnDeactivation() { platform::World::Get().Service<CollectableItems>().items.Remove(*this); }
