// PlacementAdNetworkCaller: the adapter of network B, whose interstitials,
// rewarded videos and banners are addressed by placement and whose show
// results come to a listener. Registers itself as that listener and starts
// the network on start; a finished show of the rewarded placement sets the
// reward flag the mediator's handshake reads and clears. Keeps a complete
// banner path (load once, show top or bottom, hide) for any caller.
// Network B's settings (game id, test flag, placement names) live on the
// mediator and are read through AdManager::Instance() at each use.
// Dependencies: ads/AdManager, platform/services (AdNetworkB). Threading: main thread.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/services/AdNetworks.h"

namespace CoustomAdsScriptsByQZ {

class PlacementAdNetworkCaller : public platform::Component, public platform::ads::PlacementListener {
 public:
  /// A rewarded video of network B finished and its reward has not been
  /// acknowledged yet. Cleared only by AdManager::ReportRewardIsGiven.
  bool canGivePlacementReward = false;

  void OnStart() override;

  /// Network B can show its default placement.
  bool isPlacementInterstitialLoaded() const;
  /// Network B can show the rewarded placement.
  bool isPlacementRewardedVideoReady() const;
  /// Network B has a banner loaded.
  bool isPlacementBannerReady() const;
  /// Shows the default placement when it is ready; otherwise nothing.
  void ShowPlacementInterstitial();
  /// Shows the rewarded placement when it is ready; otherwise nothing.
  void ShowRewardedVideo();

  /// Asks for one banner unless one is loaded or a request is outstanding.
  void LoadBanner();
  void ShowBanner(bool isTop);
  void showBannerTop();
  void ShowBannerBotom();
  /// Hides and unloads the banner.
  void destroyBanner();
  /// Load-error callback of the banner: the next LoadBanner asks again.
  void bannerLoadError(const std::string& message);

  // Network B's listener --------------------------------------------------------
  void OnPlacementReady(std::string placementId) override;
  void OnPlacementStart(std::string placementId) override;
  void OnPlacementFinish(std::string placementId, platform::ads::ShowResult result) override;
  void OnPlacementError(std::string message) override;

  /// A banner load is outstanding or has succeeded (for tests and tools).
  bool bannerRequested() const { return isBannerRequested; }
  bool lastBannerOnTop() const { return isLastAdPositiontop; }

 private:
  static platform::ads::AdNetworkB& Network();
  /// The mediator's placement name; the defaults when no mediator exists.
  static std::string RewardedPlacementName();
  static std::string BannerPlacementName();
  void ShowBannerAt(bool top);

  bool isBannerRequested = false;
  bool isLastAdPositiontop = true;
};

}  // namespace CoustomAdsScriptsByQZ
