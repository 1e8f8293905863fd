// SkinItem: its labels, ownership and button. Depends on playerdata and
// platform/ui. Main thread.
#include "rewards/SkinItem.h"

#include <charconv>
#include <string>

#include "platform/core/Format.h"
#include "platform/core/World.h"
#include "playerdata/PlayerData.h"

namespace {

/// A number in its shortest decimal form: 1.5, 2.
std::string Shortest(float value) {
  char buf[32];
  // to_chars writes no terminating zero, so the string is built from the range up to end;
  // to_string serves only if the conversion fails.
  auto [end, error] = std::to_chars(buf, buf + sizeof buf, value);
  return error == std::errc() ? std::string(buf, end) : std::to_string(value);
}

}  // namespace

void SkinItem::OnActivation() {
  Refresh();
  PlayerData::ResigterOnSelectedBallChange(platform::Action<>(this, &SkinItem::OnSelectedBallChange));
}

void SkinItem::OnDeactivation() {
  // Must name the same object and method as the registration in OnActivation.
  PlayerData::DeResigterOnSelectedBallChange(platform::Action<>(this, &SkinItem::OnSelectedBallChange));
}

void SkinItem::Refresh() {
  if (nameTxt) nameTxt->text = ballName;
  if (weightTxt) weightTxt->text = "Weight : " + Shortest(weight) + "Kg";
  if (bounceTxt) bounceTxt->text = "Bounce : " + Shortest(Bounce) + "e";
  // Taps and labels use this cached flag, so a purchase saved under Key takes effect here only at
  // the next Refresh.
  isBaughted = PlayerData::GetInt(Key, 0) == 1;
  if (OwnedImage) OwnedImage->SetActive(isBaughted && !isFree);
  // Comes last because the button label depends on the ownership just read.
  OnSelectedBallChange();
}

void SkinItem::OnSelectedBallChange() {
  if (!buyButtonTxt) return;
  if (isBaughted || isFree)
    buyButtonTxt->text = PlayerData::selectedSkin() == index ? "SELECTED" : "SELECT";
  else
    buyButtonTxt->text = "BUY : " + platform::Format::Grouped(Price);
}

// An owned ball takes two taps: with 3 selected, tapping index 2 saves 2 with its weight and
// bounce, and tapping it again opens the level selection.
void SkinItem::OnBuyButton() {
  if (isBaughted || isFree) {
    if (PlayerData::selectedSkin() == index) {
      platform::SceneManager::LoadScene("LevelSelection");
      return;
    }
    PlayerData::selectedSkin(index);
    PlayerData::weight(weight);
    PlayerData::Bounciness(Bounce);
    return;
  }
  if (buyFromShop) buyFromShop(Price, Key, this);
}
