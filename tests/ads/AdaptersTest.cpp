// The two network adapters: network A's handlers and their lines, consent on
// every activation, the fallback location; network B's banner path.
#include <set>

#include "ads/AdsFixture.h"

using namespace ads_test;
using namespace platform;
using namespace platform::ads;

namespace {

/// Registrations on each of network A's 19 events, in table order.
std::vector<size_t> HandlerCounts(const AdNetworkA& a) {
  // The tests compare this list whole with a vector of 19 equal counts, so an event added to the
  // network needs a row here and a larger count there.
  return {a.didInitialize.Count(),
          a.didFailToLoadInterstitial.Count(),
          a.didDismissInterstitial.Count(),
          a.didCloseInterstitial.Count(),
          a.didClickInterstitial.Count(),
          a.didCacheInterstitial.Count(),
          a.shouldDisplayInterstitial.Count(),
          a.didDisplayInterstitial.Count(),
          a.didFailToRecordClick.Count(),
          a.didFailToLoadRewardedVideo.Count(),
          a.didDismissRewardedVideo.Count(),
          a.didCloseRewardedVideo.Count(),
          a.didClickRewardedVideo.Count(),
          a.didCacheRewardedVideo.Count(),
          a.shouldDisplayRewardedVideo.Count(),
          a.didCompleteRewardedVideo.Count(),
          a.didDisplayRewardedVideo.Count(),
          a.didPauseClickForConfirmation.Count(),
          a.willDisplayVideo.Count()};
}

}  // namespace

// The scene load is the first activation, and two rounds of switching the ad object off and on add
// two more. Zero counts while inactive show that each handler is removed again. A handler that
// stayed registered would be counted twice after the next activation.
TEST(LocationAdNetworkCaller, EachActivationSubscribesThe19HandlersOnceAndReportsConsent) {
  AdWorld w;
  w.Start(false, false);
  const std::vector<size_t> once(19, 1), none(19, 0);
  EXPECT_EQ(HandlerCounts(w.a), once);
  GameObject& adObject = w.manager().gameObject();
  for (int round = 0; round < 2; ++round) {
    adObject.SetActive(false);
    EXPECT_EQ(HandlerCounts(w.a), none);
    adObject.SetActive(true);
    EXPECT_EQ(HandlerCounts(w.a), once);
  }
  using C = DataUseConsent;
  // Three activations, each reporting the sale consent and then the behavioural one, make six
  // entries. The comparison is ordered, so swapping the two reports fails as well.
  EXPECT_EQ(w.a.consents(), (std::vector<C>{C::CcpaOptInSale, C::GdprBehavioral, C::CcpaOptInSale, C::GdprBehavioral,
                                            C::CcpaOptInSale, C::GdprBehavioral}));
  EXPECT_EQ(w.a.ageGateReports(), 3);
}

