// The ad sandboxes' callback orders for each outcome, fill and caching.
#include <gtest/gtest.h>

#include "platform/core/Error.h"
#include "platform/services/AdNetworks.h"
#include "support/TestWorld.h"

using namespace platform;
using namespace platform::ads;

namespace {

/// Records every event of network A as "name location".
struct RecorderA {
  std::vector<std::string> calls;
  // Written into the show argument of both shouldDisplay events; false declines the ad.
  bool answer = true;
  // The handlers capture this recorder's address, so it must not move or go away while the network
  // can still raise events.
  void Subscribe(AdNetworkA& a) {
    // Builds the handler for the events that carry a location and nothing else. Events with an
    // error, a reward or an answer to give need handlers of their own.
    auto loc = [this](const char* name) {
      return [this, name](AdLocation l) { calls.push_back(std::string(name) + " " + l.name); };
    };
    a.didInitialize.Add([this](bool ok) { calls.push_back(std::string("didInitialize ") + (ok ? "True" : "False")); });
    a.didFailToLoadInterstitial.Add([this](AdLocation l, LoadError e) {
      calls.push_back("didFailToLoadInterstitial " + l.name + " " + LoadErrorName(e));
    });
    a.didDismissInterstitial.Add(loc("didDismissInterstitial"));
    a.didCloseInterstitial.Add(loc("didCloseInterstitial"));
    a.didClickInterstitial.Add(loc("didClickInterstitial"));
    a.didCacheInterstitial.Add(loc("didCacheInterstitial"));
    a.shouldDisplayInterstitial.Add([this](AdLocation l, bool& show) {
      calls.push_back("shouldDisplayInterstitial " + l.name);
      show = answer;
    });
    a.didDisplayInterstitial.Add(loc("didDisplayInterstitial"));
    a.didFailToLoadRewardedVideo.Add([this](AdLocation l, LoadError e) {
      calls.push_back("didFailToLoadRewardedVideo " + l.name + " " + LoadErrorName(e));
    });
    a.didDismissRewardedVideo.Add(loc("didDismissRewardedVideo"));
    a.didCloseRewardedVideo.Add(loc("didCloseRewardedVideo"));
    a.didClickRewardedVideo.Add(loc("didClickRewardedVideo"));
    a.didCacheRewardedVideo.Add(loc("didCacheRewardedVideo"));
    a.shouldDisplayRewardedVideo.Add([this](AdLocation l, bool& show) {
      calls.push_back("shouldDisplayRewardedVideo " + l.name);
      show = answer;
    });
    a.didCompleteRewardedVideo.Add([this](AdLocation l, int reward) {
      calls.push_back("didCompleteRewardedVideo " + l.name + " " + std::to_string(reward));
    });
    a.didDisplayRewardedVideo.Add(loc("didDisplayRewardedVideo"));
    a.willDisplayVideo.Add(loc("willDisplayVideo"));
  }
  // Empties the log as it returns it, so each expectation sees just the events since the previous
  // call.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

class AdNetworkATest : public ::testing::Test {
 protected:
  // Subscribes before the first frame, because didInitialize is raised during that step and a
  // later subscriber would miss it.
  void SetUp() override {
    rec.Subscribe(a);
    // The waits of 0.5 s in these tests match this delay.
    a.cacheDelay(0.5);
    tw.StepFrames(1);
    EXPECT_TRUE(a.IsInitialized());
    EXPECT_EQ(rec.Take(), std::vector<std::string>{"didInitialize True"});
  }
  // Leaves both kinds of ad cached and the log empty. Fill must be scripted on beforehand:
  // otherwise both loads fail and the last line throws those failure events away unseen.
  void CacheBoth(const AdLocation& loc) {
    a.CacheInterstitial(loc);
    a.CacheRewardedVideo(loc);
    tw.StepSeconds(0.5);
    rec.Take();
  }

