// GameStartRVPanel: the level-start offer. When a rewarded video is ready the
// run waits while a button offers a head start of two money pick-ups.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class GameStartRVPanel : public platform::Component {
 public:
  platform::Ref<platform::GameObject> RvButton;

  void OnRvButtonClick();
  /// Dismisses the offer and lets the run go.
  void MakeControllerOn();

  void OnStart() override;
  void LateEveryFrame() override;

 private:
  platform::Routine GiveHeadStart();
  /// Books this offer's own finished video; true when one was waiting.
  bool TakeFinishedVideo();
};
