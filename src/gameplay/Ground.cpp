// Ground: the lane removal of the harder levels, decided over two frames
// from platform::Random. Main thread.
#include "gameplay/Ground.h"

#include "gameplay/GameManager.h"
#include "platform/core/Random.h"

using platform::Random;
using platform::Routine;
using platform::WaitFrame;

void Ground::OnStart() { StartRoutine(HideLane()); }

Routine Ground::HideLane() {
  if (!GameManager::canStartHidePath) co_return;
  co_await WaitFrame();
  if (Random::Range(0, 100) % 10 >= GameManager::HideProbablity) co_return;
  co_await WaitFrame();
  if (Random::Range(0, 100) % 2 == 0) {
    if (LeftPath) LeftPath->SetActive(false);
  } else {
    if (RightPatch) RightPatch->SetActive(false);
  }
}
