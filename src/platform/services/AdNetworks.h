// AdNetworks: sandboxes of the two advertising SDKs the game talks to, with
// exactly the operations and callbacks its adapters use.
//
// Network A caches interstitials and rewarded videos per named location and
// raises 19 events. Network B addresses interstitials, rewarded videos and
// banners by placement and reports to listeners.
//
// Loads end after a configurable delay of game time: cached (A) or ready (B)
// when the network fills, failed-to-load otherwise. A show hands the ad to an
// AdPresenter (the window draws it full-screen and runs no frames meanwhile);
// without one (headless, tests) the scripted outcome applies at once. The
// callbacks follow one order:
//   A load:   didCache* | didFailToLoad*(NoAdFound)
//   A show:   shouldDisplay*, [willDisplayVideo for videos], didDisplay*,
//             [didClick*], [didCompleteRewardedVideo for a finished video],
//             didDismiss*, didClose*            (then automatic re-caching)
//             a failed show: shouldDisplay*, didFailToLoad*(DisplayFailed)
//   B load:   OnPlacementReady | OnPlacementError
//   B show:   OnPlacementStart, OnPlacementFinish(Finished|Skipped)
//             a failed show: OnPlacementError, OnPlacementFinish(Failed)
// Every callback runs behind the engine's catch, so a faulty handler is
// logged and the show goes on.
// Dependencies: platform/core. Threading: main thread; callbacks are raised
// from the frame's network phase or synchronously inside Show.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/World.h"

namespace platform::ads {

enum class AdOutcome { Finish, Skip, Fail };
enum class AdKind { Interstitial, RewardedVideo };
enum class Network { A, B, Both };
enum class BannerPosition { TopCenter, BottomCenter };

/// What the presenter is asked to put on screen.
struct AdPresentation {
  Network network;
  AdKind kind;
  std::string where;  // location (A) or placement (B)
};

/// How a presented ad ended.
struct AdResult {
  AdOutcome outcome = AdOutcome::Finish;
  bool clicked = false;
};

/// Puts ads on screen (the window). `done` must be called exactly once.
class AdPresenter {
 public:
  virtual ~AdPresenter() = default;
  virtual void Present(const AdPresentation& ad, std::function<void(AdResult)> done) = 0;
  virtual void ShowBanner(BannerPosition) {}
  virtual void HideBanner() {}
};

// Network A ------------------------------------------------------------------

/// A named place in the game where network A shows ads. Prints as its name.
struct AdLocation {
  std::string name;
  AdLocation() = default;
  AdLocation(std::string n) : name(std::move(n)) {}  // NOLINT(google-explicit-constructor)
  AdLocation(const char* n) : name(n) {}             // NOLINT(google-explicit-constructor)
  static AdLocation Default() { return AdLocation("Default"); }
  const std::string& ToString() const { return name; }
  bool operator==(const AdLocation&) const = default;
  bool operator<(const AdLocation& other) const { return name < other.name; }
};

enum class LoadError { NoAdFound, InternetUnavailable, DisplayFailed, Internal };
enum class ClickError { UriInvalid, UriUnrecognized, Internal };
enum class DataUseConsent { CcpaOptInSale, CcpaOptOutSale, GdprBehavioral, GdprNonBehavioral };
const char* LoadErrorName(LoadError e);
const char* ClickErrorName(ClickError e);

class AdNetworkA : public Subsystem {
 public:
  static constexpr FrameSlot kFrameSlot = FrameSlot::AdNetworkA;
  // The 19 events, in the order the adapter subscribes them.
  Event<bool> didInitialize;
  Event<AdLocation, LoadError> didFailToLoadInterstitial;
  Event<AdLocation> didDismissInterstitial;
  Event<AdLocation> didCloseInterstitial;
  Event<AdLocation> didClickInterstitial;
  Event<AdLocation> didCacheInterstitial;
  /// `show` starts true; a handler sets it false to keep the ad from showing.
  Event<AdLocation, bool&> shouldDisplayInterstitial;
  Event<AdLocation> didDisplayInterstitial;
  Event<AdLocation, ClickError> didFailToRecordClick;
  Event<AdLocation, LoadError> didFailToLoadRewardedVideo;
  Event<AdLocation> didDismissRewardedVideo;
  Event<AdLocation> didCloseRewardedVideo;
  Event<AdLocation> didClickRewardedVideo;
  Event<AdLocation> didCacheRewardedVideo;
  Event<AdLocation, bool&> shouldDisplayRewardedVideo;
  Event<AdLocation, int> didCompleteRewardedVideo;
  Event<AdLocation> didDisplayRewardedVideo;
  Event<> didPauseClickForConfirmation;
  Event<AdLocation> willDisplayVideo;

