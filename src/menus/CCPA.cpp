// CCPA: stores the consent and moves on. Depends on playerdata/Settings.
// Main thread.
#include "menus/CCPA.h"

#include "platform/core/World.h"
#include "playerdata/Settings.h"

void CCPA::OnAgreeButtonClick() {
  Settings::isCCPA_GDPR(true);
  platform::SceneManager::LoadScene(NextSceneName);
}
