// TrackFraming: works out, from its object's camera pose, the narrowest
// vertical field that keeps the corners of the character's reach (both ends,
// feet and head, at its distance ahead) inside the view across, and sets it
// whenever the screen's shape changes. Reads the screen size from the input.
// Main thread only.
#include "content/TrackFraming.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/media/Camera.h"

namespace content {

using namespace platform;

namespace {

float Aspect() {
  const int w = Input::screenWidth(), h = Input::screenHeight();
  return w > 0 && h > 0 ? static_cast<float>(w) / static_cast<float>(h) : 1;
}

}  // namespace

float TrackFraming::FieldOfViewFor(float aspect) const {
  const Transform& t = transform();
  const Quat inverse = t.rotation().Inverse();
  const Vec3 eye = t.position();
  // The largest sideways slope (x over depth) of the corners, in the camera's own axes.
  float slope = 0;
  for (float x : {-halfWidth, halfWidth})
    for (float y : {bottom, top}) {
      const Vec3 v = inverse * (Vec3{x, y, eye.z + ahead} - eye);
      if (v.z <= 0) return maxFieldOfView;
      slope = std::max(slope, std::fabs(v.x) / v.z);
    }
  const float needed = 2 * std::atan(slope / std::max(aspect, 1e-3f)) * kRad2Deg;
  return std::clamp(needed, baseFieldOfView, maxFieldOfView);
}

void TrackFraming::Frame() {
  framedAspect_ = Aspect();
  if (Camera* camera = Get<Camera>()) camera->fieldOfView = FieldOfViewFor(framedAspect_);
}

void TrackFraming::OnStart() { Frame(); }

void TrackFraming::LateEveryFrame() {
  if (std::fabs(Aspect() - framedAspect_) > 1e-3f) Frame();
}

}  // namespace content
