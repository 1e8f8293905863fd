// SkinSelection: the ball shop's purchases, its confirmation dialog and the
// video paid in coins. Depends on playerdata, ads/AdManager and platform/ui.
// Main thread.
#include "rewards/SkinSelection.h"

#include <charconv>
#include <string>

#include "ads/AdManager.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/store/PreferencesStore.h"
#include "platform/ui/Button.h"
#include "playerdata/Haptics.h"
#include "playerdata/PlayerData.h"
#include "rewards/ConfirmationPanel.h"
#include "rewards/SkinItem.h"

using CoustomAdsScriptsByQZ::AdManager;

namespace {

constexpr int kVideoCoins = 100;  // paid for a watched video

}  // namespace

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
  {
    // The coins and the ball change together: a process that dies between
    // the two writes must not keep the charge without the ball. The batch
    // holds the store's write lock, so the checks below see what another
    // running game may have changed since the dialog opened (bought this
    // ball, spent the coins): a ball is paid for once, and never on credit.
    platform::PrefsTransaction purchase;
    if (!PlayerData::isItemBaughted(key) && PlayerData::Coins() >= price) {
      PlayerData::AddCoins(-price);
      PlayerData::SetInt(key, 1);
    }
  }
  OnCoinChange(0);            // the counter shows what was kept, also when the purchase failed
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
