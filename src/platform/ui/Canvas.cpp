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

float Canvas::scaleFactor() const {
  Vec2 screen = Canvas::kReferenceResolution;
  if (World::Exists())
    if (auto* ui = World::Get().FindService<UiSystem>()) screen = ui->screenSize();
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  // The whole reference stays visible: the tighter axis decides.
  return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
}

Vec2 Canvas::size() const {
  Vec2 screen = Canvas::kReferenceResolution;
  if (World::Exists())
    if (auto* ui = World::Get().FindService<UiSystem>()) screen = ui->screenSize();
  float s = scaleFactor();
  return s > 0 ? screen / s : referenceResolution;
}

void Canvas::OnActivation() {
  World::Get().Service<UiSystem>().Register(*this);
  UiPainter::Ensure();
}

void Canvas::OnDeactivation() {
  if (auto* ui = World::Get().FindService<UiSystem>()) ui->Unregister(*this);
}

}  // namespace platform
