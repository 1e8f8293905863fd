// DailyRewardScene: the daily reward screen. One coin reward waits at the
// first visit and again whenever four hours have passed on the reward clock
// (stamp "DailyRewardTime"); it pays 50 coins, or what the coin reminder that
// opened the game promised (50 to 5000). A claim schedules the daily
// reminders (4 to 16 hours) and asks for a review.
#pragma once

#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/media/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class Haptics;

class DailyRewardScene : public platform::Component {
 public:
  platform::Ref<platform::ParticleSystem> ps;
  platform::Ref<platform::GameObject> rewardImage;
  /// Shows the amount; shown on a claim.
  platform::Ref<platform::Text> rvtxt;
  /// Shown when nothing is available; the first child of its first child carries its text.
  platform::Ref<platform::GameObject> InsuficientPanel;
  /// Its first child carries its label.
  platform::Ref<platform::Button> claimButton;
  platform::Ref<platform::Text> coinTxt;

  /// The amount this visit pays.
  int reward() const { return reward_; }

  void onClamButtonClick();
  void OnBackButtonClick();
  /// The availability check and the texts.
  void ApplyUi();
  /// The review request and the daily reminders, 0.1 s after a claim.
  void SecheualRV();

  void OnActivation() override;
  /// Posts the reminders of a claim made just before the screen goes.
  void OnDeactivation() override;
  void OnStart() override;

 private:
  platform::Routine DailyCheker();
  /// The availability check: a wait that is over arms the present (one, however
  /// long the wait) and restarts the clock, in one batch. Returns the time left
  /// as text ("" when the wait is over), or none while another program holds
  /// the store's lock (nothing was looked at).
  std::optional<std::string> ArmIfDue();
  platform::Text* ClaimLabel() const;
  platform::Text* DialogText() const;
  platform::Ref<Haptics> haptics;
  int reward_ = 0;
};
