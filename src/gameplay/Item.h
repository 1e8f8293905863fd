// Item: one pick-up slot of a track patch. At its first start it decides once
// whether it holds money (rich) or one of the poor variants.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class Item : public platform::Component {
 public:
  bool isRich = false;
  platform::Ref<platform::GameObject> RichObj;
  platform::Ref<platform::GameObject> PoorObj;
  std::vector<platform::Ref<platform::GameObject>> poorObjects;
  std::vector<platform::Ref<platform::GameObject>> richObjects;  // kept by the templates; the draw ignores them

  void OnStart() override;
};