  // SDK operations ---------------------------------------------------------------
  bool HasInterstitial(const AdLocation& location) const { return Cached(AdKind::Interstitial, location); }
  bool HasRewardedVideo(const AdLocation& location) const { return Cached(AdKind::RewardedVideo, location); }
  /// Starts a load unless one is cached or loading for the location.
  void CacheInterstitial(const AdLocation& location) { Cache(AdKind::Interstitial, location); }
  void CacheRewardedVideo(const AdLocation& location) { Cache(AdKind::RewardedVideo, location); }
  /// Throws Error while another ad of this network is on screen.
  void ShowInterstitial(const AdLocation& location) { Show(AdKind::Interstitial, location); }
  void ShowRewardedVideo(const AdLocation& location) { Show(AdKind::RewardedVideo, location); }
  /// With automatic caching on, a shown ad is replaced by a new load for its location.
  void SetAutoCacheAds(bool on) { autoCache_ = on; }
  bool GetAutoCacheAds() const { return autoCache_; }
  /// True from the first frame on (the SDK starts itself).
  bool IsInitialized() const { return initialized_; }
  void AddDataUseConsent(DataUseConsent consent) { consents_.push_back(consent); }
  void ReportAgeGatePassed() { ++ageGateReports_; }

  // Sandbox controls and inspection ------------------------------------------------
  void fills(bool value) { fills_ = value; }
  bool fills() const { return fills_; }
  void outcome(AdOutcome value) { outcome_ = value; }
  /// Seconds of game time a load takes.
  void cacheDelay(double seconds) { cacheDelay_ = seconds; }
  /// The reward a finished video reports.
  void rewardAmount(int value) { reward_ = value; }
  void presenter(AdPresenter* p) { presenter_ = p; }
  const std::vector<DataUseConsent>& consents() const { return consents_; }
  int ageGateReports() const { return ageGateReports_; }
  /// Loads started (not counting requests that were ignored).
  int loadCount() const { return loads_; }
  /// Ads that reached the screen.
  int shownCount() const { return shown_; }
  bool presenting() const { return presenting_; }

  void BeforeRoutines() override;

 private:
  using Key = std::pair<AdKind, AdLocation>;
  bool Cached(AdKind kind, const AdLocation& location) const;
  void Cache(AdKind kind, const AdLocation& location);
  void Show(AdKind kind, const AdLocation& location);
  void EndShow(AdKind kind, const AdLocation& location, AdResult result);

  bool fills_ = false;
  AdOutcome outcome_ = AdOutcome::Finish;
  double cacheDelay_ = 0.5;  // game seconds from a cache call to the ad being ready
  int reward_ = 1;
  bool autoCache_ = false;
  bool initialized_ = false;
  bool presenting_ = false;
  AdPresenter* presenter_ = nullptr;
  std::vector<DataUseConsent> consents_;
  int ageGateReports_ = 0, loads_ = 0, shown_ = 0;
  std::map<Key, bool> cached_;
  std::map<Key, double> loading_;  // game time the load ends
};

// Network B ------------------------------------------------------------------

enum class ShowResult { Failed, Skipped, Finished };
const char* ShowResultName(ShowResult r);

/// Receives network B's show results. A Component that implements it is
/// dropped from the listeners when it is destroyed.
class PlacementListener {
 public:
  virtual ~PlacementListener() = default;
  virtual void OnPlacementReady(std::string placementId) = 0;
  virtual void OnPlacementStart(std::string placementId) = 0;
  virtual void OnPlacementFinish(std::string placementId, ShowResult result) = 0;
  virtual void OnPlacementError(std::string message) = 0;
};

struct BannerLoadOptions {
  std::function<void()> loadCallback;
  std::function<void(std::string)> errorCallback;
};

class AdNetworkB : public Subsystem {
 public:
  static constexpr FrameSlot kFrameSlot = FrameSlot::AdNetworkB;
  /// The placements of the game's network configuration.
  struct Config {
    std::string defaultPlacement = "video";
    std::vector<std::string> placements{"video", "rewardedVideo"};
    std::vector<std::string> bannerPlacements{"Banner"};
  };