// Raises each event directly on the network, with no ad loaded or shown, so a line can come only
// from the adapter's own handler.
TEST(LocationAdNetworkCaller, EveryEventWritesItsLine) {
  AdWorld w;
  w.Start(false, false);
  LocationAdNetworkCaller& caller = w.location();
  AdNetworkA& a = w.a;
  const AdLocation gs("Game Screen"), def = AdLocation::Default();
  // The two display questions write their answer into this variable. It starts false, so the final
  // check fails if neither handler sets it.
  bool show = false;
  // The texts are matched exactly, including their uneven wording: a failed load ends in "at
  // location Game Screen", a failed click in "at location: Default".
  std::vector<std::pair<std::function<void()>, std::string>> table = {
      {[&] { a.didInitialize.Invoke(false); }, "didInitialize: False"},
      {[&] { a.didFailToLoadInterstitial.Invoke(gs, LoadError::InternetUnavailable); },
       "didFailToLoadInterstitial: InternetUnavailable at location Game Screen"},
      {[&] { a.didDismissInterstitial.Invoke(gs); }, "didDismissInterstitial: Game Screen"},
      {[&] { a.didCloseInterstitial.Invoke(def); }, "didCloseInterstitial: Default"},
      {[&] { a.didClickInterstitial.Invoke(gs); }, "didClickInterstitial: Game Screen"},
      {[&] { a.didCacheInterstitial.Invoke(gs); }, "didCacheInterstitial: Game Screen"},
      {[&] { a.shouldDisplayInterstitial.Invoke(gs, show); }, "shouldDisplayInterstitial @Game Screen : True"},
      {[&] { a.didDisplayInterstitial.Invoke(gs); }, "didDisplayInterstitial: Game Screen"},
      {[&] { a.didFailToRecordClick.Invoke(def, ClickError::UriInvalid); },
       "didFailToRecordClick: UriInvalid at location: Default"},
      {[&] { a.didFailToLoadRewardedVideo.Invoke(gs, LoadError::NoAdFound); },
       "didFailToLoadRewardedVideo: NoAdFound at location Game Screen"},
      {[&] { a.didDismissRewardedVideo.Invoke(gs); }, "didDismissRewardedVideo: Game Screen"},
      {[&] { a.didCloseRewardedVideo.Invoke(gs); }, "didCloseRewardedVideo: Game Screen"},
      {[&] { a.didClickRewardedVideo.Invoke(gs); }, "didClickRewardedVideo: Game Screen"},
      {[&] { a.didCacheRewardedVideo.Invoke(def); }, "didCacheRewardedVideo: Default"},
      {[&] { a.shouldDisplayRewardedVideo.Invoke(gs, show); }, "shouldDisplayRewardedVideo @Game Screen : True"},
      {[&] { a.didCompleteRewardedVideo.Invoke(def, 0); }, "didCompleteRewardedVideo: reward 0 at location Default"},
      {[&] { a.didDisplayRewardedVideo.Invoke(gs); }, "didDisplayRewardedVideo: Game Screen"},
      {[&] { a.didPauseClickForConfirmation.Invoke(); }, "didPauseClickForConfirmation called"},
      {[&] { a.willDisplayVideo.Invoke(gs); }, "willDisplayVideo: Game Screen"},
  };
  for (auto& [raise, line] : table) {
    // Counted anew for each row, so lines from the scene's start or from earlier rows don't
    // matter. A handler subscribed twice would add two lines and fail the size check.
    size_t before = w.tw.log().Lines().size();
    raise();
    ASSERT_EQ(w.tw.log().Lines().size(), before + 1) << line;
    EXPECT_EQ(w.tw.log().Lines().back(), (LogLine{LogLevel::Info, line}));
  }
  EXPECT_TRUE(show);                  // both display questions answered yes
  EXPECT_TRUE(caller.canGiveReward);  // a completed video with reward 0 still pays
}

TEST(LocationAdNetworkCaller, StartCachesBothKindsAndAShowFollowsTheNetworksOrder) {
  AdWorld w;
  // Must come before the scene loads: the adapter asks for its ads while starting, and the test
  // itself requests none.
  platform::ads::ScriptFill(Network::A, true);
  w.tw.LoadScene("Ads");
  w.tw.StepSeconds(1.0);
  EXPECT_TRUE(w.a.GetAutoCacheAds());
  auto texts = w.tw.log().Texts();
  // The ad object's probe and remote settings have no address here; that is said once each.
  std::erase_if(texts, [](const std::string& t) { return t.rfind("network: no address", 0) == 0; });
  // Network A is initialised by its first frame, after the adapter's start.
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0], "Is Initialized: False");
  EXPECT_EQ(texts[1], "didInitialize: True");
  // The two loads may finish in either order, so they are compared as a set. With the size fixed
  // at four, both must be there exactly once.
  EXPECT_EQ(std::set<std::string>(texts.begin() + 2, texts.end()),
            (std::set<std::string>{"didCacheRewardedVideo: Game Screen", "didCacheInterstitial: Game Screen"}));
  // Taken from the log itself and not from `texts`, which has had lines erased: its smaller size
  // would make the slice below begin too early.
  size_t from = w.tw.log().Texts().size();
  // No frame is stepped after this call, so the whole show, from the question to the closing, runs
  // inside it.
  w.location().showRewardedVideo("Game Screen");
  texts = w.tw.log().Texts();
  EXPECT_EQ(std::vector<std::string>(texts.begin() + from, texts.end()),
            (std::vector<std::string>{"shouldDisplayRewardedVideo @Game Screen : True", "willDisplayVideo: Game Screen",
                                      "didDisplayRewardedVideo: Game Screen",
                                      "didCompleteRewardedVideo: reward 1 at location Game Screen",
                                      "didDismissRewardedVideo: Game Screen", "didCloseRewardedVideo: Game Screen"}));
}

