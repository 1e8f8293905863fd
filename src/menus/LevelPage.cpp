// LevelSelection::Page: counts its rows and buttons. Main thread.
#include "menus/LevelPage.h"

#include "platform/core/GameObject.h"

using platform::Transform;

namespace LevelSelection {

void Page::OnCreation() {
  Transform& t = transform();
  pageIndex = t.GetSiblingIndex();
  rowsHave = t.childCount();
  totalItems = 0;
  for (Transform* row : t.children()) totalItems += row->childCount();
}

}  // namespace LevelSelection
