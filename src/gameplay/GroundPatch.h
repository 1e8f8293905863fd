// GroundPatch: a copied track patch. On activation it shows a random number
// of its pick-up slots, one flip attempt per frame so the work is spread out.
#pragma once

#include <vector>

#include "gameplay/Item.h"
#include "platform/core/Component.h"

class GroundPatch : public platform::Component {
 public:
  /// The patch's pick-up slots, filled in the template.
  std::vector<platform::Ref<Item>> allItems;

  void OnActivation() override;
  /// Leaves exactly `rand` slots active (all of them when rand exceeds the count).
  platform::Routine PlaceItems(int rand);
};