TEST(LocationAdNetworkCaller, NothingAtTheLocationFallsBackToDefault) {
  AdWorld w;
  w.Start(false, false);
  LocationAdNetworkCaller& caller = w.location();
  EXPECT_FALSE(caller.IsRewardedVideoReady("Game Screen"));  // nothing anywhere
  // Filling is switched on only after the start-up loads have come back empty, and only Default is
  // then cached. That leaves Game Screen without an interstitial.
  platform::ads::ScriptFill(Network::A, true);
  w.a.CacheInterstitial(AdLocation::Default());
  w.tw.StepSeconds(1.0);
  // hasInterstitial looks at the named location alone, while IsInterstitialReady also accepts
  // Default. This guard proves that the next check passes through the fallback.
  ASSERT_FALSE(caller.hasInterstitial("Game Screen"));
  EXPECT_TRUE(caller.IsInterstitialReady("Game Screen"));
  caller.ShowInterstitial("Game Screen");
  EXPECT_EQ(w.a.shownCount(), 1);
  EXPECT_TRUE(w.tw.log().Contains("didDisplayInterstitial: Default"));
  // A load skips a location that already has one.
  int loads = w.a.loadCount();
  // This direct request to the network is the one load counted below. The adapter's own request
  // for the same location then adds nothing.
  w.a.CacheInterstitial("Game Screen");
  w.tw.StepSeconds(1.0);
  caller.LoadInterstitial("Game Screen");
  EXPECT_EQ(w.a.loadCount(), loads + 1);
}

// The test never initialises network B itself; loading the scene does, with the game id and test
// mode from the content settings.
TEST(PlacementAdNetworkCaller, StartsNetworkBWithTheMediatorsSettings) {
  AdWorld w;
  w.Start(false, false);
  EXPECT_TRUE(w.b.isInitialized());
  EXPECT_EQ(w.b.gameId(), content::kPlacementGameId);
  EXPECT_EQ(w.b.testMode(), content::kAdsTestMode);
}

// Follows one banner through a failed load, a successful one, showing and destroying. A pending
// request blocks further ones, and the load error clears it, which is why the count goes from 1 to
// 2 only after the error.
TEST(PlacementAdNetworkCaller, OneBannerRequestUntilALoadError) {
  AdWorld w;
  w.Start(false, false);
  PlacementAdNetworkCaller& caller = w.placement();
  caller.LoadBanner();
  caller.LoadBanner();  // before any answer
  EXPECT_EQ(w.b.bannerLoadCount(), 1);
  w.tw.StepSeconds(1.0);  // the empty network answers with an error
  EXPECT_TRUE(w.tw.log().Contains("bannerLoadError no fill for banner 'Banner'"));
  EXPECT_FALSE(caller.bannerRequested());
  platform::ads::ScriptFill(Network::B, true);
  caller.LoadBanner();
  EXPECT_EQ(w.b.bannerLoadCount(), 2);
  w.tw.StepSeconds(1.0);
  ASSERT_TRUE(caller.isPlacementBannerReady());
  caller.LoadBanner();  // loaded: nothing more to ask
  EXPECT_EQ(w.b.bannerLoadCount(), 2);

  // False asks for the bottom position, which the adapter also remembers in lastBannerOnTop.
  caller.ShowBanner(false);
  EXPECT_TRUE(w.b.bannerVisible());
  EXPECT_EQ(w.b.bannerPosition(), BannerPosition::BottomCenter);
  EXPECT_FALSE(caller.lastBannerOnTop());
  caller.destroyBanner();
  EXPECT_FALSE(w.b.bannerVisible());
  EXPECT_FALSE(caller.isPlacementBannerReady());
  // Order and spelling must match what the adapter logs. The earlier bannerLoadError line is not
  // in this list, so it is written at a level other than Error.
  EXPECT_EQ(w.tw.log().Texts(LogLevel::Error),
            (std::vector<std::string>{"banner readyTrue", "Baner showTrue", "Baner show dddd"}));
}

TEST(PlacementAdNetworkCaller, ShowingABannerThatIsNotLoadedOnlyLogs) {
  AdWorld w;
  w.Start(false, false);
  // Both lines report the ready state, here False, and the call ends without making a banner
  // visible.
  w.placement().showBannerTop();
  EXPECT_FALSE(w.b.bannerVisible());
  EXPECT_EQ(w.tw.log().Texts(LogLevel::Error), (std::vector<std::string>{"banner readyFalse", "Baner showFalse"}));
}

// With network B empty, both calls must return before reaching the network: the shown count stays
// 0 and no reward is granted.
TEST(PlacementAdNetworkCaller, ShowsNothingWhileNotReady) {
  AdWorld w;
  w.Start(false, false);
  w.placement().ShowPlacementInterstitial();
  w.placement().ShowRewardedVideo();
  EXPECT_EQ(w.b.shownCount(), 0);
  EXPECT_FALSE(w.placement().canGivePlacementReward);
}
