// GroundPatch: the spread-out showing of pick-up slots, one attempt a frame.
// Main thread.
#include "gameplay/GroundPatch.h"

#include <algorithm>

#include "gameplay/GameManager.h"
#include "platform/core/Random.h"

using platform::Routine;
using platform::WaitFrame;

void GroundPatch::OnActivation() {
  int rand = platform::Random::Range(GameManager::minItemsPerPatch, GameManager::maxItemsPerPatch);
  StartRoutine(PlaceItems(rand));
}

Routine GroundPatch::PlaceItems(int rand) {
  const int n = static_cast<int>(allItems.size());
  if (n == 0) co_return;
  const int d = n - rand;
  const int count = std::min(d, rand);
  const bool show = d >= rand;
  // Start from the opposite of the target, then flip slots toward it.
  for (auto& slot : allItems)
    if (slot) slot->gameObject().SetActive(!show);
  co_await WaitFrame();
  int flips = 0;
  while (flips < count) {
    co_await WaitFrame();
    int k = platform::Random::Range(0, 500) % n;
    Item* slot = allItems[static_cast<size_t>(k)].get();
    if (!slot) continue;
    if (slot->gameObject().activeInHierarchy() == show) continue;  // already there: the attempt does not count
    slot->gameObject().SetActive(show);
    ++flips;
  }
}
