// AdManager: the one place every screen asks for advertising. Orders the two
// networks, answers readiness, loads and shows interstitials and rewarded
// videos, holds the rewarded-grant handshake, probes connectivity once a
// second and starts the store's in-app review flow.
//
// Lives on the persistent ad object together with both network adapters;
// screens reach it through AdManager::Instance(). Owns the review client;
// the adapters belong to the object, not to the mediator.
// Dependencies: ads/ adapters, platform/core, platform/net (probe),
// platform/services (review). Threading: main thread only.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ads/Sequence.h"
#include "ads/Singlton.h"
#include "platform/core/Routine.h"
#include "platform/net/HttpClient.h"
#include "platform/services/Review.h"

namespace CoustomAdsScriptsByQZ {

class LocationAdNetworkCaller;
class PlacementAdNetworkCaller;

class AdManager : public Singlton<AdManager> {
 public:
  /// Network A's location for every request of the mediator.
  static constexpr const char* kLocation = "Game Screen";

  /// Test-mode flag passed to network B at its initialisation. Set in the scene.
  bool isTestMode = false;
  /// Network B's game identifier, passed at its initialisation. Set in the scene.
  std::string placementGameId;
  /// Network B placement for rewarded videos (readiness, show, matching the finish).
  std::string rewardedPlacementName = "rewardedVideo";
  /// Network B placement for banners.
  std::string bannerPlacementName = "Banner";
  /// Result of the latest connectivity probe.
  bool isInternetWorking = false;
  /// Scene names; kept for the scene's authors, read by no operation.
  std::vector<std::string> continuousBannerShowSceneName;
  /// Network order: entry 0 is tried first, entry 1 second.
  std::array<Sequence, 2> priority{Sequence::LocationNetwork, Sequence::PlacementNetwork};
  /// Address the connectivity probe GETs once a second. Empty (the default):
  /// every probe fails and isInternetWorking stays false. Set in the scene
  /// from the game's URL settings.
  std::string connectivityProbeUrl;
  /// Where connectivityProbeUrl was set (content/Urls), for its error texts.
  platform::UrlOrigin connectivityProbeOrigin = platform::UrlOrigin::Setting();

  void OnActivation() override;
  void OnStart() override;

  /// 1: network A first; any other value: network B first.
  void ChangePriority(int locationNetworkFirst);

  /// An interstitial is ready on either network, whatever the order.
  bool isInterstitialReady() const;
  /// A rewarded video is ready on either network, whatever the order.
  bool isRewardedVideoReady() const;

  /// Asks network A to cache an interstitial for "Game Screen".
  void LoadInterstitialAd();
  /// Asks network A to cache a rewarded video for "Game Screen".
  void LoadRewardedVideoAd();
  /// Shows one interstitial from the first network in order that has one.
  /// An exception is logged as "ShowInterstial _<text>" and swallowed.
  void ShowInterstitialAd();
  /// Shows one rewarded video from the first network in order that has one,
  /// else an interstitial (which pays no reward). `asker` is the screen
  /// component whose button asked: the video, once watched to the end, is
  /// owed to it alone (see canGiveReward).
  void ShowRewardedVideoAd(platform::Component& asker);

  /// Banner entry points: no banner is shown by the game.
  void ShowBannerAdTop() {}
  void ShowBannerAdBottom() {}
  void DestroyBanner() {}

  /// The rewarded-grant handshake. A video watched to the end raises an
  /// adapter's flag; the mediator books it to the screen that asked for that
  /// video and clears the flag, so no other screen, in this scene or the
  /// next, can pay it. A screen polls canGiveReward(*this), calls
  /// ReportRewardIsGiven(*this) and only then pays; a screen that goes away
  /// polls once more as it deactivates, so a video finished just before the
  /// player left is still paid, by its own screen. A video whose screen is
  /// already gone when it finishes pays nobody (one warning line).
  ///
  /// A finished video that `asker` asked for is waiting to be paid by it.
  bool canGiveReward(const platform::Component& asker);
  /// `asker` pays the video it is owed (one per finished video). Call before paying.
  void ReportRewardIsGiven(const platform::Component& asker);

  /// Starts the routine RequestReview; a failure to start is ignored.
  void RequestForReview();
  /// Runs the in-app review flow once; errors give one error line.
  platform::Routine RequestReview();

 private:
  /// GETs connectivityProbeUrl, records the result, waits 1 s; never ends.
  platform::Routine ConnectivityProbe();
  bool LocationInterstitialReady() const;
  bool LocationRewardedReady() const;
  bool PlacementInterstitialReady() const;
  bool PlacementRewardedReady() const;

  /// Books a raised adapter flag to the screen whose video is showing, and
  /// clears the flags (both at once: one video, one payment).
  void SettleRewardFlags();

  platform::Ref<platform::Component> rewardAsker_;          // asked for the video now or last shown
  std::vector<platform::Ref<platform::Component>> owed_;    // one entry per finished, unpaid video
  platform::Ref<LocationAdNetworkCaller> locationCaller;    // on the same object
  platform::Ref<PlacementAdNetworkCaller> placementCaller;  // on the same object
  std::unique_ptr<platform::ReviewManager> _reviewManager;  // created on the first review request
};

}  // namespace CoustomAdsScriptsByQZ
