#include "platform/ui/Text3D.h"

#include "platform/ui/UiPainter.h"

namespace platform {

void Text3D::OnActivation() { UiPainter::Ensure(); }

}  // namespace platform
