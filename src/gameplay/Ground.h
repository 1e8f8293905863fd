// Ground: a stretch of track with two lanes; from the harder levels on it may
// lose one of them.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class Ground : public platform::Component {
 public:
  platform::Ref<platform::GameObject> LeftPath;
  platform::Ref<platform::GameObject> RightPatch;

  void OnStart() override;

 private:
  platform::Routine HideLane();
};
