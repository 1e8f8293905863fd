#include "platform/ui/Text3D.h"

#include "platform/core/World.h"
#include "platform/ui/UiPainter.h"

namespace platform {

void Text3D::OnActivation() { World::Get().Service<UiPainter>().texts.Add(*this); }

void Text3D::OnDeactivation() {
  if (auto* painter = World::Get().FindService<UiPainter>()) painter->texts.Remove(*this);
}

}  // namespace platform
