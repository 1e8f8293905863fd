// GridLayoutGroup: the late-phase layout of its children's rects. Depends on
// platform/ui (RectTransform). Main thread.
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void GridLayoutGroup::Arrange() {
  auto* self = gameObject().Get<RectTransform>();
  if (!self) return;
  const int perRow = std::max(1, columns);
  int placed = 0;
  for (Transform* child : transform().children()) {
    auto* rt = child->gameObject().Get<RectTransform>();
    if (!rt) continue;
    const int row = placed / perRow, column = placed % perRow;
    rt->anchorMin = rt->anchorMax = {0, 1};
    rt->pivot = {0, 1};
    rt->sizeDelta = cellSize;
    rt->anchoredPosition = {padding.x + static_cast<float>(column) * (cellSize.x + spacing.x),
                            -padding.y - static_cast<float>(row) * (cellSize.y + spacing.y)};
    ++placed;
  }
  if (fitHeight) {
    const int rows = (placed + perRow - 1) / perRow;
    const float height =
        2 * padding.y + static_cast<float>(rows) * cellSize.y + static_cast<float>(std::max(rows - 1, 0)) * spacing.y;
    // Only the span beyond the anchors is ours to set.
    self->sizeDelta.y = height;
  }
}

}  // namespace platform
