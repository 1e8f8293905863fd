// GameCompleteUIPanel: the result panel of a level. Shows a title and a coin
// reward; collect pays it, a watched video first doubles it (a won level
// only: the lose form keeps the video controls hidden and shows Collect). A result pays
// once: after that the collect control reads as collected and pays nothing,
// and leaving the panel pays a reward not yet collected. The reward is saved
// as owed ("owedReward", CoinsInFlight) from the moment it is set until it is
// paid, so a game that dies in between pays it at its next start.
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
  /// The collect control's label; reads "Collected" once the reward is paid.
  platform::Ref<platform::Text> collectLabel;
  /// Shown only while the level after this one is already unlocked.
  platform::Ref<platform::GameObject> nextButton;
  platform::Ref<platform::ParticleSystem> explosion;
  platform::Ref<platform::Text> TitleTxt;
  /// Coins the collect pays (doubled once a doubling video is finished).
  int reward = 0;
  /// Coins a lost level pays; the level content sets it.
  int loseReward = 500;
  /// Shows a lost level; set by the HUD before it activates the panel.
  bool isLose = false;

  /// Sets the reward to pay, never below 0, and saves it as owed (joining the
  /// caller's transaction). Ignored once it was paid.
  void SetReward(int amount);
  void OnCollectButtonClick();
  void ButtonClick2X();
  /// The doubling video asked for by ButtonClick2X ended with its reward:
  /// the reward doubles (once) and is paid 0.5 s later.
  void OnDoublingVideoFinished();
  /// The player leaves the level through one of the panel's buttons: an
  /// uncollected reward is paid now (doubled when its video was finished).
  void PayBeforeLeaving();
  /// The game closes before the panel was ever shown (the wait after the
  /// finish): the reward it would have offered is paid as it stands.
  void PayUnshown();

  bool rewardPaid() const { return paid_; }

  void OnActivation() override;
  void LateEveryFrame() override;
  /// A doubled reward still owed when the panel goes is paid at once.
  void OnDeactivation() override;

 private:
  platform::Routine PayDoubled();
  void Pay();
  void ShowCollected();
  /// `amount` becomes the reward and what this panel has saved as owed.
  void Owe(int amount);
  /// Books this panel's own finished video; true when one was waiting.
  bool TakeFinishedVideo();
  bool shown_ = false;    // the form (win or lose) is set up
  bool doubled_ = false;  // the doubling video was paid into `reward`
  bool paid_ = false;     // the reward is in the player's coins
  int promised_ = 0;      // this panel's share of "owedReward", in coins
};
