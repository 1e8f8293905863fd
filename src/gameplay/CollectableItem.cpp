// CollectableItem: joins and leaves the World's list of active pick-ups.
// Main thread.
#include "gameplay/CollectableItem.h"

void CollectableItem::OnActivation() { platform::World::Get().Service<Pickups>().active.Add(*this); }

void CollectableItem::OnDeactivation() { platform::World::Get().Service<Pickups>().active.Remove(*this); }
