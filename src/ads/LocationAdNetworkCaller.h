// LocationAdNetworkCaller: the adapter of network A, whose interstitials and
// rewarded videos are cached and shown per named location. Reports data-use
// consent and the age gate on every activation, listens to the network's 19
// events while active (one debug line each) and turns a completed rewarded
// video into the reward flag the mediator's handshake reads and clears.
// Sits on the persistent ad object beside AdManager.
// Dependencies: platform/services (AdNetworkA). Threading: main thread.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/services/AdNetworks.h"

namespace CoustomAdsScriptsByQZ {

class LocationAdNetworkCaller : public platform::Component {
 public:
  using AdLocation = platform::ads::AdLocation;
  using LoadError = platform::ads::LoadError;
  using ClickError = platform::ads::ClickError;

  /// A rewarded video of network A was watched to the end and its reward has
  /// not been acknowledged yet. Cleared only by AdManager::ReportRewardIsGiven.
  bool canGiveReward = false;

  void OnActivation() override;
  void OnStart() override;
  void OnDeactivation() override;

  bool hasInterstitial(const AdLocation& location) const;
  bool hasRewardedVideo(const AdLocation& location) const;
  /// Cached at `location`, or else at "Default".
  bool IsInterstitialReady(const AdLocation& location) const;
  bool IsRewardedVideoReady(const AdLocation& location) const;
  /// Asks network A to cache one for `location` unless one is cached there.
  void LoadInterstitial(const AdLocation& location);
  void LoadRewardedVideo(const AdLocation& location);
  /// Shows at `location`, or at "Default" when nothing is cached there.
  void ShowInterstitial(AdLocation location);
  void showRewardedVideo(AdLocation location);
  /// Subscribes the 19 handlers below to network A, in their order.
  void SetupDelegates();
  /// One debug log line.
  void AddLog(const std::string& data);

  // Network A's events, in subscription order ---------------------------------
  void didInitialize(bool status);
  void didFailToLoadInterstitial(AdLocation location, LoadError error);
  void didDismissInterstitial(AdLocation location);
  void didCloseInterstitial(AdLocation location);
  void didClickInterstitial(AdLocation location);
  void didCacheInterstitial(AdLocation location);
  void shouldDisplayInterstitial(AdLocation location, bool& show);
  void didDisplayInterstitial(AdLocation location);
  void didFailToRecordClick(AdLocation location, ClickError error);
  void didFailToLoadRewardedVideo(AdLocation location, LoadError error);
  void didDismissRewardedVideo(AdLocation location);
  void didCloseRewardedVideo(AdLocation location);
  void didClickRewardedVideo(AdLocation location);
  void didCacheRewardedVideo(AdLocation location);
  void shouldDisplayRewardedVideo(AdLocation location, bool& show);
  void didCompleteRewardedVideo(AdLocation location, int reward);
  void didDisplayRewardedVideo(AdLocation location);
  void didPauseClickForConfirmation();
  void willDisplayVideo(AdLocation location);

 private:
  static platform::ads::AdNetworkA& Network();
  /// Adds (true) or removes (false) all 19 handlers, in table order.
  void Subscribe(bool add);
};

}  // namespace CoustomAdsScriptsByQZ
