// CtrPanel: one of a list of panels at a time, with back and next arrows and
// a title taken from the panel's name.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

class CtrPanel : public platform::Component {
 public:
  platform::Ref<platform::Text> textTitle;
  /// Its children are the panels.
  platform::Ref<platform::GameObject> panelTransform;
  platform::Ref<platform::GameObject> arrowBack;
  platform::Ref<platform::GameObject> arrowNext;
  int page = 0;
  std::vector<platform::Ref<platform::GameObject>> panels;
  bool isReady = false;

  void Click_Next();
  void Click_Prev();
  void OnStart() override;
  /// The left and right arrow keys do what the arrows do.
  void EveryFrame() override;

 private:
  void UpdateTitle();
};
