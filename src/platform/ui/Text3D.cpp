// Text3D: makes sure the UI painter exists once a 3D text is active.
// Main thread.
#include "platform/ui/Text3D.h"

#include "platform/ui/UiPainter.h"

namespace platform {

void Text3D::OnActivation() { UiPainter::Ensure(); }

}  // namespace platform
