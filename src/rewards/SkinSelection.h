// The ball shop: each SkinItem is a ball with a name, a weight, a bounce and
// a price. An owned (or free) ball is selected with its button, which saves
// its weight and bounce too; a ball not owned is bought with coins after the
// confirmation dialog, and when coins are short a ready rewarded video can
// be watched for 100 coins.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

class Haptics;
class SkinItem;

class SkinSelection : public platform::Component {
 public:
  platform::Ref<platform::Text> coinTxt;
  /// Carries the ConfirmationPanel; hidden until needed.
  platform::Ref<platform::GameObject> confirmationPanel;

  void OnBuyButtonClick(int price, const std::string& key, SkinItem* item);
  /// Charges `price` and owns `key`, as one change, unless the ball is owned
  /// or the coins are short by now (another running game got there first).
  void buyButtonClickConfirm(int price, const std::string& key, SkinItem* item);
  void watchVideoButtonClick();
  /// 100 coins for a watched video.
  void GiveReward();
  void OnCoinChange(int);
  void BackButtonClick();
  void NextButtonClick();

  void OnActivation() override;
  void OnDeactivation() override;
  /// Pays a watched video once.
  void LateEveryFrame() override;

 private:
  /// Pays the shop's own finished video, if one waits; `leaving`: the coins
  /// only, without the haptic of a screen that is going.
  void PayFinishedVideo(bool leaving);
  platform::Routine requestForRv();
  platform::Ref<Haptics> haptics;
};
