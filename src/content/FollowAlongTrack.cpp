// FollowAlongTrack: see FollowAlongTrack.h.
#include "content/FollowAlongTrack.h"

namespace content {

void FollowAlongTrack::Follow() {
  if (!target) return;
  platform::Vec3 p = transform().position();
  p.z = target->transform().position().z + ahead;
  transform().position(p);
}

}  // namespace content
