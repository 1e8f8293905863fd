// WaitingSaves: the frame loop's turn for the preferences store's changes
// that wait for another program's lock (see PreferencesStore): once a frame,
// at the end, the store tries to save them. No thread: the same loop serves
// a build without threads. A World service; the Session makes it.
// Main thread only.
#pragma once

#include "platform/core/World.h"

namespace platform {

class WaitingSaves final : public Subsystem {
 public:
  static constexpr FrameSlot kFrameSlot = FrameSlot::WaitingSaves;
  void EndFrame() override;
};

}  // namespace platform
