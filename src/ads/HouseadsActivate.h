// HouseadsActivate keeps a companion object's visibility in step with
// another object.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace houseAds {

/// Late in every frame: Listner is active exactly when activater is.
class HouseadsActivate : public platform::Component {
 public:
  platform::Ref<platform::GameObject> Listner;
  platform::Ref<platform::GameObject> activater;
  void LateEveryFrame() override;
};

}  // namespace houseAds
