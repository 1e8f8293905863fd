// BattleFraming: places its object's camera on the stretch's centre line,
// pitched down, at the nearest distance (in 0.25 m steps) that holds the
// whole box. Reads the screen size from the input. Main thread only.
#include "content/BattleFraming.h"

#include <cmath>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/media/Camera.h"

namespace content {

using namespace platform;

bool BattleFraming::BoxInView() const {
  const Camera* camera = Get<Camera>();
  if (!camera) return false;
  const float tanY = std::tan(camera->fieldOfView * 0.5f * kDeg2Rad) * (1 - margin);
  const float tanX = tanY * Input::screenAspect();
  const Transform& t = transform();
  const Quat inverse = t.rotation().Inverse();
  for (int k = 0; k < 8; ++k) {
    Vec3 corner{k & 1 ? boxMax.x : boxMin.x, k & 2 ? boxMax.y : boxMin.y, k & 4 ? boxMax.z : boxMin.z};
    Vec3 v = inverse * (corner - t.position());
    if (v.z <= camera->nearClipPlane || std::fabs(v.x) > v.z * tanX || std::fabs(v.y) > v.z * tanY) return false;
  }
  return true;
}

void BattleFraming::Frame() {
  framedAspect_ = Input::screenAspect();
  // A wide window looks at the stretch from its side, cannon at the left.
  const bool wide = framedAspect_ > 1;
  transform().eulerAngles({wide ? widePitch : pitch, wide ? -90.0f : 0.0f, 0});
  const Vec3 centre = (boxMin + boxMax) * 0.5f;
  // Back along the view direction from the box's centre until it all fits.
  const Vec3 back = transform().rotation() * Vec3{0, 0, -1};
  for (float d = 5; d < 400; d += 0.25f) {
    transform().position(centre + back * d);
    if (BoxInView()) return;
  }
}

void BattleFraming::OnStart() { Frame(); }

void BattleFraming::LateEveryFrame() {
  if (std::fabs(Input::screenAspect() - framedAspect_) > 1e-3f) Frame();
}

}  // namespace content
