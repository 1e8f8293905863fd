// LocationAdNetworkCaller: network A's consent reports, caching, shows and events.
#include "ads/LocationAdNetworkCaller.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace CoustomAdsScriptsByQZ {

using namespace platform::ads;

namespace {

// Connects network A to the game: activation reports consent and binds one handler per network
// event, start requests the first ads, and deactivation unbinds the same handlers. Callers then
// load, ask for readiness and show; readiness and showing fall back to the default location, while
// loading looks at the named location alone. The handlers write log lines; two of them also let a
// show proceed, and a completed rewarded video raises canGiveReward.
const char* TrueFalse(bool b) { return b ? "True" : "False"; }

/// Adds or removes one member handler; the Action compares equal to the one
/// added, so removal takes exactly the registration this adapter made.
template <class... A>
void Bind(bool add, platform::Event<A...>& event, LocationAdNetworkCaller* self,
          void (LocationAdNetworkCaller::*handler)(A...)) {
  // The pack A is deduced from both the event and the handler, so their parameter types must agree
  // exactly: changing the bool& of shouldDisplayInterstitial on one side alone stops the build.
  platform::Action<A...> action(self, handler);
  if (add)
    event.Add(action);
  else
    event.Remove(action);
}

}  // namespace

AdNetworkA& LocationAdNetworkCaller::Network() { return platform::World::Get().Service<AdNetworkA>(); }

void LocationAdNetworkCaller::OnActivation() {
  AdNetworkA& a = Network();
  a.AddDataUseConsent(DataUseConsent::CcpaOptInSale);
  a.AddDataUseConsent(DataUseConsent::GdprBehavioral);
  a.ReportAgeGatePassed();
  SetupDelegates();
}

void LocationAdNetworkCaller::OnStart() {
  AdNetworkA& a = Network();
  a.SetAutoCacheAds(true);
  // Reads the state directly, because a didInitialize fired before the handlers were bound would
  // leave no line in the log. The std::string is needed: a literal and the const char* from
  // TrueFalse cannot be joined with +.
  AddLog(std::string("Is Initialized: ") + TrueFalse(a.IsInitialized()));
  a.CacheRewardedVideo("Game Screen");
  a.CacheInterstitial("Game Screen");
}

// Pairs with OnActivation, so switching the object off and on leaves one registration per handler.
// canGiveReward is left alone, so a reward earned earlier stays pending, but a completion reported
// while inactive is not heard.
void LocationAdNetworkCaller::OnDeactivation() { Subscribe(false); }

void LocationAdNetworkCaller::SetupDelegates() { Subscribe(true); }

void LocationAdNetworkCaller::Subscribe(bool add) {
  AdNetworkA& a = Network();
  using Self = LocationAdNetworkCaller;
  // A new handler belongs in this one list, which serves both adding and removing; a binding made
  // elsewhere would outlive deactivation.
  Bind(add, a.didInitialize, this, &Self::didInitialize);
  Bind(add, a.didFailToLoadInterstitial, this, &Self::didFailToLoadInterstitial);
  Bind(add, a.didDismissInterstitial, this, &Self::didDismissInterstitial);
  Bind(add, a.didCloseInterstitial, this, &Self::didCloseInterstitial);
  Bind(add, a.didClickInterstitial, this, &Self::didClickInterstitial);
  Bind(add, a.didCacheInterstitial, this, &Self::didCacheInterstitial);
  Bind(add, a.shouldDisplayInterstitial, this, &Self::shouldDisplayInterstitial);
  Bind(add, a.didDisplayInterstitial, this, &Self::didDisplayInterstitial);
  Bind(add, a.didFailToRecordClick, this, &Self::didFailToRecordClick);
  Bind(add, a.didFailToLoadRewardedVideo, this, &Self::didFailToLoadRewardedVideo);
  Bind(add, a.didDismissRewardedVideo, this, &Self::didDismissRewardedVideo);
  Bind(add, a.didCloseRewardedVideo, this, &Self::didCloseRewardedVideo);
  Bind(add, a.didClickRewardedVideo, this, &Self::didClickRewardedVideo);
  Bind(add, a.didCacheRewardedVideo, this, &Self::didCacheRewardedVideo);
  Bind(add, a.shouldDisplayRewardedVideo, this, &Self::shouldDisplayRewardedVideo);
  Bind(add, a.didCompleteRewardedVideo, this, &Self::didCompleteRewardedVideo);
  Bind(add, a.didDisplayRewardedVideo, this, &Self::didDisplayRewardedVideo);
  Bind(add, a.didPauseClickForConfirmation, this, &Self::didPauseClickForConfirmation);
  Bind(add, a.willDisplayVideo, this, &Self::willDisplayVideo);
}

bool LocationAdNetworkCaller::hasInterstitial(const AdLocation& location) const {
  return Network().HasInterstitial(location);
}

bool LocationAdNetworkCaller::hasRewardedVideo(const AdLocation& location) const {
  return Network().HasRewardedVideo(location);
}

// With an ad cached only at the default location, a query for "Game Screen" gives false || true,
// so true, and ShowInterstitial then makes the same switch.
bool LocationAdNetworkCaller::IsInterstitialReady(const AdLocation& location) const {
  return hasInterstitial(location) || hasInterstitial(AdLocation::Default());
}

