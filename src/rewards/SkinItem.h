// SkinItem: one ball of the shop, with a name, a weight, a bounce and a price,
// and the labels and buttons that show them.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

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
  /// The shop's buy step (price, key, this item), handed over when the item
  /// is made: an item not yet owned asks it for the purchase. The item knows
  /// no shop; the shop refreshes the item once it is bought.
  platform::Action<int, const std::string&, SkinItem*> buyFromShop;

  void OnBuyButton();
  /// Labels, ownership, owned mark and button label, as on activation.
  void Refresh();
  /// Relabels the button: SELECTED, SELECT or BUY : price.
  void OnSelectedBallChange();

  void OnActivation() override;
  void OnDeactivation() override;
};
