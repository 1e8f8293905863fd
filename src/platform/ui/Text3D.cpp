// Text3D: makes sure the UI painter exists once a 3D text is active.
// Main thread.
#include "platform/ui/Text3D.h"

#include "platform/core/World.h"
#include "platform/ui/UiPainter.h"

namespace platform {

void Text3D::OnActivation() {
  if (!painter_) painter_ = &World::Get().Service<UiPainter>();
  painter_->texts.Add(*this);
}

void Text3D::OnDeactivation() {
  if (painter_) painter_->texts.Remove(*this);
}

}  // namespace platform