bool LocationAdNetworkCaller::IsRewardedVideoReady(const AdLocation& location) const {
  return hasRewardedVideo(location) || hasRewardedVideo(AdLocation::Default());
}

void LocationAdNetworkCaller::LoadInterstitial(const AdLocation& location) {
  // The default location is not consulted here: even with an ad cached there, a request for "Game
  // Screen" still goes out, so the named location gets its own.
  if (!hasInterstitial(location)) Network().CacheInterstitial(location);
}

void LocationAdNetworkCaller::LoadRewardedVideo(const AdLocation& location) {
  if (!hasRewardedVideo(location)) Network().CacheRewardedVideo(location);
}

void LocationAdNetworkCaller::ShowInterstitial(AdLocation location) {
  // The parameter is a copy, so replacing it does not touch the caller's. The default is not
  // checked in turn: with nothing cached at either place the show request still goes to the
  // network, so ask IsInterstitialReady first.
  if (!hasInterstitial(location)) location = AdLocation::Default();
  Network().ShowInterstitial(location);
}

void LocationAdNetworkCaller::showRewardedVideo(AdLocation location) {
  if (!hasRewardedVideo(location)) location = AdLocation::Default();
  Network().ShowRewardedVideo(location);
}

void LocationAdNetworkCaller::AddLog(const std::string& data) { platform::Log::Info(data); }

// Handlers -------------------------------------------------------------------------

void LocationAdNetworkCaller::didInitialize(bool status) { AddLog(std::string("didInitialize: ") + TrueFalse(status)); }

void LocationAdNetworkCaller::didFailToLoadInterstitial(AdLocation location, LoadError error) {
  AddLog(std::string("didFailToLoadInterstitial: ") + LoadErrorName(error) + " at location " + location.ToString());
}

void LocationAdNetworkCaller::didDismissInterstitial(AdLocation location) {
  AddLog("didDismissInterstitial: " + location.ToString());
}

void LocationAdNetworkCaller::didCloseInterstitial(AdLocation location) {
  AddLog("didCloseInterstitial: " + location.ToString());
}

void LocationAdNetworkCaller::didClickInterstitial(AdLocation location) {
  AddLog("didClickInterstitial: " + location.ToString());
}

void LocationAdNetworkCaller::didCacheInterstitial(AdLocation location) {
  AddLog("didCacheInterstitial: " + location.ToString());
}

void LocationAdNetworkCaller::shouldDisplayInterstitial(AdLocation location, bool& show) {
  // The answer goes back through the reference, so true here agrees to the interstitial at
  // whatever location is asked about. It is set before the log line, which prints the answer
  // given.
  show = true;
  AddLog("shouldDisplayInterstitial @" + location.ToString() + " : " + TrueFalse(show));
}

void LocationAdNetworkCaller::didDisplayInterstitial(AdLocation location) {
  AddLog("didDisplayInterstitial: " + location.ToString());
}

void LocationAdNetworkCaller::didFailToRecordClick(AdLocation location, ClickError error) {
  AddLog(std::string("didFailToRecordClick: ") + ClickErrorName(error) + " at location: " + location.ToString());
}

void LocationAdNetworkCaller::didFailToLoadRewardedVideo(AdLocation location, LoadError error) {
  AddLog(std::string("didFailToLoadRewardedVideo: ") + LoadErrorName(error) + " at location " + location.ToString());
}

void LocationAdNetworkCaller::didDismissRewardedVideo(AdLocation location) {
  AddLog("didDismissRewardedVideo: " + location.ToString());
}

void LocationAdNetworkCaller::didCloseRewardedVideo(AdLocation location) {
  AddLog("didCloseRewardedVideo: " + location.ToString());
}

void LocationAdNetworkCaller::didClickRewardedVideo(AdLocation location) {
  AddLog("didClickRewardedVideo: " + location.ToString());
}

void LocationAdNetworkCaller::didCacheRewardedVideo(AdLocation location) {
  AddLog("didCacheRewardedVideo: " + location.ToString());
}

void LocationAdNetworkCaller::shouldDisplayRewardedVideo(AdLocation location, bool& show) {
  show = true;
  AddLog("shouldDisplayRewardedVideo @" + location.ToString() + " : " + TrueFalse(show));
}

void LocationAdNetworkCaller::didCompleteRewardedVideo(AdLocation location, int reward) {
  // Only completion earns the reward; closing or dismissing the video sets nothing. The flag is a
  // bool, so two completions before it is cleared count as one, and the reward amount is logged
  // but not kept.
  canGiveReward = true;
  AddLog("didCompleteRewardedVideo: reward " + std::to_string(reward) + " at location " + location.ToString());
}

void LocationAdNetworkCaller::didDisplayRewardedVideo(AdLocation location) {
  AddLog("didDisplayRewardedVideo: " + location.ToString());
}

void LocationAdNetworkCaller::didPauseClickForConfirmation() { AddLog("didPauseClickForConfirmation called"); }

void LocationAdNetworkCaller::willDisplayVideo(AdLocation location) {
  AddLog("willDisplayVideo: " + location.ToString());
}

}  // namespace CoustomAdsScriptsByQZ