  void AddListener(PlacementListener* listener);
  void RemoveListener(PlacementListener* listener);
  /// Starts the SDK; every placement then loads on its own.
  void Initialize(const std::string& gameId, bool testMode);
  bool isInitialized() const { return initialized_; }
  const std::string& gameId() const { return gameId_; }
  bool testMode() const { return testMode_; }

  /// The default placement, or a named one, is ready to show.
  bool IsReady() const { return IsReady(config_.defaultPlacement); }
  bool IsReady(const std::string& placementId) const;
  /// Shows a ready placement. Throws Error before Initialize or while an ad
  /// is on screen; a placement that is not ready gives OnPlacementError.
  void Show() { Show(config_.defaultPlacement); }
  void Show(const std::string& placementId);

  void LoadBanner(const std::string& placementId, BannerLoadOptions options = {});
  bool IsBannerLoaded() const { return bannerLoaded_; }
  void SetBannerPosition(BannerPosition position) { bannerPosition_ = position; }
  BannerPosition bannerPosition() const { return bannerPosition_; }
  /// Throws Error when no banner is loaded.
  void ShowBanner(const std::string& placementId);
  /// Hides the banner; `destroy` also unloads it.
  void HideBanner(bool destroy);
  bool bannerVisible() const { return bannerVisible_; }

  // Sandbox controls and inspection ------------------------------------------------
  void config(const Config& c) { config_ = c; }
  const Config& config() const { return config_; }
  /// Turning fill on starts loads for placements that are not ready.
  void fills(bool value);
  bool fills() const { return fills_; }
  void outcome(AdOutcome value) { outcome_ = value; }
  void loadDelay(double seconds) { loadDelay_ = seconds; }
  void presenter(AdPresenter* p) { presenter_ = p; }
  int bannerLoadCount() const { return bannerLoads_; }
  int shownCount() const { return shown_; }
  bool presenting() const { return presenting_; }

  void BeforeRoutines() override;
  void OnComponentDestroyed(Component& c) override;

 private:
  template <class F>
  void Tell(const char* what, F&& call);
  bool Known(const std::string& placementId) const;
  void Load(const std::string& placementId);
  void EndShow(const std::string& placementId, AdResult result);

  Config config_;
  bool fills_ = false;
  AdOutcome outcome_ = AdOutcome::Finish;
  double loadDelay_ = 0.5;  // game seconds from a load to its answer
  bool initialized_ = false, testMode_ = false, presenting_ = false;
  std::string gameId_;
  AdPresenter* presenter_ = nullptr;
  std::vector<PlacementListener*> listeners_;
  std::map<std::string, bool> ready_;
  std::map<std::string, double> loading_;
  struct BannerLoad {
    std::string placementId;
    BannerLoadOptions options;
    double due;
  };
  std::vector<BannerLoad> bannerLoading_;
  bool bannerLoaded_ = false, bannerVisible_ = false;
  BannerPosition bannerPosition_ = BannerPosition::BottomCenter;
  int bannerLoads_ = 0, shown_ = 0;
};

// Script entry points (the `ads ...` commands) ------------------------------------

/// `ads A|B|both fill|empty`: the network(s) fill their loads from now on, or not.
void ScriptFill(Network network, bool fills);
/// `ads outcome finish|skip|fail`: how the next ads shown end, on both networks.
void ScriptOutcome(AdOutcome outcome);
/// The window's presenter for both networks (null: scripted outcomes at once).
void SetPresenter(AdPresenter* presenter);
/// "A", "B", "both"; none otherwise.
std::optional<Network> ParseNetwork(const std::string& word);
/// "finish", "skip", "fail"; none otherwise.
std::optional<AdOutcome> ParseOutcome(const std::string& word);

}  // namespace platform::ads
