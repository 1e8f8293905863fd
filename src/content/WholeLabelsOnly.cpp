// WholeLabelsOnly: projects each label's extent (its plate's where it has
// one) with the scene camera's field of view and the screen's shape, and
// fades the label and its plate out (alpha 0) while any of it lies outside
// the screen or under a cover; turns each plate to the camera behind its
// label. Main thread only.
#include "content/WholeLabelsOnly.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/media/Camera.h"
#include "platform/ui/Canvas.h"

namespace content {

using namespace platform;

Vec2 WholeLabelsOnly::HalfExtent(const std::string& text, float lineHeight, bool plated) {
  // A bold capital or digit is about 0.74 of the line height wide.
  Vec2 half{0.37f * lineHeight * static_cast<float>(text.size()), 0.5f * lineHeight};
  if (plated) half = {std::max(half.x, 0.5f * kPlateLines.x * lineHeight), 0.5f * kPlateLines.y * lineHeight};
  return half;
}

std::optional<Rect> WholeLabelsOnly::ScreenRect(Vec3 position, Vec2 halfExtent) {
  Camera* camera = Camera::main();
  if (!camera) return std::nullopt;
  const Vec2 screen{static_cast<float>(Input::screenWidth()), static_cast<float>(Input::screenHeight())};
  if (screen.x <= 0 || screen.y <= 0) return std::nullopt;
  Transform& t = camera->transform();
  Vec3 v = t.rotation().Inverse() * (position - t.position());
  if (v.z <= camera->nearClipPlane + halfExtent.x) return std::nullopt;
  // Pixels per metre at a depth of one metre.
  const float focal = 0.5f * screen.y / std::tan(camera->fieldOfView * 0.5f * kDeg2Rad);
  const float s = focal / v.z;
  return Rect{0.5f * screen.x + (v.x - halfExtent.x) * s, 0.5f * screen.y + (v.y - halfExtent.y) * s,
              2 * halfExtent.x * s, 2 * halfExtent.y * s};
}

namespace {

/// True when `r` (pixels) lies wholly on the screen.
bool OnScreen(const std::optional<Rect>& r) {
  const float w = static_cast<float>(Input::screenWidth()), h = static_cast<float>(Input::screenHeight());
  return r && r->xMin() >= 0 && r->yMin() >= 0 && r->xMax() <= w && r->yMax() <= h;
}

}  // namespace

bool WholeLabelsOnly::WhollyInView(Vec3 position, const std::string& text, float lineHeight) {
  return OnScreen(ScreenRect(position, HalfExtent(text, lineHeight, false)));
}

bool WholeLabelsOnly::UnderACover(const Rect& r) const {
  for (const Ref<RectTransform>& cover : covers) {
    if (!cover || !cover->gameObject().activeInHierarchy() || !cover->canvas()) continue;
    // A canvas covers the screen from its bottom-left corner at its own scale.
    const float k = cover->canvas()->scaleFactor();
    const Rect c = cover->CanvasRect();
    if (std::min(r.xMax(), c.xMax() * k) > std::max(r.xMin(), c.xMin() * k) &&
        std::min(r.yMax(), c.yMax() * k) > std::max(r.yMin(), c.yMin() * k))
      return true;
  }
  return false;
}

void WholeLabelsOnly::LateEveryFrame() {
  if (colors_.size() != labels.size() || plateColors_.size() != plates.size()) {
    colors_.clear();
    for (auto& l : labels) colors_.push_back(l ? l->color : Color::white());
    plateColors_.clear();
    for (auto& p : plates) plateColors_.push_back(p ? p->color : Color::white());
  }
  Camera* camera = Camera::main();
  for (size_t i = 0; i < labels.size(); ++i) {
    Text3D* label = labels[i].get();
    if (!label) continue;
    const float scale = label->transform().lossyScale().y;
    SpriteRenderer* plate = i < plates.size() ? plates[i].get() : nullptr;
    const std::optional<Rect> at =
        ScreenRect(label->transform().position(), HalfExtent(label->text, label->lineHeight * scale, plate != nullptr));
    const bool whole = OnScreen(at) && !UnderACover(*at);
    label->color.a = whole ? colors_[i].a : 0;
    if (!plate) continue;
    plate->color.a = whole && camera ? plateColors_[i].a : 0;
    if (!camera) continue;
    // Square to the view and just behind the text, so that the text is drawn over it in either renderer.
    const Quat facing = camera->transform().rotation();
    plate->transform().position(label->transform().position() +
                                facing * Vec3{0, 0, kPlateBehind * label->lineHeight * scale});
    plate->transform().rotation(facing);
  }
}

}  // namespace content
