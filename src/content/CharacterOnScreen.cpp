// CharacterOnScreen: projects the corners of every shape of the character's
// body through the scene's camera. Main thread.
#include "content/CharacterOnScreen.h"

#include <algorithm>
#include <cmath>

#include "gameplay/PlayerController.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/media/Camera.h"
#include "platform/media/MeshRenderer.h"

namespace content {

using namespace platform;

std::optional<Vec2> ScreenPointOf(Vec3 world) {
  Camera* camera = Camera::main();
  const float w = static_cast<float>(Input::screenWidth()), h = static_cast<float>(Input::screenHeight());
  if (!camera || w <= 0 || h <= 0) return std::nullopt;
  const Transform& eye = camera->transform();
  // Undoing the camera's turn leaves the offset in the camera's own axes: x right, y up, z the
  // depth ahead.
  const Vec3 v = eye.rotation().Inverse() * (world - eye.position());
  if (v.z <= camera->nearClipPlane) return std::nullopt;
  // The field of view is vertical, so the height alone sets the scale for both axes. With h = 1000
  // and 60 degrees, focal is about 866: a point 1 m up at 10 m depth lands about 87 pixels above
  // the middle.
  const float focal = 0.5f * h / std::tan(camera->fieldOfView * 0.5f * kDeg2Rad);  // pixels per metre at 1 m
  return Vec2{0.5f * w + v.x * focal / v.z, 0.5f * h - v.y * focal / v.z};
}

std::optional<PixelRect> CharacterScreenRect() {
  auto* controller = FindFirst<PlayerController>();
  Camera* camera = Camera::main();
  if (!controller || !controller->playerParent || !camera) return std::nullopt;
  const float w = static_cast<float>(Input::screenWidth()), h = static_cast<float>(Input::screenHeight());
  if (w <= 0 || h <= 0) return std::nullopt;
  const Transform& eye = camera->transform();
  const Quat toCamera = eye.rotation().Inverse();
  const float focal = 0.5f * h / std::tan(camera->fieldOfView * 0.5f * kDeg2Rad);  // pixels per metre at 1 m
  // Starts inside out, so that the first corner sets all four edges.
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (MeshRenderer* mesh : controller->playerParent->GetAllInChildren<MeshRenderer>(false)) {
    const Transform& t = mesh->transform();
    // Treats each shape as a unit box about its centre: scale 2 reaches 1 m each way.
    const Vec3 half = t.lossyScale() * 0.5f;
    for (int corner = 0; corner < 8; ++corner) {
      // Each bit of the index picks one axis's side: corner 5 (binary 101) is +x, -y, +z.
      const Vec3 local{corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y, corner & 4 ? half.z : -half.z};
      const Vec3 v = toCamera * (t.position() + t.rotation() * local - eye.position());
      // One corner this close drops the whole rect, as dividing by a tiny or negative depth would
      // throw the edges far off.
      if (v.z <= camera->nearClipPlane) return std::nullopt;
      const float sx = 0.5f * w + v.x * focal / v.z, sy = 0.5f * h - v.y * focal / v.z;
      x0 = std::min(x0, sx), x1 = std::max(x1, sx), y0 = std::min(y0, sy), y1 = std::max(y1, sy);
    }
  }
  // Still inside out: no shape was found.
  if (x0 > x1) return std::nullopt;
  // Not clipped to the window, so edges may lie outside it.
  return PixelRect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace content
