// Splash: the delayed load of the home screen. Main thread.
#include "menus/Splash.h"

#include "platform/core/World.h"

void Splash::OnStart() { StartRoutine(ShowThenGoHome()); }

platform::Routine Splash::ShowThenGoHome() {
  co_await platform::WaitSeconds(kStaySeconds);
  platform::SceneManager::LoadScene("HomeScreen");
}
