// FollowAlongTrack: moves its object to a fixed distance ahead of its target
// along the track (z only). Depends on platform/core transforms. Main thread.
#include "content/FollowAlongTrack.h"

namespace content {

void FollowAlongTrack::Follow() {
  if (!target) return;
  platform::Vec3 p = transform().position();
  p.z = target->transform().position().z + ahead;
  transform().position(p);
}

}  // namespace content
