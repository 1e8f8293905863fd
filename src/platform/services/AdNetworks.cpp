// AdNetworks: the two sandbox networks' loads, shows and callbacks in their
// written order, with scripted fill and presenters. Main thread.
#include "platform/services/AdNetworks.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Error.h"
#include "platform/core/Time.h"

namespace platform::ads {
namespace {

/// Raises an event behind the engine's catch: a handler's exception is
/// logged and the SDK goes on.
template <class E, class... A>
void Raise(const char* name, const E& event, A&&... args) {
  // Arguments are forwarded as references, so an lvalue such as the show flag in AdNetworkA::Show
  // reaches the handlers itself and they can change it.
  World::Get().Guarded(nullptr, name, [&] { event.Invoke(std::forward<A>(args)...); });
}

const char* KindName(AdKind kind) { return kind == AdKind::Interstitial ? "interstitial" : "rewarded video"; }

}  // namespace

const char* LoadErrorName(LoadError e) {
  switch (e) {
    case LoadError::NoAdFound:
      return "NoAdFound";
    case LoadError::InternetUnavailable:
      return "InternetUnavailable";
    case LoadError::DisplayFailed:
      return "DisplayFailed";
    case LoadError::Internal:
      return "Internal";
  }
  // Reached only by a value outside the enumerators above.
  return "Internal";
}

const char* ClickErrorName(ClickError e) {
  switch (e) {
    case ClickError::UriInvalid:
      return "UriInvalid";
    case ClickError::UriUnrecognized:
      return "UriUnrecognized";
    case ClickError::Internal:
      return "Internal";
  }
  return "Internal";
}

const char* ShowResultName(ShowResult r) {
  switch (r) {
    case ShowResult::Failed:
      return "Failed";
    case ShowResult::Skipped:
      return "Skipped";
    case ShowResult::Finished:
      return "Finished";
  }
  return "Failed";
}

// Network A ---------------------------------------------------------------------

bool AdNetworkA::Cached(AdKind kind, const AdLocation& location) const {
  // Uses find so that asking adds no entry. A missing key and a stored false both mean not cached.
  auto it = cached_.find({kind, location});
  return it != cached_.end() && it->second;
}

// Starts a timed load and returns at once; BeforeRoutines finishes it. Whether it fills is decided
// when it falls due, not here. A request for an ad already cached or loading is ignored and not
// counted.
void AdNetworkA::Cache(AdKind kind, const AdLocation& location) {
  Key key{kind, location};
  if (Cached(kind, location) || loading_.count(key)) return;
  ++loads_;
  loading_[key] = Time::preciseTime() + cacheDelay_;
}

void AdNetworkA::BeforeRoutines() {
  // Runs on the first pass only, ahead of the load events, so handlers hear of initialization
  // before any result of a timed load.
  if (!initialized_) {
    initialized_ = true;
    Raise("AdNetworkA.didInitialize", didInitialize, true);
  }
  // Due keys are copied out first, because the handlers raised below may call Cache and change
  // loading_ during the walk. The 1e-6 absorbs rounding: a load due at 2.0 completes at a clock of
  // 1.9999995. Events follow the order of loading_, not the due times.
  std::vector<Key> due;
  for (auto& [key, at] : loading_)
    if (Time::preciseTime() >= at - 1e-6) due.push_back(key);
  for (auto& key : due) {
    // Erased before any event, so a handler that calls Cache after a failed load starts a new one
    // instead of being ignored as still loading.
    loading_.erase(key);
    const auto& [kind, location] = key;
    if (fills_) {
      // Set before the event, so a handler can show the ad straight away.
      cached_[key] = true;
      if (kind == AdKind::Interstitial)
        Raise("AdNetworkA.didCacheInterstitial", didCacheInterstitial, location);
      else
        Raise("AdNetworkA.didCacheRewardedVideo", didCacheRewardedVideo, location);
    } else if (kind == AdKind::Interstitial) {
      Raise("AdNetworkA.didFailToLoadInterstitial", didFailToLoadInterstitial, location, LoadError::NoAdFound);
    } else {
      Raise("AdNetworkA.didFailToLoadRewardedVideo", didFailToLoadRewardedVideo, location, LoadError::NoAdFound);
    }
  }
}

// Showing during another ad throws, while a missing ad or a failed display is reported through the
// failToLoad events. A successful show ends in EndShow, either directly or when the presenter
// delivers its result.
void AdNetworkA::Show(AdKind kind, const AdLocation& location) {
  if (presenting_)
    throw Error(std::string("network A: cannot show an ") + KindName(kind) + " while an ad is on screen");
  const bool video = kind == AdKind::RewardedVideo;
  auto failToLoad = [&](LoadError error) {
    if (video)
      Raise("AdNetworkA.didFailToLoadRewardedVideo", didFailToLoadRewardedVideo, location, error);
    else
      Raise("AdNetworkA.didFailToLoadInterstitial", didFailToLoadInterstitial, location, error);
  };
  // Only reports the miss; no load is started for it here.
  if (!Cached(kind, location)) return failToLoad(LoadError::NoAdFound);
  // Stays true unless a handler of the shouldDisplay event clears it.
  bool show = true;
  if (video)
    Raise("AdNetworkA.shouldDisplayRewardedVideo", shouldDisplayRewardedVideo, location, show);
  else
    Raise("AdNetworkA.shouldDisplayInterstitial", shouldDisplayInterstitial, location, show);
  if (!show) return;  // declined: the ad stays cached
  // The ad is spent from here on, even if the display fails. It must be gone before the Cache
  // calls below and in EndShow, which would otherwise find it cached and load nothing.
  cached_.erase({kind, location});
  // The scripted outcome counts only without a presenter; with one, the result it passes back
  // decides.
  if (outcome_ == AdOutcome::Fail && !presenter_) {
    failToLoad(LoadError::DisplayFailed);
    if (autoCache_) Cache(kind, location);
    return;
  }
  if (video) Raise("AdNetworkA.willDisplayVideo", willDisplayVideo, location);
  ++shown_;
  if (video)
    Raise("AdNetworkA.didDisplayRewardedVideo", didDisplayRewardedVideo, location);
  else
    Raise("AdNetworkA.didDisplayInterstitial", didDisplayInterstitial, location);
  // Without a presenter the whole show, closing events included, finishes before Show returns.
  if (!presenter_) return EndShow(kind, location, AdResult{outcome_, false});
  // Set before Present, so that a result delivered during that call can still clear it in EndShow.
  presenting_ = true;
  // The callback holds its own copies of kind and location, since the caller's reference may be
  // gone when the result arrives. It also holds this, so the network must outlive the
  // presentation.
  presenter_->Present({Network::A, kind, location.name},
                      [this, kind, location](AdResult result) { EndShow(kind, location, result); });
}

void AdNetworkA::EndShow(AdKind kind, const AdLocation& location, AdResult result) {
  // Cleared before the events, so a handler of the closing events can show the next ad without the
  // on-screen error.
  presenting_ = false;
  const bool video = kind == AdKind::RewardedVideo;
  if (result.clicked) {
    if (video)
      Raise("AdNetworkA.didClickRewardedVideo", didClickRewardedVideo, location);
    else
      Raise("AdNetworkA.didClickInterstitial", didClickInterstitial, location);
  }
  // The reward goes out only for a video watched to its end, and before the dismiss and close
  // events. A skipped video gets those two alone.
  if (video && result.outcome == AdOutcome::Finish)
    Raise("AdNetworkA.didCompleteRewardedVideo", didCompleteRewardedVideo, location, reward_);
  if (video) {
    Raise("AdNetworkA.didDismissRewardedVideo", didDismissRewardedVideo, location);
    Raise("AdNetworkA.didCloseRewardedVideo", didCloseRewardedVideo, location);
  } else {
    Raise("AdNetworkA.didDismissInterstitial", didDismissInterstitial, location);
    Raise("AdNetworkA.didCloseInterstitial", didCloseInterstitial, location);
  }
  // Does nothing if a handler above has already asked for this ad again.
  if (autoCache_) Cache(kind, location);
}

// Network B ---------------------------------------------------------------------

template <class F>
void AdNetworkB::Tell(const char* what, F&& call) {
  // Listeners may add or remove others during a call, so the walk uses a copy and checks each
  // against the live list. If the first of three removes the second, the third is still called and
  // the second is not. One added meanwhile waits for the next event.
  auto snapshot = listeners_;
  for (PlacementListener* l : snapshot) {
    if (std::find(listeners_.begin(), listeners_.end(), l) == listeners_.end()) continue;  // removed meanwhile
    // The cast gives null for a listener that is not a Component, and the call is then guarded
    // without an owner.
    World::Get().Guarded(dynamic_cast<Component*>(l), what, [&] { call(*l); });
  }
}

void AdNetworkB::AddListener(PlacementListener* listener) {
  // Null and repeated listeners are ignored, so each is told once per event and a single removal
  // is enough.
  if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
    listeners_.push_back(listener);
}

void AdNetworkB::RemoveListener(PlacementListener* listener) { std::erase(listeners_, listener); }

// The list holds raw pointers, so a destroyed component that is also a listener must leave it or
// Tell would call through a dangling pointer.
void AdNetworkB::OnComponentDestroyed(Component& c) {
  if (auto* l = dynamic_cast<PlacementListener*>(&c)) RemoveListener(l);
}

bool AdNetworkB::Known(const std::string& id) const {
  return std::find(config_.placements.begin(), config_.placements.end(), id) != config_.placements.end();
}

void AdNetworkB::Initialize(const std::string& gameId, bool testMode) {
  if (initialized_) return;  // the SDK ignores a second initialisation
  // Must precede the loads below, because Load refuses until it is set.
  initialized_ = true;
  gameId_ = gameId;
  testMode_ = testMode;
  for (auto& id : config_.placements) Load(id);
}

void AdNetworkB::Load(const std::string& id) {
  // Also makes repeated requests harmless: a ready or loading placement keeps its state and its
  // due time.
  if (!initialized_ || IsReady(id) || loading_.count(id)) return;
  loading_[id] = Time::preciseTime() + loadDelay_;
}

bool AdNetworkB::IsReady(const std::string& id) const {
  auto it = ready_.find(id);
  return it != ready_.end() && it->second;
}

void AdNetworkB::fills(bool value) {
  bool was = fills_;
  fills_ = value;
  // Only the change from no fill to fill retries the placements. Before Initialize these loads
  // return at once, and ads already ready stay so when fill is turned off.
  if (value && !was)
    for (auto& id : config_.placements) Load(id);
}

void AdNetworkB::BeforeRoutines() {
  // Collected first, as listeners may call Load and change loading_ while it is being walked.
  std::vector<std::string> due;
  for (auto& [id, at] : loading_)
    if (Time::preciseTime() >= at - 1e-6) due.push_back(id);
  for (auto& id : due) {
    // Removed before the listeners hear of it, so one that calls Load on an error gets a new
    // attempt.
    loading_.erase(id);
    if (fills_) {
      ready_[id] = true;
      Tell("OnPlacementReady", [&](PlacementListener& l) { l.OnPlacementReady(id); });
    } else {
      // Tried again when the network fills again or after the next show.
      Tell("OnPlacementError", [&](PlacementListener& l) { l.OnPlacementError("no fill for placement '" + id + "'"); });
    }
  }
  std::vector<BannerLoad> banners;
  // Due banners are moved out before any callback runs, since a callback may call LoadBanner and
  // grow this list. An entry is moved from only when it is also erased.
  std::erase_if(bannerLoading_, [&](BannerLoad& b) {
    if (Time::preciseTime() < b.due - 1e-6) return false;
    banners.push_back(std::move(b));
    return true;
  });
  for (auto& b : banners) {
    if (fills_) {
      bannerLoaded_ = true;
      if (b.options.loadCallback) World::Get().Guarded(nullptr, "banner load callback", b.options.loadCallback);
    } else if (b.options.errorCallback) {
      World::Get().Guarded(nullptr, "banner error callback",
                           [&] { b.options.errorCallback("no fill for banner '" + b.placementId + "'"); });
    }
  }
}

// Calling too early or during another ad throws; an unknown or unready placement is told to the
// listeners instead.
void AdNetworkB::Show(const std::string& id) {
  if (!initialized_) throw Error("network B: Show before Initialize");
  if (presenting_) throw Error("network B: cannot show '" + id + "' while an ad is on screen");
  if (!Known(id)) {
    Tell("OnPlacementError", [&](PlacementListener& l) { l.OnPlacementError("no placement '" + id + "'"); });
    return;
  }
  if (!IsReady(id)) {
    Tell("OnPlacementError", [&](PlacementListener& l) { l.OnPlacementError("placement '" + id + "' is not ready"); });
    return;
  }
  // Spent before any listener runs, so a nested Show of the same placement finds it not ready, and
  // the Load that follows is not turned away.
  ready_[id] = false;
  if (outcome_ == AdOutcome::Fail && !presenter_) {
    Tell("OnPlacementError",
         [&](PlacementListener& l) { l.OnPlacementError("placement '" + id + "' failed to show"); });
    // A scripted failure sends both the error and a finish with Failed, but no start, and is not
    // counted as shown.
    Tell("OnPlacementFinish", [&](PlacementListener& l) { l.OnPlacementFinish(id, ShowResult::Failed); });
    Load(id);
    return;
  }
  ++shown_;
  Tell("OnPlacementStart", [&](PlacementListener& l) { l.OnPlacementStart(id); });
  // Ends within this call when there is no presenter, so start and finish both arrive before Show
  // returns.
  if (!presenter_) return EndShow(id, AdResult{outcome_, false});
  presenting_ = true;
  // Every placement other than the default one is presented as a rewarded video.
  bool rewarded = id != config_.defaultPlacement;
  presenter_->Present({Network::B, rewarded ? AdKind::RewardedVideo : AdKind::Interstitial, id},
                      [this, id](AdResult result) { EndShow(id, result); });
}

void AdNetworkB::EndShow(const std::string& id, AdResult result) {
  // Cleared first so that a listener can show another placement from OnPlacementFinish.
  presenting_ = false;
  ShowResult r = result.outcome == AdOutcome::Finish ? ShowResult::Finished
                 : result.outcome == AdOutcome::Skip ? ShowResult::Skipped
                                                     : ShowResult::Failed;
  Tell("OnPlacementFinish", [&](PlacementListener& l) { l.OnPlacementFinish(id, r); });
  Load(id);  // the network refills a shown placement on its own
}

void AdNetworkB::LoadBanner(const std::string& id, BannerLoadOptions options) {
  const auto& names = config_.bannerPlacements;
  // An unknown banner fails at once, inside this call, and is not counted; a known one gets its
  // callback later from BeforeRoutines.
  if (std::find(names.begin(), names.end(), id) == names.end()) {
    if (options.errorCallback)
      World::Get().Guarded(nullptr, "banner error callback",
                           [&] { options.errorCallback("no banner placement '" + id + "'"); });
    return;
  }
  ++bannerLoads_;
  // Requests are not merged: two for the same banner queue two loads and run two callbacks.
  bannerLoading_.push_back({id, std::move(options), Time::preciseTime() + loadDelay_});
}

void AdNetworkB::ShowBanner(const std::string& id) {
  // One flag serves all banner placements, so the id appears only in the message.
  if (!bannerLoaded_) throw Error("network B: no banner is loaded for '" + id + "'");
  bannerVisible_ = true;
  if (presenter_) presenter_->ShowBanner(bannerPosition_);
}

void AdNetworkB::HideBanner(bool destroy) {
  bool was = bannerVisible_;
  bannerVisible_ = false;
  if (destroy) bannerLoaded_ = false;
  // The presenter is told only if a banner was visible. Without destroy the banner stays loaded
  // and ShowBanner works again without a new load.
  if (was && presenter_) presenter_->HideBanner();
}

// Script entry points --------------------------------------------------------------

void ScriptFill(Network network, bool fills) {
  auto& world = World::Get();
  // Testing for the other network lets Both pass each condition.
  if (network != Network::B) world.Service<AdNetworkA>().fills(fills);
  if (network != Network::A) world.Service<AdNetworkB>().fills(fills);
}

// Affects only shows without a presenter, as both networks read the scripted outcome in that case
// alone.
void ScriptOutcome(AdOutcome outcome) {
  auto& world = World::Get();
  world.Service<AdNetworkA>().outcome(outcome);
  world.Service<AdNetworkB>().outcome(outcome);
}

void SetPresenter(AdPresenter* presenter) {
  auto& world = World::Get();
  world.Service<AdNetworkA>().presenter(presenter);
  world.Service<AdNetworkB>().presenter(presenter);
}

// Words match exactly, case included; anything else gives nullopt, which the caller must handle.
std::optional<Network> ParseNetwork(const std::string& word) {
  if (word == "A") return Network::A;
  if (word == "B") return Network::B;
  if (word == "both") return Network::Both;
  return std::nullopt;
}

std::optional<AdOutcome> ParseOutcome(const std::string& word) {
  if (word == "finish") return AdOutcome::Finish;
  if (word == "skip") return AdOutcome::Skip;
  if (word == "fail") return AdOutcome::Fail;
  return std::nullopt;
}

}  // namespace platform::ads
