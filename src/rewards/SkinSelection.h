// The ball shop: each SkinItem is a ball with a name, a weight, a bounce and
// a price. An owned (or free) ball is selected with its button, which saves
// its weight and bounce too; a ball not owned is bought with coins after the
// confirmation dialog, and when coins are short a ready rewarded video can
// be watched for 100 coins.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class Haptics;
class SkinItem;

/// The confirmation dialog: its question, and the confirm button with its label.
class ConfirmationPanel : public platform::Component {
 public:
  platform::Ref<platform::Text> textMesh;
  platform::Ref<platform::Text> confirmButtonTxt;
  platform::Ref<platform::GameObject> confirmButton;
};

class SkinSelection : public platform::Component {
 public:
  platform::Ref<platform::Text> coinTxt;
  /// Carries the ConfirmationPanel; hidden until needed.
  platform::Ref<platform::GameObject> confirmationPanel;

  void OnBuyButtonClick(int price, const std::string& key, SkinItem* item);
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

class SkinItem : public platform::Component {
 public:
  /// Its ownership key: exactly 1 means bought.
  std::string Key;
  std::string ballName;
  bool isBaughted = false;
  /// Owned without buying; never shows the owned mark.
  bool isFree = false;
  float weight = 0;
  float Bounce = 0;
  int Price = 0;
  /// The value saved as the selection.
  int index = 0;
  platform::Ref<platform::GameObject> buyButton;
  platform::Ref<platform::GameObject> OwnedImage;
  platform::Ref<platform::Text> weightTxt;
  platform::Ref<platform::Text> bounceTxt;
  platform::Ref<platform::Text> buyButtonTxt;
  platform::Ref<platform::Text> nameTxt;

  void OnBuyButton();
  /// Labels, ownership, owned mark and button label, as on activation.
  void Refresh();
  /// Relabels the button: SELECTED, SELECT or BUY : price.
  void OnSelectedBallChange();

  void OnActivation() override;
  void OnDeactivation() override;
};
