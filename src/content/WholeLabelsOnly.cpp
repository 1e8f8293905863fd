// WholeLabelsOnly: projects each label's extent with the scene camera's
// field of view and the screen's shape, and fades the label and its plate
// out (alpha 0) while any of it lies outside; turns each plate to the
// camera behind its label. Main thread only.
#include "content/WholeLabelsOnly.h"

#include <cmath>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/media/Camera.h"

namespace content {

using namespace platform;

bool WholeLabelsOnly::WhollyInView(Vec3 position, const std::string& text, float lineHeight) {
  Camera* camera = Camera::main();
  if (!camera) return false;
  const Vec2 screen{static_cast<float>(Input::screenWidth()), static_cast<float>(Input::screenHeight())};
  if (screen.x <= 0 || screen.y <= 0) return false;
  Transform& t = camera->transform();
  Vec3 v = t.rotation().Inverse() * (position - t.position());
  // A bold capital or digit is about 0.74 of the line height wide.
  const float halfWidth = 0.37f * lineHeight * static_cast<float>(text.size());
  const float halfHeight = 0.5f * lineHeight;
  if (v.z <= camera->nearClipPlane + halfWidth) return false;
  const float tanY = std::tan(camera->fieldOfView * 0.5f * kDeg2Rad);
  const float tanX = tanY * screen.x / screen.y;
  return std::fabs(v.x) + halfWidth <= v.z * tanX && std::fabs(v.y) + halfHeight <= v.z * tanY;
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
    const bool whole = WhollyInView(label->transform().position(), label->text, label->lineHeight * scale);
    label->color.a = whole ? colors_[i].a : 0;
    SpriteRenderer* plate = i < plates.size() ? plates[i].get() : nullptr;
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
