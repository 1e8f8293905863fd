// Item: the once-only rich or poor choice of a pick-up slot. Main thread.
#include "gameplay/Item.h"

#include "gameplay/GameManager.h"
#include "platform/core/Random.h"

void Item::OnStart() {
  int a = platform::Random::Range(0, 500);
  int t = a % 10;
  isRich = t <= GameManager::probablity;
  if (isRich) {
    if (RichObj) RichObj->SetActive(true);
    if (PoorObj) PoorObj->SetActive(false);
    return;
  }
  if (PoorObj) PoorObj->SetActive(true);
  if (RichObj) RichObj->SetActive(false);
  if (!poorObjects.empty()) {
    auto& variant = poorObjects[static_cast<size_t>(a) % poorObjects.size()];
    if (variant) variant->SetActive(true);
  }
}
