// Canvas: registration with the UI service and the scale from the reference
// resolution to the screen. Main thread.
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/UiSystem.h"

namespace platform {
namespace {
uint64_t nextSequence = 1;
}

Canvas::Canvas() : sequence_(nextSequence++) {}

namespace {

Vec2 ScreenSize() {
  if (World::Exists())
    if (auto* ui = World::Get().FindService<UiSystem>()) return ui->screenSize();
  return Canvas::kReferenceResolution;
}

}  // namespace

bool Canvas::landscape() const {
  Vec2 screen = ScreenSize();
  return screen.x > screen.y;
}

Vec2 Canvas::reference() const {
  if (landscapeReference.x > 0 && landscapeReference.y > 0 && landscape()) return landscapeReference;
  return referenceResolution;
}

float Canvas::scaleFactor() const {
  Vec2 screen = ScreenSize();
  Vec2 ref = reference();
  if (ref.x <= 0 || ref.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  // The whole reference stays visible: the tighter axis decides.
  return std::min(screen.x / ref.x, screen.y / ref.y);
}

Vec2 Canvas::size() const {
  float s = scaleFactor();
  return s > 0 ? ScreenSize() / s : reference();
}

void Canvas::OnActivation() {
  World::Get().Service<UiSystem>().Register(*this);
  UiPainter::Ensure();
}

void Canvas::OnDeactivation() {
  if (auto* ui = World::Get().FindService<UiSystem>()) ui->Unregister(*this);
}

}  // namespace platform
