// The mediator over the two sandbox networks: order, readiness, shows, the
// reward handshake and the review request.
#include <climits>

#include "ads/AdsFixture.h"
#include "platform/services/Review.h"

using namespace ads_test;
using namespace platform;
using namespace platform::ads;

namespace {

// Drives one AdManager over two scripted networks and checks which of them shows an ad, who is
// paid for a video and what gets logged. Each test builds its own AdWorld, and Start says which
// network has ads ready. Shows are judged by the networks' own counters, and rewards by the flags
// on the two adapters and by canGiveReward for the asking component. Settings such as a cache
// delay, a placement list or a presenter are made before Start.
constexpr Sequence A = Sequence::LocationNetwork;
constexpr Sequence B = Sequence::PlacementNetwork;

/// Which network showed an ad since the counts were taken.
char Shown(AdWorld& w, int aBefore, int bBefore) {
  bool byA = w.a.shownCount() > aBefore, byB = w.b.shownCount() > bBefore;
  if (byA && byB) return '2';
  return byA ? 'A' : byB ? 'B' : '-';
}

}  // namespace

TEST(AdManagerOrder, EveryPriorityPicksTheFirstReadyNetwork) {
  struct Case {
    Sequence first, second;
    bool readyA, readyB;
    char interstitial, rewarded;  // network expected to show, '-' for none
  };
  // A network missing from the order is not used even when it alone is ready: [A, A] with only B
  // ready expects '-', although both readiness checks below are true.
  const Case cases[] = {
      {A, B, true, true, 'A', 'A'},  {A, B, false, true, 'B', 'B'},  {A, B, true, false, 'A', 'A'},
      {B, A, true, true, 'B', 'B'},  {B, A, true, false, 'A', 'A'},  {B, A, false, true, 'B', 'B'},
      {A, A, true, true, 'A', 'A'},  {A, A, false, true, '-', '-'},  {B, B, true, true, 'B', 'B'},
      {B, B, true, false, '-', '-'}, {A, B, false, false, '-', '-'},
  };
  for (const Case& c : cases) {
    for (int kind = 0; kind < 2; ++kind) {
      // A fresh world for each kind, so that an ad used up by the interstitial pass cannot change
      // the rewarded one.
      AdWorld w;
      w.Start(c.readyA, c.readyB);
      AdManager& m = w.manager();
      m.priority = {c.first, c.second};
      SCOPED_TRACE(testing::Message() << "priority [" << int(c.first) << "," << int(c.second) << "] readyA " << c.readyA
                                      << " readyB " << c.readyB << (kind ? " rewarded" : " interstitial"));
      // Readiness does not depend on the order: [A, A] still counts network B.
      EXPECT_EQ(m.isInterstitialReady(), c.readyA || c.readyB);
      EXPECT_EQ(m.isRewardedVideoReady(), c.readyA || c.readyB);
      int a0 = w.a.shownCount(), b0 = w.b.shownCount();
      if (kind == 0)
        m.ShowInterstitialAd();
      else
        m.ShowRewardedVideoAd(w.asker());
      EXPECT_EQ(Shown(w, a0, b0), kind == 0 ? c.interstitial : c.rewarded);
      if (c.readyA && c.readyB && Shown(w, a0, b0) == 'B') {  // the other network keeps its ad
        EXPECT_TRUE(kind == 0 ? w.a.HasInterstitial("Game Screen") : w.a.HasRewardedVideo("Game Screen"));
      }
    }
  }
}

TEST(AdManagerOrder, ChangePriorityPutsNetworkAFirstOnlyForOne) {
  AdWorld w;
  w.Start(false, false);
  AdManager& m = w.manager();
  for (int value : {0, 2, -1, INT_MAX, INT_MIN, 1}) {
    // Neither expected order is [A, A], so a call that leaves the priority untouched fails for
    // every value.
    m.priority = {A, A};
    m.ChangePriority(value);
    std::array<Sequence, 2> expected = value == 1 ? std::array{A, B} : std::array{B, A};
    EXPECT_EQ(m.priority, expected) << value;
  }
}

TEST(AdManagerReward, RewardedFallsBackToAnInterstitialThatPaysNothing) {
  AdWorld w;
  AdNetworkB::Config onlyInterstitial;
  // With "video" as its one placement, network B has an interstitial to offer but no rewarded
  // video, and network A has nothing ready. The two assertions below confirm that start before the
  // fallback is tried.
  onlyInterstitial.placements = {"video"};
  w.b.config(onlyInterstitial);
  w.Start(false, true);
  AdManager& m = w.manager();
  ASSERT_FALSE(m.isRewardedVideoReady());
  ASSERT_TRUE(m.isInterstitialReady());
  m.ShowRewardedVideoAd(w.asker());
  EXPECT_EQ(w.b.shownCount(), 1);
  // The player did see an ad, but an interstitial must not leave a reward waiting for the asker.
  EXPECT_FALSE(m.canGiveReward(w.asker()));
}

