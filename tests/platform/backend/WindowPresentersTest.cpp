// The window's presenters driven with fake time and canvas-space presses,
// rendered with the software renderer into a texture; no display needed.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "platform/backend/SoftwareRenderer.h"
#include "platform/backend/TextRasterizer.h"
#include "platform/backend/WindowPresenters.h"
#include "platform/core/Time.h"
#include "platform/services/AdNetworks.h"
#include "platform/services/Notifications.h"
#include "platform/services/Review.h"
#include "support/TestWorld.h"

using namespace platform;
using namespace platform::ads;

namespace {

constexpr double kPass = 1.0 / 60.0;

Vec2 Centre(UiRect r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
/// A point just inside a rect's lower-left corner (clear of any label).
Vec2 Corner(UiRect r) { return {r.x + 8, r.y + 8}; }

struct Pixels {
  SoftwareRenderer renderer;
  Texture frame{540, 960};
  /// The presenters' drawing over a plain green game frame.
  void Render(const WindowPresenters& p) {
    renderer.Begin(frame);
    renderer.Clear(Color::Hex(0x00ff00));
    DrawList list;
    p.Paint(list);
    renderer.DrawUi(list);
  }
  /// The colour at a canvas point as 0xRRGGBB.
  unsigned At(Vec2 canvas) const {
    int x = static_cast<int>(canvas.x * frame.width() / kCanvasWidth);
    int y = frame.height() - 1 - static_cast<int>(canvas.y * frame.height() / kCanvasHeight);
    const uint8_t* px = &frame.pixels()[(static_cast<size_t>(y) * frame.width() + x) * 4];
    return (unsigned(px[0]) << 16) | (unsigned(px[1]) << 8) | px[2];
  }
};

/// The width and height of the pixels a text's mask covers.
Vec2 InkSize(const TextMask& mask) {
  int x0 = mask.width, x1 = -1, y0 = mask.height, y1 = -1;
  for (int y = 0; y < mask.height; ++y)
    for (int x = 0; x < mask.width; ++x)
      if (mask.coverage[static_cast<size_t>(y) * mask.width + x])
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  return x1 < 0 ? Vec2{} : Vec2{static_cast<float>(x1 - x0 + 1), static_cast<float>(y1 - y0 + 1)};
}

struct Outcomes {
  std::vector<AdResult> results;
  std::function<void(AdResult)> Done() {
    return [this](AdResult r) { results.push_back(r); };
  }
};

}  // namespace

TEST(AdOverlay, AnInterstitialCannotBeClosedBefore2Seconds) {
  testing_support::TestWorld tw;
  WindowPresenters p;
  Pixels pixels;
  Outcomes out;
  p.ads().Present({Network::A, AdKind::Interstitial, "Game Screen"}, out.Done());
  const Vec2 close = Centre(p.ads().CloseButton());

  for (int i = 0; i < 119; ++i) p.FrameTime(kPass);  // 1.98 s
  p.HandleInput(true, close, false);
  p.HandleInput(false, close, true);
  EXPECT_TRUE(p.covering());
  EXPECT_TRUE(out.results.empty());
  pixels.Render(p);
  EXPECT_NE(pixels.At(Corner(p.ads().CloseButton())), 0xf2f2f2u);  // no close button yet
  EXPECT_NE(pixels.At({540, 100}), 0x00ff00u);                     // the game is covered

  p.FrameTime(2 * kPass);
  pixels.Render(p);
  EXPECT_EQ(pixels.At(Corner(p.ads().CloseButton())), 0xf2f2f2u);
  p.HandleInput(true, {540, 900}, false);  // a tap on the ad itself
  EXPECT_TRUE(p.covering());
  p.HandleInput(true, close, false);
  ASSERT_EQ(out.results.size(), 1u);
  EXPECT_EQ(out.results[0].outcome, AdOutcome::Finish);
  EXPECT_TRUE(out.results[0].clicked);
  EXPECT_FALSE(p.covering());
  pixels.Render(p);
  EXPECT_EQ(pixels.At({540, 100}), 0x00ff00u);
}

TEST(AdOverlay, ARewardedVideoClosedBefore5SecondsIsASkip) {
  struct Case {
    double seconds;
    bool escape;
    AdOutcome outcome;
  };
  for (Case c : {Case{0.5, true, AdOutcome::Skip}, Case{4.9, false, AdOutcome::Skip},
                 Case{5.0, true, AdOutcome::Finish}, Case{9.0, false, AdOutcome::Finish}}) {
    testing_support::TestWorld tw;
    WindowPresenters p;
    Outcomes out;
    p.ads().Present({Network::B, AdKind::RewardedVideo, "rewardedVideo"}, out.Done());
    for (double t = 0; t < c.seconds - 1e-9; t += kPass) p.FrameTime(kPass);
    EXPECT_TRUE(p.ads().closable());  // a video can always be left
    if (c.escape)
      p.HandleInput(false, {}, true);
    else
      p.HandleInput(true, Centre(p.ads().CloseButton()), false);
    ASSERT_EQ(out.results.size(), 1u) << c.seconds;
    EXPECT_EQ(out.results[0].outcome, c.outcome) << c.seconds;
  }
}

TEST(WindowPresenters, NoGameFramesRunWhileAnAdIsUpAndTimeResumesWithANormalFrame) {
  testing_support::TestWorld tw;
  auto& a = tw.world().Service<AdNetworkA>();
  WindowPresenters p;
  p.Install(tw.world());
  std::vector<std::string> calls;
  a.didCompleteRewardedVideo.Add([&](AdLocation, int) { calls.push_back("complete"); });
  a.didCloseRewardedVideo.Add([&](AdLocation) { calls.push_back("close"); });
  ScriptFill(Network::A, true);
  a.SetAutoCacheAds(true);
  a.CacheRewardedVideo("Game Screen");
  tw.StepSeconds(1);
  ASSERT_TRUE(a.HasRewardedVideo("Game Screen"));

  a.ShowRewardedVideo("Game Screen");
  ASSERT_TRUE(p.covering());
  const int64_t frames = Time::frameCount();
  const double time = Time::preciseTime();
  // The app's loop: a pass runs a frame only when the presenters allow it.
  auto pass = [&](double seconds) {
    if (auto dt = p.FrameTime(seconds)) tw.world().Frame(*dt);
  };
  for (int i = 0; i < 300; ++i) pass(kPass);  // 5 s of real time behind the ad
  EXPECT_EQ(Time::frameCount(), frames);
  EXPECT_EQ(Time::preciseTime(), time);
  EXPECT_TRUE(calls.empty());  // the network waits for the player

  p.HandleInput(false, {}, true);
  EXPECT_EQ(calls, (std::vector<std::string>{"complete", "close"}));
  pass(0.25);  // a long real pass right after the cover
  EXPECT_EQ(Time::frameCount(), frames + 1);
  EXPECT_DOUBLE_EQ(Time::preciseDeltaTime(), WindowPresenters::kResumeFrame);
  pass(kPass);
  EXPECT_EQ(Time::frameCount(), frames + 2);

  // A video left early reports no completion.
  tw.StepSeconds(1);  // automatic caching brings the next one
  calls.clear();
  ASSERT_TRUE(a.HasRewardedVideo("Game Screen"));
  a.ShowRewardedVideo("Game Screen");
  for (int i = 0; i < 60; ++i) pass(kPass);
  p.HandleInput(false, {}, true);
  EXPECT_EQ(calls, std::vector<std::string>{"close"});
}

TEST(WindowPresenters, TheReviewCardCoversTheGameOncePerRun) {
  testing_support::TestWorld tw;
  auto& review = tw.world().Service<ReviewService>();
  WindowPresenters p;
  p.Install(tw.world());
  Pixels pixels;
  auto launch = review.LaunchReviewFlow(nullptr);  // refused info: no card
  tw.StepFrames(2);
  EXPECT_TRUE(launch->isDone());
  EXPECT_FALSE(p.covering());

  auto request = review.RequestReviewFlow();
  tw.StepFrames(2);
  launch = review.LaunchReviewFlow(request->GetResult());
  tw.StepFrames(2);
  ASSERT_TRUE(p.covering());
  EXPECT_FALSE(launch->isDone());
  const int64_t frames = Time::frameCount();
  for (int i = 0; i < 30; ++i)
    if (auto dt = p.FrameTime(kPass)) tw.world().Frame(*dt);
  EXPECT_EQ(Time::frameCount(), frames);
  pixels.Render(p);
  EXPECT_EQ(pixels.At(Corner(p.review().Star(2))), 0xfff4ccu);
  EXPECT_EQ(pixels.At(Corner(p.review().NotNow())), 0xe4e4ecu);

  p.HandleInput(true, {60, 60}, false);  // outside the card: nothing
  EXPECT_TRUE(p.covering());
  p.HandleInput(true, Centre(p.review().Star(3)), false);
  EXPECT_FALSE(p.covering());
  EXPECT_EQ(p.review().rating(), 4);
  tw.StepFrames(1);
  EXPECT_TRUE(launch->isDone());
  EXPECT_EQ(launch->Error(), ReviewErrorCode::NoError);

  request = review.RequestReviewFlow();
  tw.StepFrames(2);
  launch = review.LaunchReviewFlow(request->GetResult());
  tw.StepFrames(2);
  EXPECT_FALSE(p.covering());  // no second card this run
  EXPECT_TRUE(launch->isDone());
  EXPECT_EQ(p.review().shownCount(), 1);
}

TEST(WindowPresenters, AToastShowsAtTheTopForAFewSecondsWhileFramesRun) {
  testing_support::TestWorld tw;
  WindowPresenters p;
  p.Install(tw.world());
  Pixels pixels;
  auto& notifications = tw.world().Service<NotificationService>();
  notifications.RegisterChannel({"coins", "Coins", "Coin reminders"});
  Notification n;
  n.title = "Free coins!";
  n.text = "Your reward is waiting";
  n.fireTime = WallClock::Now();
  ASSERT_TRUE(notifications.Post(n, "coins", 1));
  tw.StepFrames(1);
  ASSERT_TRUE(p.toasts().showing());
  EXPECT_EQ(p.toasts().current().notification.title, "Free coins!");
  EXPECT_FALSE(p.covering());
  pixels.Render(p);
  const Vec2 stripe{p.toasts().Rect().x + 6, p.toasts().Rect().y + 100};
  EXPECT_NE(pixels.At(stripe), 0x00ff00u);
  EXPECT_EQ(pixels.At({540, 900}), 0x00ff00u);  // the rest of the game shows

  const int64_t frames = Time::frameCount();
  int passes = 0;
  while (p.toasts().showing() && passes < 1000) {
    if (auto dt = p.FrameTime(kPass)) tw.world().Frame(*dt);
    ++passes;
  }
  EXPECT_EQ(Time::frameCount(), frames + passes);  // frames kept running
  EXPECT_NEAR(passes * kPass, ToastPresenter::kSeconds, 2 * kPass);
  pixels.Render(p);
  EXPECT_EQ(pixels.At(stripe), 0x00ff00u);
}

// A schedule edited by hand may hold a text of any length: laid out whole,
// two million characters held the window's frame for minutes.
TEST(WindowPresenters, AToastShowsAtMostTwoLinesOfALongNotification) {
  testing_support::TestWorld tw;
  WindowPresenters p;
  p.Install(tw.world());
  auto& notifications = tw.world().Service<NotificationService>();
  notifications.RegisterChannel({"coins", "Coins", "Coin reminders"});
  Notification n;
  n.title = std::string(1000, 'T');
  n.text = std::string(2000000, 'W');
  n.fireTime = WallClock::Now();
  ASSERT_TRUE(notifications.Post(n, "coins", 1));
  tw.StepFrames(1);
  ASSERT_TRUE(p.toasts().showing());
  EXPECT_EQ(p.toasts().current().notification.title, std::string(39, 'T') + "\u2026");
  EXPECT_EQ(p.toasts().current().notification.text, std::string(119, 'W') + "\u2026");
}

TEST(WindowPresenters, AStoreThatKeepsTheRunInMemoryIsToldToThePlayerOnce) {
  testing_support::TestWorld tw;
  {
    WindowPresenters p;
    p.Install(tw.world());
    EXPECT_FALSE(p.toasts().showing());  // a store that saves: nothing to say
  }
  // A data folder that cannot hold the file (a file stands where it should be).
  { std::ofstream(tw.dataDir() + "/blocked") << "x"; }
  tw.session().ReplaceStore(PreferencesStore::Open(tw.dataDir() + "/blocked/prefs.sqlite"));
  ASSERT_TRUE(Prefs::Store().sessionOnly());
  WindowPresenters p;
  p.Install(tw.world());
  ASSERT_TRUE(p.toasts().showing());
  EXPECT_EQ(p.toasts().current().notification.title, "Progress is not being saved");
  int passes = 0;
  while (p.toasts().showing() && passes < 1000) {
    if (auto dt = p.FrameTime(kPass)) tw.world().Frame(*dt);
    ++passes;
  }
  EXPECT_NEAR(passes * kPass, ToastPresenter::kSeconds, 2 * kPass);  // one toast, then gone
}

TEST(WindowPresenters, ScreenPixelsMapToTheCanvasWithLetterboxing) {
  EXPECT_EQ(WindowPresenters::ScreenToCanvas(270, 480, 540, 960), (Vec2{540, 960}));
  // A wider screen: bars left and right.
  Vec2 c = WindowPresenters::ScreenToCanvas(100 + 270, 480, 740, 960);
  EXPECT_NEAR(c.x, 540, 1e-3);
  EXPECT_NEAR(c.y, 960, 1e-3);
  // And back, where a stand-in player taps a cover's button: a wide window's canvas reaches past 0..1080.
  for (Vec2 canvas : {Vec2{540, 960}, Vec2{-600, 100}, Vec2{1700, 1800}}) {
    const Vec2 screen = WindowPresenters::CanvasToScreen(canvas, 1920, 1080);
    const Vec2 again = WindowPresenters::ScreenToCanvas(screen.x, screen.y, 1920, 1080);
    EXPECT_NEAR(again.x, canvas.x, 1e-3);
    EXPECT_NEAR(again.y, canvas.y, 1e-3);
  }
}

// Toast, review card and ad at once, in a tall window and in wide ones: each
// part lies on the screen, each text fits its place and is drawn as large
// as in the tall window of the same short side, so a wide window does not
// shrink the panels into a column in its middle.
TEST(WindowPresenters, EveryPanelUsesAWideWindowAndStaysAsLargeAsInATallOne) {
  testing_support::TestWorld tw;
  TextRasterizer rasterizer;
  struct Window {
    int width, height;
  };
  for (Window window : {Window{540, 960}, Window{960, 540}, Window{1920, 1080}, Window{2560, 1080}}) {
    SCOPED_TRACE(std::to_string(window.width) + "x" + std::to_string(window.height));
    WindowPresenters p;
    p.toasts().ShowNotice("Progress is not being saved",
                          "The save file can't be written. This session's progress is lost when the game closes.");
    p.review().ShowRatingCard(nullptr);
    p.ads().Present({Network::A, AdKind::RewardedVideo, "Game Screen"}, nullptr);
    p.Layout(window.width, window.height);
    DrawList list;
    p.Paint(list);
    // Pixels per DrawList unit, and the screen in DrawList units, as the renderer letterboxes the canvas.
    const float w = static_cast<float>(window.width), h = static_cast<float>(window.height);
    const float px = std::min(w / kCanvasWidth, h / kCanvasHeight);
    const UiRect screen{-(w / px - kCanvasWidth) / 2, -(h / px - kCanvasHeight) / 2, w / px, h / px};
    const float smallest = 20.0f * std::min(w, h) / 540;  // the toast's text in a 540x960 window
    int texts = 0;
    for (const DrawCommand& c : list.commands()) {
      if (c.rect.width > 1e6f) continue;  // a backdrop over the whole window
      EXPECT_GE(c.rect.x, screen.x - 0.5f) << c.text;
      EXPECT_GE(c.rect.y, screen.y - 0.5f) << c.text;
      EXPECT_LE(c.rect.x + c.rect.width, screen.x + screen.width + 0.5f) << c.text;
      EXPECT_LE(c.rect.y + c.rect.height, screen.y + screen.height + 0.5f) << c.text;
      if (c.kind != DrawCommand::Kind::Text) continue;
      ++texts;
      const int pixels = static_cast<int>(c.style.fontSize * px + 0.5f);
      EXPECT_GE(pixels + 1, smallest) << c.text;
      const TextMask* mask = rasterizer.Render(
          c.text, pixels, c.style.bold, c.style.wrap ? static_cast<int>(c.rect.width * px) : 0, TextLineAlign::Center);
      ASSERT_NE(mask, nullptr) << c.text;
      const Vec2 ink = InkSize(*mask);
      EXPECT_LE(ink.x, c.rect.width * px + 1) << c.text;
      EXPECT_LE(ink.y, c.rect.height * px + 1) << c.text;
    }
    EXPECT_EQ(texts, 2 + 2 + 5 + 1 + 6);  // toast, card's lines, stars, "Not now", the ad's texts and its X
  }
}
