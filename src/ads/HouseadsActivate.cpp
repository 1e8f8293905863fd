// HouseadsActivate: copies one object's active flag to another, late in
// every frame. Depends on platform/core. Main thread.
#include "ads/HouseadsActivate.h"

namespace houseAds {

void HouseadsActivate::LateEveryFrame() {
  if (Listner && activater) Listner->SetActive(activater->activeSelf());
}

}  // namespace houseAds