TEST(AdManagerReward, OnlyAFinishedRewardedVideoSetsAFlag) {
  struct Case {
    const char* what;
    Sequence network;
    bool rewarded;
    AdOutcome outcome;
    bool flag;
  };
  const Case cases[] = {
      {"A video finished", A, true, AdOutcome::Finish, true},
      {"A video skipped", A, true, AdOutcome::Skip, false},
      {"A video failed", A, true, AdOutcome::Fail, false},
      {"A interstitial finished", A, false, AdOutcome::Finish, false},
      {"B video finished", B, true, AdOutcome::Finish, true},
      {"B video skipped", B, true, AdOutcome::Skip, false},
      {"B video failed", B, true, AdOutcome::Fail, false},
      {"B default placement finished", B, false, AdOutcome::Finish, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AdWorld w;
    w.Start(true, true);
    AdManager& m = w.manager();
    // Both networks are ready, so naming the same one twice is what forces the show onto the
    // network under test.
    m.priority = {c.network, c.network};
    ScriptOutcome(c.outcome);
    if (c.rewarded)
      m.ShowRewardedVideoAd(w.asker());
    else
      m.ShowInterstitialAd();
    // Each adapter has its own flag. Checking both also catches a finish on one network that
    // raises the flag of the other.
    EXPECT_EQ(w.location().canGiveReward, c.flag && c.network == A);
    EXPECT_EQ(w.placement().canGivePlacementReward, c.flag && c.network == B);
    EXPECT_EQ(m.canGiveReward(w.asker()), c.flag);
  }
}

TEST(AdManagerReward, BothFlagsAtOncePayTheAskerOnce) {
  AdWorld w;
  w.Start(true, true);
  AdManager& m = w.manager();
  m.ShowRewardedVideoAd(w.asker());  // network A finishes it
  // Raised by hand, because one show finishes on one network only. The single report below has to
  // clear both flags, or the second poll would pay the same asker again.
  w.placement().canGivePlacementReward = true;
  ASSERT_TRUE(w.location().canGiveReward);
  int paid = 0;
  if (m.canGiveReward(w.asker())) {
    m.ReportRewardIsGiven(w.asker());
    ++paid;
  }
  if (m.canGiveReward(w.asker())) ++paid;  // a second poll finds nothing
  EXPECT_EQ(paid, 1);
  EXPECT_FALSE(w.location().canGiveReward);
  EXPECT_FALSE(w.placement().canGivePlacementReward);
}

namespace {
/// A screen that pays any video owed to it, late in every frame.
struct PayingScreen : platform::Component {
  // Static, because the scene's loader creates the screen and the test holds no pointer to it. The
  // count outlives a world, so a test sets it to 0 before use.
  static inline int paid = 0;
  void LateEveryFrame() override {
    AdManager* m = AdManager::Instance();
    if (m && m->canGiveReward(*this)) {
      // Reporting is what clears the debt; without it the same video would be counted again on the
      // next frame.
      m->ReportRewardIsGiven(*this);
      ++paid;
    }
  }
};
}  // namespace

TEST(AdManagerReward, AVideoIsOwedOnlyToTheScreenThatAskedForIt) {
  AdWorld w;
  // The shop scene brings an ad object of its own, so loading it puts a second manager beside the
  // first and lets the end of the test check that the copies go.
  w.tw.world().RegisterScene("Shop", [](platform::Scene&) {
    content::AddAdObject();
    platform::CreateObject("Shop").Add<PayingScreen>();
  });
  PayingScreen::paid = 0;
  w.Start(true, false);
  AdManager* first = &w.manager();
  // This leaves a finished video unpaid, owed to a component that the scene load is about to
  // remove.
  first->ShowRewardedVideoAd(w.asker());  // finished, and its screen never polls

  w.tw.world().LoadScene("Shop");  // the asker goes with its scene
  w.tw.StepFrames(10);
  // The manager that holds the unpaid video is still the one in use, so the zero below is not
  // merely the result of a new manager with no flags.
  EXPECT_EQ(AdManager::Instance(), first);
  EXPECT_EQ(PayingScreen::paid, 0);
  // The shop's own video is the shop's, even with an unpaid one before it.
  first->LoadRewardedVideoAd();
  // Gives the requested video time to load before the shop asks for it.
  w.tw.StepSeconds(1);
  first->ShowRewardedVideoAd(*platform::FindFirst<PayingScreen>());
  w.tw.StepFrames(2);
  EXPECT_EQ(PayingScreen::paid, 1);
  // A flag raised with no screen waiting for it pays nobody.
  w.location().canGiveReward = true;
  w.tw.StepFrames(2);
  EXPECT_EQ(PayingScreen::paid, 1);
  // The flag is dropped although nobody was paid, so it cannot be left over for a screen that asks
  // later.
  EXPECT_FALSE(w.location().canGiveReward);
  // The copies the two scenes brought are gone, adapters and all.
  EXPECT_EQ(w.tw.world().FindAll<AdManager>().size(), 1u);
  EXPECT_EQ(w.tw.world().FindAll<LocationAdNetworkCaller>().size(), 1u);
  EXPECT_EQ(w.tw.world().FindAll<PlacementAdNetworkCaller>().size(), 1u);
}

TEST(AdManagerShow, TenInterstitialsInARowAreTenShows) {
  AdWorld w;
  // Half of the 0.2 seconds stepped before each show, so the next ad has time to arrive without
  // the test asking for a load.
  w.a.cacheDelay(0.1);
  w.Start(true, false);
  AdManager& m = w.manager();
  for (int i = 0; i < 10; ++i) {
    w.tw.StepSeconds(0.2);  // automatic caching brings the next one
    ASSERT_TRUE(m.isInterstitialReady()) << i;
    m.ShowInterstitialAd();
  }
  EXPECT_EQ(w.a.shownCount(), 10);
}

TEST(AdManagerShow, AnExceptionWhileShowingAnInterstitialIsLoggedAndSwallowed) {
  AdWorld w;
  // Keeps an ad on screen until End is called, which lets the test ask for a second show while the
  // first is still up.
  HoldingPresenter presenter;
  SetPresenter(&presenter);
  w.Start(true, false);
  AdManager& m = w.manager();
  m.ShowInterstitialAd();  // stays on screen
  ASSERT_EQ(presenter.shown.size(), 1u);
  // A second ad has to be ready, so that the show below is refused because of the ad on screen and
  // not for want of one.
  m.LoadInterstitialAd();
  m.LoadRewardedVideoAd();
  w.tw.StepSeconds(1.0);
  ASSERT_TRUE(m.isInterstitialReady());

  EXPECT_NO_THROW(m.ShowInterstitialAd());
  EXPECT_EQ(w.tw.log().Texts(LogLevel::Info).back(),
            "ShowInterstial _network A: cannot show an interstitial while an ad is on screen");
  // The rewarded path has no catch of its own: its caller's boundary logs it.
  EXPECT_THROW(m.ShowRewardedVideoAd(w.asker()), std::exception);
  presenter.End(AdOutcome::Finish);
  // The presenter is a local of this test, so it is detached before it goes out of scope, and
  // after End has closed the ad it held.
  SetPresenter(nullptr);
  // Neither refused attempt counts as a show.
  EXPECT_EQ(w.a.shownCount(), 1);
}

TEST(AdManagerShow, LoadsAskOnlyNetworkAAndBannerEntryPointsDoNothing) {
  AdWorld w;
  w.Start(false, false);
  AdManager& m = w.manager();
  int loads = w.a.loadCount();
  m.LoadInterstitialAd();
  m.LoadRewardedVideoAd();
  // One load for each of the two calls above.
  EXPECT_EQ(w.a.loadCount(), loads + 2);
  // The line count is taken after the loads, so the comparison at the end covers the three banner
  // calls alone.
  size_t lines = w.tw.log().Lines().size();
  m.ShowBannerAdTop();
  m.ShowBannerAdBottom();
  m.DestroyBanner();
  EXPECT_EQ(w.b.bannerLoadCount(), 0);
  EXPECT_FALSE(w.b.bannerVisible());
  EXPECT_EQ(w.tw.log().Lines().size(), lines);
}

TEST(AdManagerReview, ErrorsGiveOneErrorLineAndASuccessGivesNone) {
  struct Case {
    ReviewErrorCode request, launch;
    std::vector<std::string> errors;
    int launches;
  };
  // A failed request ends the flow before the launch, hence 0 launches and one line even when both
  // steps are scripted to fail. A failed launch still counts as a launch.
  const Case cases[] = {
      {ReviewErrorCode::NoError, ReviewErrorCode::NoError, {}, 1},
      {ReviewErrorCode::ServiceUnavailable,
       ReviewErrorCode::NoError,
       {"mymy requestFlowOperation ServiceUnavailable"},
       0},
      {ReviewErrorCode::NoError, ReviewErrorCode::InvalidRequest, {"mymy launchFlowOperation InvalidRequest"}, 1},
      {ReviewErrorCode::Unknown, ReviewErrorCode::Unknown, {"mymy requestFlowOperation Unknown"}, 0},
  };
  for (const Case& c : cases) {
    AdWorld w;
    w.Start(false, false);
    auto& review = w.tw.world().Service<ReviewService>();
    review.ScriptRequestError(c.request);
    review.ScriptLaunchError(c.launch);
    w.manager().RequestForReview();
    // The review flow runs over several frames, so the log and the counters are read only after a
    // few have passed.
    w.tw.StepFrames(5);
    EXPECT_EQ(w.tw.log().Texts(LogLevel::Error), c.errors);
    EXPECT_EQ(review.requestCount(), 1);
    EXPECT_EQ(review.launchCount(), c.launches);
  }
}

// A request on an inactive object has to end quietly: no exception, no call to the review service
// and no error line.
TEST(AdManagerReview, AnInactiveAdObjectIgnoresTheRequest) {
  AdWorld w;
  w.Start(false, false);
  AdManager& m = w.manager();
  m.gameObject().SetActive(false);
  EXPECT_NO_THROW(m.RequestForReview());
  w.tw.StepFrames(3);
  EXPECT_EQ(w.tw.world().Service<ReviewService>().requestCount(), 0);
  EXPECT_TRUE(w.tw.log().Texts(LogLevel::Error).empty());
}
