// SkinSelection, SkinItem: see SkinSelection.h.
#include "rewards/SkinSelection.h"

#include <charconv>

#include "ads/AdManager.h"
#include "platform/core/Format.h"
#include "platform/core/World.h"
#include "playerdata/Haptics.h"
#include "playerdata/PlayerData.h"

using CoustomAdsScriptsByQZ::AdManager;

namespace {

constexpr int kVideoCoins = 100;  // paid for a watched video

/// A number in its shortest decimal form: 1.5, 2.
std::string Shortest(float value) {
  char buf[32];
  auto [end, error] = std::to_chars(buf, buf + sizeof buf, value);
  return error == std::errc() ? std::string(buf, end) : std::to_string(value);
}

}  // namespace

// The shop ------------------------------------------------------------------------------

void SkinSelection::OnActivation() {
  OnCoinChange(0);
  PlayerData::ResigterOnCoinsChange(platform::Action<int>(this, &SkinSelection::OnCoinChange));
  haptics = &Haptics::Of(gameObject());
}

void SkinSelection::OnDeactivation() {
  PlayerData::DeResigterOnCoinsChange(platform::Action<int>(this, &SkinSelection::OnCoinChange));
  PayFinishedVideo(true);  // leaving right after the video must not lose it
}

void SkinSelection::OnCoinChange(int) {
  if (coinTxt) coinTxt->text = platform::Format::Grouped(PlayerData::Coins());
}

void SkinSelection::OnBuyButtonClick(int price, const std::string& key, SkinItem* item) {
  if (haptics) haptics->SuccessButton();
  ConfirmationPanel* panel = confirmationPanel ? confirmationPanel->Get<ConfirmationPanel>() : nullptr;
  if (!panel) return;
  platform::Button* confirm = panel->confirmButton ? panel->confirmButton->Get<platform::Button>() : nullptr;
  if (confirm) confirm->onClick.RemoveAllListeners();
  if (panel->confirmButton) panel->confirmButton->SetActive(true);
  auto say = [panel](const std::string& text) {
    if (panel->textMesh) panel->textMesh->text = text;
  };
  auto label = [panel](const std::string& text) {
    if (panel->confirmButtonTxt) panel->confirmButtonTxt->text = text;
  };
  if (PlayerData::Coins() < price) {
    AdManager* ads = AdManager::Instance();
    if (!ads || !ads->isRewardedVideoReady()) {
      say("Insufficient funds!\n you should earn some ");
      if (panel->confirmButton) panel->confirmButton->SetActive(false);
      confirmationPanel->SetActive(true);
      return;
    }
    say("Insufficient funds!\n watch video to get 100 coins");
    label("WATCH AD");
    if (confirm) confirm->onClick.AddListener([this] { watchVideoButtonClick(); });
  } else {
    say("Do you want to buy this Item in " + std::to_string(price) + " coins");
    label("YES");
    const platform::Ref<SkinItem> target(item);
    if (confirm)
      confirm->onClick.AddListener([this, price, key, target] { buyButtonClickConfirm(price, key, target.get()); });
  }
  confirmationPanel->SetActive(true);
}

void SkinSelection::buyButtonClickConfirm(int price, const std::string& key, SkinItem* item) {
  if (haptics) haptics->SuccessButton();
  PlayerData::AddCoins(-price);
  PlayerData::SetInt(key, 1);
  if (item) item->Refresh();  // its registration stays the one of its activation
}

void SkinSelection::watchVideoButtonClick() {
  if (haptics) haptics->SelectionButton();
  if (AdManager* ads = AdManager::Instance()) ads->ShowRewardedVideoAd(*this);
  StartRoutine("requestForRv", requestForRv());
}

platform::Routine SkinSelection::requestForRv() {
  co_await platform::WaitSeconds(0.5f);
  if (AdManager* ads = AdManager::Instance()) ads->LoadRewardedVideoAd();
}

void SkinSelection::GiveReward() {
  if (haptics) haptics->SelectionButton();
  PlayerData::AddCoins(kVideoCoins);
}

void SkinSelection::LateEveryFrame() { PayFinishedVideo(false); }

void SkinSelection::PayFinishedVideo(bool leaving) {
  AdManager* ads = AdManager::Instance();
  if (!ads || !ads->canGiveReward(*this)) return;
  ads->ReportRewardIsGiven(*this);
  if (leaving)
    PlayerData::AddCoins(kVideoCoins);
  else
    GiveReward();
}

void SkinSelection::BackButtonClick() {
  if (haptics) haptics->FailureButton();
  if (AdManager* ads = AdManager::Instance()) ads->ShowInterstitialAd();
  platform::SceneManager::LoadScene("HomeScreen");
}

void SkinSelection::NextButtonClick() {
  if (haptics) haptics->SuccessButton();
  if (AdManager* ads = AdManager::Instance()) ads->ShowInterstitialAd();
  platform::SceneManager::LoadScene("LevelSelection");
}

// A ball ------------------------------------------------------------------------------------

void SkinItem::OnActivation() {
  Refresh();
  PlayerData::ResigterOnSelectedBallChange(platform::Action<>(this, &SkinItem::OnSelectedBallChange));
}

void SkinItem::OnDeactivation() {
  PlayerData::DeResigterOnSelectedBallChange(platform::Action<>(this, &SkinItem::OnSelectedBallChange));
}

void SkinItem::Refresh() {
  if (nameTxt) nameTxt->text = ballName;
  if (weightTxt) weightTxt->text = "Weight : " + Shortest(weight) + "Kg";
  if (bounceTxt) bounceTxt->text = "Bounce : " + Shortest(Bounce) + "e";
  isBaughted = PlayerData::GetInt(Key, 0) == 1;
  if (OwnedImage) OwnedImage->SetActive(isBaughted && !isFree);
  OnSelectedBallChange();
}

void SkinItem::OnSelectedBallChange() {
  if (!buyButtonTxt) return;
  if (isBaughted || isFree)
    buyButtonTxt->text = PlayerData::selectedSkin() == index ? "SELECTED" : "SELECT";
  else
    buyButtonTxt->text = "BUY : " + platform::Format::Grouped(Price);
}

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
  if (SkinSelection* shop = platform::FindFirst<SkinSelection>()) shop->OnBuyButtonClick(Price, Key, this);
}
