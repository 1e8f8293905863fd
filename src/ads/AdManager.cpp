// AdManager: priority order, readiness, shows, reward handshake, probe, review.
#include "ads/AdManager.h"

#include <algorithm>
#include <exception>

#include "ads/LocationAdNetworkCaller.h"
#include "ads/PlacementAdNetworkCaller.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"

namespace CoustomAdsScriptsByQZ {

using platform::Log;

// A second ad object that fails the singleton rule leaves here with both adapter references empty.
// Every readiness helper below tests its reference first, so such an object reports no ad ready
// and shows nothing.
void AdManager::OnActivation() {
  if (!ApplySingletonRule()) return;
  locationCaller = Get<LocationAdNetworkCaller>();
  placementCaller = Get<PlacementAdNetworkCaller>();
}

void AdManager::OnStart() { StartRoutine("ConnectivityProbe", ConnectivityProbe()); }

// One request is in flight at a time: the one-second wait starts when the answer is in, so a probe
// that takes 3 seconds gives a period of about 4. Until an answer arrives isInternetWorking keeps
// the previous result.
platform::Routine AdManager::ConnectivityProbe() {
  for (;;) {
    // An empty or unsupported address ends at once as a network error, so
    // the loop still waits its second between tries.
    std::shared_ptr<platform::Request> request =
        platform::HttpClient::GetText(connectivityProbeUrl, connectivityProbeOrigin);
    co_await request;
    isInternetWorking = !request->isNetworkError() && !request->isHttpError();
    // Lets go of the finished request before the wait; otherwise the routine would hold it for the
    // whole second.
    request.reset();
    co_await platform::WaitSeconds(1.0f);
  }
}

// Both entries are written in either case, so the array holds each network exactly once and the
// show loops reach both. Readiness does not depend on this order.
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

// Walks the order and stops at the first ready network: with B first but not ready and A ready,
// the second pass shows A. If neither is ready nothing is shown. The readiness test also proves
// the adapter reference is set before it is used.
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

void AdManager::ShowRewardedVideoAd(platform::Component& asker) {
  // A flag raised before this request belongs to the video before it.
  SettleRewardFlags();
  // Must follow the settling above. If screen X's video has finished unbooked and screen Y now
  // asks, overwriting the asker first would book X's reward to Y.
  rewardAsker_ = &asker;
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

// Runs at the start of every reward call, so a flag is booked whichever call comes first. The
// asker is cleared after booking, so a flag raised again without a new request pays nobody.
void AdManager::SettleRewardFlags() {
  const bool raised =
      (locationCaller && locationCaller->canGiveReward) || (placementCaller && placementCaller->canGivePlacementReward);
  // Done before the early return, so debts of screens that no longer exist are dropped even when
  // no flag is raised.
  std::erase_if(owed_, [](const platform::Ref<platform::Component>& screen) { return !screen; });
  if (!raised) return;
  if (locationCaller) locationCaller->canGiveReward = false;
  if (placementCaller) placementCaller->canGivePlacementReward = false;
  if (rewardAsker_)
    owed_.push_back(rewardAsker_);
  else
    Log::Warning("A rewarded video finished after the screen that asked for it had gone; nobody is paid for it");
  rewardAsker_.reset();
}

// Asking does not use up the debt: the answer stays true on every poll until ReportRewardIsGiven
// removes the entry.
bool AdManager::canGiveReward(const platform::Component& asker) {
  SettleRewardFlags();
  return std::find(owed_.begin(), owed_.end(), &asker) != owed_.end();
}

void AdManager::ReportRewardIsGiven(const platform::Component& asker) {
  SettleRewardFlags();
  auto at = std::find(owed_.begin(), owed_.end(), &asker);
  // Removes a single entry, so a screen owed two videos is still owed one afterwards. With no
  // entry the call changes nothing.
  if (at != owed_.end()) owed_.erase(at);
}

void AdManager::RequestForReview() {
  try {
    StartRoutine("RequestReview", RequestReview());
  } catch (const std::exception&) {
    // An inactive ad object cannot run the flow; asking again later is harmless.
  }
}

platform::Routine AdManager::RequestReview() {
  // The review client is created once and kept for later requests; both steps of the flow below go
  // through it.
  if (!_reviewManager) _reviewManager = std::make_unique<platform::ReviewManager>();
  std::shared_ptr<platform::ReviewRequestOperation> requestFlowOperation = _reviewManager->RequestReviewFlow();
  co_await requestFlowOperation;
  if (requestFlowOperation->Error() != platform::ReviewErrorCode::NoError) {
    Log::Error(std::string("mymy requestFlowOperation ") +
               platform::ReviewErrorCodeName(requestFlowOperation->Error()));
    co_return;
  }
  // The result is read only after the error check above, because the launch step needs the info
  // that the request step produced.
  std::shared_ptr<platform::ReviewInfo> reviewInfo = requestFlowOperation->GetResult();
  std::shared_ptr<platform::ReviewLaunchOperation> launchFlowOperation = _reviewManager->LaunchReviewFlow(reviewInfo);
  co_await launchFlowOperation;
  if (launchFlowOperation->Error() != platform::ReviewErrorCode::NoError)
    Log::Error(std::string("mymy launchFlowOperation ") + platform::ReviewErrorCodeName(launchFlowOperation->Error()));
}

}  // namespace CoustomAdsScriptsByQZ
