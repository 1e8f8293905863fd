// LevelSelection::Row: describes a row of a container of level buttons.
#pragma once

#include "platform/core/Component.h"

namespace LevelSelection {

/// Describes a row of a container; read by nothing else.
class Row : public platform::Component {
 public:
  int rowIndex = 0;
  int itemsHave = 0;
  void OnCreation() override;
};

}  // namespace LevelSelection
