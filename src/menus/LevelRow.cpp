// LevelSelection::Row: counts its buttons. Main thread.
#include "menus/LevelRow.h"

#include "platform/core/GameObject.h"

namespace LevelSelection {

void Row::OnCreation() {
  rowIndex = transform().GetSiblingIndex();
  itemsHave = transform().childCount();
}

}  // namespace LevelSelection
