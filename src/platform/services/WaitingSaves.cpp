// WaitingSaves: retries the store's waiting saves at the end of each frame.
// Depends on platform/store. Main thread only.
#include "platform/services/WaitingSaves.h"

#include "platform/store/PreferencesStore.h"

namespace platform {

void WaitingSaves::EndFrame() {
  // The store rations its own tries (every few frames at most).
  if (Prefs::Installed()) Prefs::Store().RetryWaitingSaves();
}

}  // namespace platform
