// PlacementAdNetworkCaller: network B's start-up, shows, listener and banners.
#include "ads/PlacementAdNetworkCaller.h"

#include "ads/AdManager.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace CoustomAdsScriptsByQZ {

using namespace platform::ads;
using platform::Log;

namespace {
// Drives network B by placement name: OnStart registers this object as the listener and
// initializes the network with the mediator's settings. Shows are then gated on the network's own
// readiness, and a finished rewarded show comes back through OnPlacementFinish as
// canGivePlacementReward. Banners take a separate path: a load guarded against repeats by
// isBannerRequested, then a show at the top or bottom.
const char* TrueFalse(bool b) { return b ? "True" : "False"; }
}  // namespace

AdNetworkB& PlacementAdNetworkCaller::Network() { return platform::World::Get().Service<AdNetworkB>(); }

std::string PlacementAdNetworkCaller::RewardedPlacementName() {
  // The same lookup names the placement when it is checked, shown and matched in
  // OnPlacementFinish, so changing the mediator's name while a video is running would leave its
  // finish unrewarded.
  AdManager* m = AdManager::Instance();
  return m ? m->rewardedPlacementName : std::string("rewardedVideo");
}

std::string PlacementAdNetworkCaller::BannerPlacementName() {
  AdManager* m = AdManager::Instance();
  return m ? m->bannerPlacementName : std::string("Banner");
}

void PlacementAdNetworkCaller::OnStart() {
  AdNetworkB& b = Network();
  // Registered before Initialize, so that events raised during start-up already reach this object.
  b.AddListener(this);
  // Two reads of the mediator: the first adopts the ad object, the second
  // marks it to survive scene loads (or destroys this copy when another
  // object already holds the role).
  AdManager* forId = AdManager::Instance();
  AdManager* forTestMode = AdManager::Instance();
  if (!forId || !forTestMode) {
    Log::Error("PlacementAdNetworkCaller: no AdManager in the loaded scenes; network B is not started");
    return;
  }
  b.Initialize(forId->placementGameId, forTestMode->isTestMode);
}

bool PlacementAdNetworkCaller::isPlacementInterstitialLoaded() const { return Network().IsReady(); }

bool PlacementAdNetworkCaller::isPlacementRewardedVideoReady() const {
  return Network().IsReady(RewardedPlacementName());
}

bool PlacementAdNetworkCaller::isPlacementBannerReady() const { return Network().IsBannerLoaded(); }

void PlacementAdNetworkCaller::ShowPlacementInterstitial() {
  if (isPlacementInterstitialLoaded()) Network().Show();
}

void PlacementAdNetworkCaller::ShowRewardedVideo() {
  if (isPlacementRewardedVideoReady()) Network().Show(RewardedPlacementName());
}

void PlacementAdNetworkCaller::LoadBanner() {
  AdNetworkB& b = Network();
  if (b.IsBannerLoaded() || isBannerRequested) return;
  // Set before the request goes out: if the error callback ran inside LoadBanner, setting it
  // afterwards would overwrite the false from bannerLoadError and block later requests.
  isBannerRequested = true;
  BannerLoadOptions options;
  // The network answers later; a weak handle keeps a destroyed adapter from being called.
  platform::Ref<PlacementAdNetworkCaller> self(this);
  options.errorCallback = [self](std::string message) {
    if (auto* caller = self.get()) caller->bannerLoadError(message);
  };
  b.LoadBanner(BannerPlacementName(), std::move(options));
}

void PlacementAdNetworkCaller::ShowBanner(bool isTop) {
  if (isTop)
    showBannerTop();
  else
    ShowBannerBotom();
}

void PlacementAdNetworkCaller::showBannerTop() { ShowBannerAt(true); }

void PlacementAdNetworkCaller::ShowBannerBotom() { ShowBannerAt(false); }

void PlacementAdNetworkCaller::ShowBannerAt(bool top) {
  AdNetworkB& b = Network();
  Log::Error(std::string("banner ready") + TrueFalse(b.IsBannerLoaded()));
  // Without a loaded banner the call leaves the remembered position as it was and does not request
  // a banner; that takes a separate LoadBanner.
  if (b.IsBannerLoaded()) {
    isLastAdPositiontop = top;
    b.SetBannerPosition(top ? BannerPosition::TopCenter : BannerPosition::BottomCenter);
    b.ShowBanner(BannerPlacementName());
  }
  Log::Error(std::string("Baner show") + TrueFalse(b.IsBannerLoaded()));
}

void PlacementAdNetworkCaller::destroyBanner() {
  Network().HideBanner(true);
  Log::Error("Baner show dddd");
}

void PlacementAdNetworkCaller::bannerLoadError(const std::string& message) {
  isBannerRequested = false;
  Log::Info("bannerLoadError " + message);
}

void PlacementAdNetworkCaller::OnPlacementReady(std::string) {}

void PlacementAdNetworkCaller::OnPlacementStart(std::string) {}

void PlacementAdNetworkCaller::OnPlacementFinish(std::string placementId, ShowResult result) {
  // Both tests matter: a show that ends with another result earns nothing, and neither does a
  // finished show of a different placement. With no mediator the id must be "rewardedVideo".
  if (result == ShowResult::Finished && placementId == RewardedPlacementName()) canGivePlacementReward = true;
}

void PlacementAdNetworkCaller::OnPlacementError(std::string) {}

}  // namespace CoustomAdsScriptsByQZ
