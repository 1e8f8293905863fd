// CentredWhenAlone: moves its button between its place beside the partner
// and the middle, by the partner's own active flag. Main thread only.
#include "content/CentredWhenAlone.h"

#include "platform/ui/RectTransform.h"

namespace content {

void CentredWhenAlone::LateEveryFrame() {
  auto* rt = Get<platform::RectTransform>();
  if (!rt) return;
  rt->anchoredPosition.x = partner && partner->activeSelf() ? besideX : 0;
}

}  // namespace content
