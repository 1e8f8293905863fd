// GridLayoutGroup: places the children of its element in rows of `columns`
// cells from its top-left corner, in sibling order, and (with fitHeight)
// makes its own height that of the rows, so a scroll view's content grows
// with what is added to it at run time. Children without a RectTransform are
// skipped. The layout is redone at every frame's late phase. Main thread only.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class GridLayoutGroup : public Component {
 public:
  Vec2 cellSize{200, 200};
  Vec2 spacing{20, 20};
  int columns = 4;
  /// Space between the element's edges and the cells: left and top.
  Vec2 padding{0, 0};
  bool fitHeight = true;

  /// Places the children now (also done at every late phase).
  void Arrange();
  void OnActivation() override { Arrange(); }
  void LateEveryFrame() override { Arrange(); }
};

}  // namespace platform
