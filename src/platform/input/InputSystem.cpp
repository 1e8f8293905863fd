// InputSystem: feeds its sources and latches the World's input at step 1.
// Depends on Input (InputFeed). Main thread.
#include "platform/input/InputSystem.h"

#include "platform/input/Input.h"
#include "platform/input/InputBackend.h"

namespace platform {

void InputSystem::BeginFrame() {
  // By index: a source may add another while it feeds.
  for (size_t i = 0; i < sources_.size(); ++i) sources_[i]->Feed();
  InputFeed::BeginFrame();
}

}  // namespace platform
