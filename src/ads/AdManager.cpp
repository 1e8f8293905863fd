// AdManager: priority order, readiness, shows, reward handshake, probe, review.
#include "ads/AdManager.h"

#include <exception>

#include "ads/LocationAdNetworkCaller.h"
#include "ads/PlacementAdNetworkCaller.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"

namespace CoustomAdsScriptsByQZ {

using platform::Log;

void AdManager::OnActivation() {
  if (!ApplySingletonRule()) return;
  locationCaller = Get<LocationAdNetworkCaller>();
  placementCaller = Get<PlacementAdNetworkCaller>();
}

void AdManager::OnStart() { StartRoutine("ConnectivityProbe", ConnectivityProbe()); }

platform::Routine AdManager::ConnectivityProbe() {
  for (;;) {
    // An empty or unsupported address ends at once as a network error, so
    // the loop still waits its second between tries.
    std::shared_ptr<platform::Request> request = platform::HttpClient::GetText(connectivityProbeUrl);
    co_await request;
    isInternetWorking = !request->isNetworkError() && !request->isHttpError();
    request.reset();
    co_await platform::WaitSeconds(1.0f);
  }
}

void AdManager::ChangePriority(int locationNetworkFirst) {
  if (locationNetworkFirst == 1) {
    priority[0] = Sequence::LocationNetwork;
    priority[1] = Sequence::PlacementNetwork;
  } else {
    priority[1] = Sequence::LocationNetwork;
    priority[0] = Sequence::PlacementNetwork;
  }
}

bool AdManager::LocationInterstitialReady() const {
  return locationCaller && locationCaller->IsInterstitialReady(kLocation);
}
bool AdManager::LocationRewardedReady() const {
  return locationCaller && locationCaller->IsRewardedVideoReady(kLocation);
}
bool AdManager::PlacementInterstitialReady() const {
  return placementCaller && placementCaller->isPlacementInterstitialLoaded();
}
bool AdManager::PlacementRewardedReady() const {
  return placementCaller && placementCaller->isPlacementRewardedVideoReady();
}

bool AdManager::isInterstitialReady() const { return LocationInterstitialReady() || PlacementInterstitialReady(); }

bool AdManager::isRewardedVideoReady() const { return LocationRewardedReady() || PlacementRewardedReady(); }

void AdManager::LoadInterstitialAd() {
  if (locationCaller) locationCaller->LoadInterstitial(kLocation);
}

void AdManager::LoadRewardedVideoAd() {
  if (locationCaller) locationCaller->LoadRewardedVideo(kLocation);
}

void AdManager::ShowInterstitialAd() {
  try {
    for (Sequence network : priority) {
      if (network == Sequence::LocationNetwork && LocationInterstitialReady()) {
        locationCaller->ShowInterstitial(kLocation);
        return;
      }
      if (network == Sequence::PlacementNetwork && PlacementInterstitialReady()) {
        placementCaller->ShowPlacementInterstitial();
        return;
      }
    }
  } catch (const std::exception& e) {
    Log::Info(std::string("ShowInterstial _") + e.what());
  }
}

void AdManager::ShowRewardedVideoAd() {
  for (Sequence network : priority) {
    if (network == Sequence::LocationNetwork && LocationRewardedReady()) {
      locationCaller->showRewardedVideo(kLocation);
      return;
    }
    if (network == Sequence::PlacementNetwork && PlacementRewardedReady()) {
      placementCaller->ShowRewardedVideo();
      return;
    }
  }
  ShowInterstitialAd();
}

bool AdManager::canGiveReward() const {
  return (locationCaller && locationCaller->canGiveReward) ||
         (placementCaller && placementCaller->canGivePlacementReward);
}

void AdManager::ReportRewardIsGiven() {
  if (locationCaller) locationCaller->canGiveReward = false;
  if (placementCaller) placementCaller->canGivePlacementReward = false;
}

void AdManager::RequestForReview() {
  try {
    StartRoutine("RequestReview", RequestReview());
  } catch (const std::exception&) {
    // An inactive ad object cannot run the flow; asking again later is harmless.
  }
}

platform::Routine AdManager::RequestReview() {
  if (!_reviewManager) _reviewManager = std::make_unique<platform::ReviewManager>();
  std::shared_ptr<platform::ReviewRequestOperation> requestFlowOperation = _reviewManager->RequestReviewFlow();
  co_await requestFlowOperation;
  if (requestFlowOperation->Error() != platform::ReviewErrorCode::NoError) {
    Log::Error(std::string("mymy requestFlowOperation ") +
               platform::ReviewErrorCodeName(requestFlowOperation->Error()));
    co_return;
  }
  std::shared_ptr<platform::ReviewInfo> reviewInfo = requestFlowOperation->GetResult();
  std::shared_ptr<platform::ReviewLaunchOperation> launchFlowOperation = _reviewManager->LaunchReviewFlow(reviewInfo);
  co_await launchFlowOperation;
  if (launchFlowOperation->Error() != platform::ReviewErrorCode::NoError)
    Log::Error(std::string("mymy launchFlowOperation ") + platform::ReviewErrorCodeName(launchFlowOperation->Error()));
}

}  // namespace CoustomAdsScriptsByQZ
