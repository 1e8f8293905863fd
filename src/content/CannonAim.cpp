// CannonAim: see CannonAim.h. Runs late in the frame, after the walk has
// moved the character. Main thread.
#include "content/CannonAim.h"

#include <algorithm>

namespace content {

void CannonAim::LateEveryFrame() {
  if (!character || trackHalfWidth <= 0) return;
  const float across = std::clamp(character->transform().position().x / trackHalfWidth, -1.0f, 1.0f);
  platform::Vec3 at = transform().localPosition();
  at.x = across * sweep;
  transform().localPosition(at);
}

}  // namespace content
