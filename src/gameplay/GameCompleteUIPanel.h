// GameCompleteUIPanel: the result panel of a level. Shows a title and a coin
// reward; collect pays it, a watched video first doubles it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/media/ParticleSystem.h"
#include "platform/ui/Text.h"

class GameCompleteUIPanel : public platform::Component {
 public:
  platform::Ref<platform::GameObject> localPanel;
  platform::Ref<platform::GameObject> X2Panel;
  platform::Ref<platform::Text> rewardTxt;
  platform::Ref<platform::Text> reward2XTxt;
  platform::Ref<platform::GameObject> nothanksBTN;
  platform::Ref<platform::GameObject> RvButtons;
  platform::Ref<platform::GameObject> collectButton;
  platform::Ref<platform::ParticleSystem> explosion;
  platform::Ref<platform::Text> TitleTxt;
  /// Coins the next collect pays.
  int reward = 0;
  /// Coins a lost level pays; the level content sets it.
  int loseReward = 500;
  /// Shows a lost level; set by the HUD before it activates the panel.
  bool isLose = false;

  void SetReward(int amount);
  void OnCollectButtonClick();
  void ButtonClick2X();

  void OnActivation() override;
  void LateEveryFrame() override;
  /// A doubled reward still owed when the panel goes is paid at once.
  void OnDeactivation() override;

 private:
  platform::Routine DoubleReward();
  /// Books this panel's own finished video; true when one was waiting.
  bool TakeFinishedVideo();
  void PayDoubled();
  bool doublingDue_ = false;  // a finished video waits out its half second
};
