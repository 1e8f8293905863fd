// Oriented: applies its element's layout for the window's shape on
// activation and whenever the shape turns between portrait and landscape
// (checked each frame, so a resized window is laid out again the next frame).
// Depends on platform/ui's Canvas. Main thread.
#include "content/Oriented.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace content {

using namespace platform;

void Oriented::OnActivation() { Check(); }

void Oriented::EveryFrame() { Check(); }

void Oriented::Check() {
  auto* rt = Get<RectTransform>();
  Canvas* canvas = rt ? rt->canvas() : nullptr;
  const int now = canvas && canvas->landscape() ? 1 : 0;
  if (now == applied_ || !apply) return;
  applied_ = now;
  apply(now == 1);
}

}  // namespace content
