// ATTChecker: the start-up routine. Depends on platform/core and
// playerdata/Settings. Main thread.
#include "menus/ATTChecker.h"

#include "platform/core/World.h"
#include "playerdata/Settings.h"

void ATTChecker::OnStart() { StartRoutine("WaitForRequest", WaitForRequest(false)); }

platform::Routine ATTChecker::WaitForRequest(bool) {
  co_await platform::WaitSeconds(3);
  // The load replaces this scene, which ends this routine with it.
  if (!Settings::isCCPA_GDPR()) platform::SceneManager::LoadScene("CCPAScene");
  co_await platform::WaitSeconds(2);
  platform::SceneManager::LoadScene("HomeScreen");
}
