// LevelSelection::Page: describes a container of level buttons.
#pragma once

#include "platform/core/Component.h"

namespace LevelSelection {

/// Describes a container of level buttons; read by nothing else.
class Page : public platform::Component {
 public:
  int pageIndex = 0;
  int rowsHave = 0;
  int totalItems = 0;
  void OnCreation() override;
};

}  // namespace LevelSelection