  // Must stay declared before the reference below, which is initialised from this world's service;
  // members are initialised in declaration order.
  testing_support::TestWorld tw;
  AdNetworkA& a = tw.world().Service<AdNetworkA>();
  RecorderA rec;
};

TEST_F(AdNetworkATest, LoadsEndAfterTheDelayCachedOrFailed) {
  a.CacheInterstitial("Game Screen");  // empty network
  // 0.4 s is short of the 0.5 s delay, so nothing may be heard yet; the further 0.1 s completes
  // it.
  tw.StepSeconds(0.4);
  EXPECT_TRUE(rec.calls.empty());
  tw.StepSeconds(0.1);
  EXPECT_EQ(rec.Take(), std::vector<std::string>{"didFailToLoadInterstitial Game Screen NoAdFound"});
  EXPECT_FALSE(a.HasInterstitial("Game Screen"));

  // Affects loads started from here on. The interstitial that failed above is not retried, which
  // is why it is still missing further down.
  ScriptFill(Network::A, true);
  a.CacheRewardedVideo("Game Screen");
  a.CacheRewardedVideo("Game Screen");  // already loading: ignored
  tw.StepSeconds(0.5);
  EXPECT_EQ(rec.Take(), std::vector<std::string>{"didCacheRewardedVideo Game Screen"});
  EXPECT_TRUE(a.HasRewardedVideo("Game Screen"));
  EXPECT_FALSE(a.HasRewardedVideo("Default"));
  EXPECT_FALSE(a.HasInterstitial("Game Screen"));
  a.CacheRewardedVideo("Game Screen");  // already cached: ignored
  // One failed interstitial and one filled rewarded video. The two ignored requests do not count,
  // but the failed load does.
  EXPECT_EQ(a.loadCount(), 2);
}

// No presenter is set, so a show runs to its end inside the Show call and its events can be read
// without stepping the world.
TEST_F(AdNetworkATest, EachOutcomeRaisesItsCallbacksInOrder) {
  ScriptFill(Network::A, true);
  struct Case {
    AdKind kind;
    AdOutcome outcome;
    std::vector<std::string> expected;
  };
  // Finish and Skip differ by the didComplete event alone, which carries the reward. A failed show
  // stops after shouldDisplay and is reported through the didFailToLoad event with DisplayFailed,
  // with neither a display nor a close event.
  const Case cases[] = {
      {AdKind::RewardedVideo,
       AdOutcome::Finish,
       {"shouldDisplayRewardedVideo L", "willDisplayVideo L", "didDisplayRewardedVideo L",
        "didCompleteRewardedVideo L 1", "didDismissRewardedVideo L", "didCloseRewardedVideo L"}},
      {AdKind::RewardedVideo,
       AdOutcome::Skip,
       {"shouldDisplayRewardedVideo L", "willDisplayVideo L", "didDisplayRewardedVideo L", "didDismissRewardedVideo L",
        "didCloseRewardedVideo L"}},
      {AdKind::RewardedVideo,
       AdOutcome::Fail,
       {"shouldDisplayRewardedVideo L", "didFailToLoadRewardedVideo L DisplayFailed"}},
      {AdKind::Interstitial,
       AdOutcome::Finish,
       {"shouldDisplayInterstitial L", "didDisplayInterstitial L", "didDismissInterstitial L",
        "didCloseInterstitial L"}},
      {AdKind::Interstitial,
       AdOutcome::Fail,
       {"shouldDisplayInterstitial L", "didFailToLoadInterstitial L DisplayFailed"}},
  };
  for (const Case& c : cases) {
    // The previous round used up the ad it showed, so it is loaded again here. A kind that is
    // still cached is left as it is.
    CacheBoth("L");
    ScriptOutcome(c.outcome);
    if (c.kind == AdKind::RewardedVideo)
      a.ShowRewardedVideo("L");
    else
      a.ShowInterstitial("L");
    EXPECT_EQ(rec.Take(), c.expected) << static_cast<int>(c.kind) << "/" << static_cast<int>(c.outcome);
    // Every outcome consumes the ad, a failed show included.
    EXPECT_FALSE(c.kind == AdKind::RewardedVideo ? a.HasRewardedVideo("L") : a.HasInterstitial("L"));
  }
}

TEST_F(AdNetworkATest, NothingCachedDeclinedAndAutomaticCaching) {
  // With nothing cached the shouldDisplay question is not even asked; the show fails at once with
  // NoAdFound.
  a.ShowInterstitial("Default");
  EXPECT_EQ(rec.Take(), std::vector<std::string>{"didFailToLoadInterstitial Default NoAdFound"});

  ScriptFill(Network::A, true);
  CacheBoth("Default");
  rec.answer = false;  // shouldDisplay declines: the ad stays
  a.ShowInterstitial("Default");
  EXPECT_EQ(rec.Take(), std::vector<std::string>{"shouldDisplayInterstitial Default"});
  EXPECT_TRUE(a.HasInterstitial("Default"));
  rec.answer = true;

  // From now on a show starts the next load by itself: no Cache call follows, yet the ad is back
  // after the 0.5 s delay.
  a.SetAutoCacheAds(true);
  a.ShowRewardedVideo("Default");
  rec.Take();
  EXPECT_FALSE(a.HasRewardedVideo("Default"));
  tw.StepSeconds(0.5);
  EXPECT_EQ(rec.Take(), std::vector<std::string>{"didCacheRewardedVideo Default"});
  EXPECT_TRUE(a.HasRewardedVideo("Default"));
}

TEST_F(AdNetworkATest, PresenterHoldsTheShowUntilItCloses) {
  struct Presenter : AdPresenter {
    // The completion callbacks of shows still on screen. Present returns without calling its
    // callback, so the show stays open until the test calls the stored one.
    std::vector<std::function<void(AdResult)>> open;
    std::vector<AdPresentation> seen;
    void Present(const AdPresentation& ad, std::function<void(AdResult)> done) override {
      seen.push_back(ad);
      open.push_back(std::move(done));
    }
  } presenter;
  // The service is given a pointer to a local object, so the test resets it to null before that
  // object goes out of scope.
  SetPresenter(&presenter);
  ScriptFill(Network::A, true);
  CacheBoth("L");
  a.ShowRewardedVideo("L");
  // The sequence stops at didDisplay; the dismiss and close events wait for the presenter's
  // callback.
  EXPECT_EQ(rec.Take(), (std::vector<std::string>{"shouldDisplayRewardedVideo L", "willDisplayVideo L",
                                                  "didDisplayRewardedVideo L"}));
  ASSERT_EQ(presenter.seen.size(), 1u);
  EXPECT_EQ(presenter.seen[0].where, "L");
  // CacheBoth has also cached an interstitial for this location, so the error comes from the open
  // show and not from a missing ad.
  EXPECT_THROW(a.ShowInterstitial("L"), Error);  // one ad on screen at a time
  // The second field reports a click, which is raised before the dismissal. The outcome is Skip,
  // so no didComplete event follows.
  presenter.open[0](AdResult{AdOutcome::Skip, true});
  EXPECT_EQ(rec.Take(), (std::vector<std::string>{"didClickRewardedVideo L", "didDismissRewardedVideo L",
                                                  "didCloseRewardedVideo L"}));
  SetPresenter(nullptr);
}

TEST_F(AdNetworkATest, AThrowingHandlerIsLoggedAndTheShowGoesOn) {
  ScriptFill(Network::A, true);
  CacheBoth("L");
  int calls = 0;
  // Throws in the middle of the sequence. The close event must still arrive as the last one, and
  // the exception text must end up in the log.
  a.didDisplayInterstitial.Add([&calls](AdLocation) {
    ++calls;
    throw std::runtime_error("handler broke");
  });
  a.ShowInterstitial("L");
  EXPECT_EQ(rec.Take().back(), "didCloseInterstitial L");
  EXPECT_TRUE(tw.log().Contains("handler broke"));
  EXPECT_EQ(calls, 1);
}

// Plays the recorder's part for network B, which reports through a listener interface instead of
// separate events.
struct Listener : PlacementListener {
  std::vector<std::string> calls;
  void OnPlacementReady(std::string id) override { calls.push_back("ready " + id); }
  void OnPlacementStart(std::string id) override { calls.push_back("start " + id); }
  void OnPlacementFinish(std::string id, ShowResult r) override {
    calls.push_back("finish " + id + " " + ShowResultName(r));
  }
  void OnPlacementError(std::string message) override { calls.push_back("error " + message); }
  std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

// The listener is not attached here; a test that wants its events adds it before calling
// Initialize, so that the first load results are heard.
class AdNetworkBTest : public ::testing::Test {
 protected:
  testing_support::TestWorld tw;
  AdNetworkB& b = tw.world().Service<AdNetworkB>();
  Listener listener;
};

TEST_F(AdNetworkBTest, NoFillMeansNothingReadyUntilTheNetworkFills) {
  b.AddListener(&listener);
  EXPECT_THROW(b.Show(), Error);  // before Initialize
  // Initialize starts loading the placements by itself; no load call follows, yet both report
  // within half a second.
  b.Initialize("1234567", true);
  EXPECT_EQ(b.gameId(), "1234567");
  EXPECT_TRUE(b.testMode());
  tw.StepSeconds(0.5);
  EXPECT_FALSE(b.IsReady());
  EXPECT_FALSE(b.IsReady("rewardedVideo"));
  EXPECT_EQ(listener.Take(), (std::vector<std::string>{"error no fill for placement 'rewardedVideo'",
                                                       "error no fill for placement 'video'"}));
  // Once initialised, showing a placement that is not ready is reported to the listener and does
  // not throw, unlike the call made before Initialize.
  b.Show("rewardedVideo");
  EXPECT_EQ(listener.Take(), std::vector<std::string>{"error placement 'rewardedVideo' is not ready"});

  // Nothing is requested again after this, so the ready events show that the network keeps
  // retrying unfilled placements by itself.
  ScriptFill(Network::B, true);
  tw.StepSeconds(0.5);
  EXPECT_TRUE(b.IsReady());
  EXPECT_TRUE(b.IsReady("rewardedVideo"));
  EXPECT_FALSE(b.IsReady("nonexistent"));
  EXPECT_EQ(listener.Take(), (std::vector<std::string>{"ready rewardedVideo", "ready video"}));
}

TEST_F(AdNetworkBTest, ShowOutcomesAndRefill) {
  b.AddListener(&listener);
  ScriptFill(Network::B, true);
  b.Initialize("g", false);
  tw.StepSeconds(0.5);
  listener.Take();
  struct Case {
    AdOutcome outcome;
    std::vector<std::string> expected;
  };
  // A failed show raises no start event but does raise both an error and a finish with Failed, so
  // code waiting for the finish gets one in each case.
  const Case cases[] = {
      {AdOutcome::Finish, {"start rewardedVideo", "finish rewardedVideo Finished"}},
      {AdOutcome::Skip, {"start rewardedVideo", "finish rewardedVideo Skipped"}},
      {AdOutcome::Fail, {"error placement 'rewardedVideo' failed to show", "finish rewardedVideo Failed"}},
  };
  for (const Case& c : cases) {
    // Each round depends on the refill at the end of the one before; without a ready placement the
    // expected events could not occur.
    ASSERT_TRUE(b.IsReady("rewardedVideo"));
    ScriptOutcome(c.outcome);
    b.Show("rewardedVideo");
    EXPECT_EQ(listener.Take(), c.expected);
    EXPECT_FALSE(b.IsReady("rewardedVideo"));
    tw.StepSeconds(0.5);  // refills on its own
    EXPECT_EQ(listener.Take(), std::vector<std::string>{"ready rewardedVideo"});
  }
  // Replaces the Fail scripted by the last case, so that the default placement plays through.
  ScriptOutcome(AdOutcome::Finish);
  b.Show();  // the default placement
  EXPECT_EQ(listener.Take(), (std::vector<std::string>{"start video", "finish video Finished"}));
}

TEST_F(AdNetworkBTest, BannerLoadErrorAndShowHide) {
  std::vector<std::string> errors;
  int loaded = 0;
  // Both callbacks refer to the test's locals, so the loads have to end before the test does; each
  // LoadBanner is followed by a step that covers the wait.
  BannerLoadOptions options{[&] { ++loaded; }, [&](std::string m) { errors.push_back(m); }};
  b.Initialize("g", false);
  b.LoadBanner("Banner", options);
  tw.StepSeconds(0.5);
  EXPECT_EQ(errors, std::vector<std::string>{"no fill for banner 'Banner'"});
  EXPECT_FALSE(b.IsBannerLoaded());
  // An unloaded banner throws on show, whereas an unready placement just reports an error to the
  // listener.
  EXPECT_THROW(b.ShowBanner("Banner"), Error);

  ScriptFill(Network::B, true);
  b.LoadBanner("Banner", options);
  tw.StepSeconds(0.5);
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(b.IsBannerLoaded());
  b.SetBannerPosition(BannerPosition::TopCenter);
  b.ShowBanner("Banner");
  EXPECT_TRUE(b.bannerVisible());
  EXPECT_EQ(b.bannerPosition(), BannerPosition::TopCenter);
  // Passing true discards the banner as well as hiding it, so it would have to be loaded again
  // before the next show.
  b.HideBanner(true);
  EXPECT_FALSE(b.bannerVisible());
  EXPECT_FALSE(b.IsBannerLoaded());
  // The load that found no fill counts too.
  EXPECT_EQ(b.bannerLoadCount(), 2);
}

TEST(AdScript, WordsParse) {
  EXPECT_EQ(ParseNetwork("A"), Network::A);
  EXPECT_EQ(ParseNetwork("both"), Network::Both);
  // An unknown word gives an empty result rather than an error or a default.
  EXPECT_FALSE(ParseNetwork("C"));
  EXPECT_EQ(ParseOutcome("skip"), AdOutcome::Skip);
  EXPECT_FALSE(ParseOutcome("finished"));
}

}  // namespace
