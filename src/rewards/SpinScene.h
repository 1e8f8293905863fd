// SpinScene: the spin screen. Each spin costs one from the saved stock;
// spins come back one per five minutes up to five on the reward clock (stamp
// "SpinTime"), a new player starts with five, and a rewarded video offered
// when none is left gives one more. Using the last spin schedules the spin
// reminders and asks for a review.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "rewards/InsuficientSpinsUiPanel.h"
#include "rewards/SpinWheel.h"

class SpinScene : public platform::Component {
 public:
  platform::Ref<SpinWheel> spinWheel;
  /// Its first child carries the button's text.
  platform::Ref<platform::Button> spinButton;
  /// First child: the spin counter's text.
  platform::Ref<platform::GameObject> spinsParent;
  /// First child: the coin counter's text.
  platform::Ref<platform::GameObject> coinsParent;
  platform::Ref<InsuficientSpinsUiPanel> InsuficientPanel;

  void OnSpinButtonCLick();
  void WatchVideoButtonClick();
  bool isRvAvialable() const;
  /// Credits the spins the clock gave back and writes the counters and the button.
  void ApplyUi();
  void OnSpinChange(int) { ApplyUi(); }
  void OnCoinChange(int) { ApplyUi(); }
  /// The review request and the spin reminders, 0.1 s after the last spin.
  void SecheualRV();
  void OnBackButtonClick();

  void OnActivation() override;
  void OnDeactivation() override;
  void OnStart() override;
  /// The space key does what the spin button does, the "no spins" dialog included
  /// (neither does anything while the wheel turns).
  void EveryFrame() override;

 private:
  platform::Routine SpinCheker();
  /// Pays this screen's own finished video (one spin), if one waits.
  void PayFinishedVideo();
};
