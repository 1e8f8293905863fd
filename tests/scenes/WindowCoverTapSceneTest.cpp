// In the window, a press that lands on the review card or on an ad overlay
// belongs to it for its whole length: the game underneath never sees the
// press, its hold or its release. A toast takes no input and blocks none. Played on the real level with synthetic
// SDL mouse events through SDL's dummy video driver (no display needed), one
// pass at a time as the app's loop runs them. A bot in the window gets past
// those covers as a player would, and finishes its run.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "automation/PlayerBot.h"
#include "content/Scenes.h"
#include "gameplay/GameCompleteUIPanel.h"
#include "gameplay/GameManager.h"
#include "platform/backend/CoverPlayer.h"
#include "platform/backend/GameWindow.h"
#include "platform/backend/WindowPresenters.h"
#include "platform/input/InputSystem.h"
#include "platform/services/AdNetworks.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "playerdata/PlayerData.h"
#include "support/TestWorld.h"

namespace {

using namespace platform;

constexpr int kWidth = 540, kHeight = 960;
constexpr double kPass = 1.0 / 60.0;

struct WindowedLevel {
  WindowedLevel() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    content::RegisterScenes(tw.world());
    window = std::make_unique<GameWindow>(kWidth, kHeight, "Bling Road test");
    presenters.Install(tw.world());
    ads::ScriptFill(ads::Network::A, true);
    tw.LoadScene("Game");
  }
  ~WindowedLevel() { presenters.Uninstall(); }

  /// The left mouse button at a canvas point (canvas units, origin bottom-left).
  void Mouse(bool down, Vec2 canvas) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = static_cast<int>(canvas.x * kWidth / kCanvasWidth);
    e.button.y = kHeight - static_cast<int>(canvas.y * kHeight / kCanvasHeight);
    SDL_PushEvent(&e);
  }
  /// One pass of the app's loop: events, the covers, a game frame unless covered.
  void Pass() {
    window->PumpEvents();
    if (auto dt = presenters.Pass(kPass, window->screenWidth(), window->screenHeight())) tw.world().Frame(*dt);
  }
  template <class F>
  bool PassUntil(F done, int passes) {
    for (int i = 0; i < passes && !done(); ++i) Pass();
    return done();
  }
  bool Shown(const std::string& path) {
    GameObject* o = World::Get().FindByPath(path);
    return o && o->activeInHierarchy();
  }

  testing_support::TestWorld tw;
  std::unique_ptr<GameWindow> window;
  WindowPresenters presenters;
};

Vec2 Centre(UiRect r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

TEST(WindowCoverTap, ATapOnTheReviewCardOrAnAdNeverReachesTheLevelUnderIt) {
  WindowedLevel w;
  UiSystem& ui = w.tw.world().Service<UiSystem>();
  auto& networkA = w.tw.world().Service<ads::AdNetworkA>();

  // A press on a toast is the game's.
  w.presenters.toasts().ShowToast({});
  const Vec2 toast = Centre(w.presenters.toasts().Rect());
  w.Mouse(true, toast);
  w.Pass();
  EXPECT_TRUE(w.presenters.toasts().showing());
  EXPECT_TRUE(ui.pointerHeld());
  w.Mouse(false, toast);
  w.Pass();
  EXPECT_FALSE(ui.pointerHeld());

  // Run the level holding the track, to the result panel and its review card.
  w.Mouse(true, {540, 500});
  ASSERT_TRUE(w.PassUntil([&] { return w.Shown("Canvas/CompletePanel"); }, 60 * 60));
  w.Mouse(false, {540, 500});
  ASSERT_TRUE(w.PassUntil([&] { return w.presenters.review().showing(); }, 120));
  ASSERT_TRUE(w.Shown("Canvas/CompletePanel/Body/RvButtons/VideoButton"));
  const int reward = World::Get().FindByPath("Canvas/CompletePanel")->Get<GameCompleteUIPanel>()->reward;
  const int shown = networkA.shownCount();

  // The second star lies over "x2 Video": press it, hold, release.
  const Vec2 star = Centre(w.presenters.review().Star(1));
  GameObject* under = ui.Raycast({star.x * kWidth / kCanvasWidth, star.y * kHeight / kCanvasHeight});
  while (under && under->name() != "VideoButton")
    under = under->transform().parent() ? &under->transform().parent()->gameObject() : nullptr;
  ASSERT_NE(under, nullptr) << "the star is not over the video button";
  w.Mouse(true, star);
  w.Pass();
  EXPECT_FALSE(w.presenters.review().showing());
  EXPECT_EQ(w.presenters.review().rating(), 2);
  int heldByTheGame = 0;  // passes in which the level's UI saw the pointer held
  for (int i = 0; i < 20; ++i) {
    w.Pass();
    heldByTheGame += ui.pointerHeld();
  }
  EXPECT_EQ(heldByTheGame, 0);
  w.Mouse(false, star);
  for (int i = 0; i < 10; ++i) w.Pass();
  EXPECT_EQ(networkA.shownCount(), shown);
  EXPECT_FALSE(w.presenters.covering());
  EXPECT_EQ(PlayerData::Coins(), 0);

  // The doubling video, tapped for real, closed with the overlay's close
  // button: that press and its hold stay the overlay's too.
  w.Mouse(true, star);
  w.Pass();
  w.Mouse(false, star);
  w.Pass();
  ASSERT_TRUE(w.presenters.ads().showing());
  ASSERT_TRUE(w.PassUntil([&] { return w.presenters.ads().elapsed() >= AdOverlay::kRewardedSeconds; }, 6 * 60));
  const Vec2 close = Centre(w.presenters.ads().CloseButton());
  w.Mouse(true, close);
  w.Pass();
  EXPECT_FALSE(w.presenters.covering());
  heldByTheGame = 0;
  for (int i = 0; i < 40; ++i) {
    w.Pass();
    heldByTheGame += ui.pointerHeld();
  }
  EXPECT_EQ(heldByTheGame, 0);
  w.Mouse(false, close);
  for (int i = 0; i < 10; ++i) w.Pass();
  EXPECT_EQ(PlayerData::Coins(), 2 * reward);  // the doubled reward, paid once
}

}  // namespace

namespace {

// With no game time passing under a cover, a bot that only played the game
// would wait under the review card of its result panel for ever.
TEST(WindowCoverTap, ABotGetsPastTheCoversAsAPlayerWouldAndFinishesItsRun) {
  WindowedLevel w;
  CoverPlayer hands;
  const PlayerBot& bot =
      w.tw.world().Service<InputSystem>().AddSource(std::make_unique<PlayerBot>(*BotByName("hold-centre"), 1));
  auto pass = [&] {
    w.window->PumpEvents();
    hands.Feed(w.presenters, kPass, w.window->screenWidth(), w.window->screenHeight());
    if (auto dt = w.presenters.Pass(kPass, w.window->screenWidth(), w.window->screenHeight())) w.tw.world().Frame(*dt);
  };
  auto passUntil = [&](auto done, int passes) {
    for (int i = 0; i < passes && !done(); ++i) pass();
    return done();
  };

  // A video ready at the level's start: the bot plays on without the head start the offer holds the run for.
  for (int i = 0; i < 2 * 60; ++i) pass();  // the networks cache their ads
  w.tw.LoadScene("Game");
  w.tw.StepFrames(2);
  ASSERT_TRUE(w.Shown("Canvas/StartOffer/RvButton"));
  const int videosShown = w.tw.world().Service<ads::AdNetworkA>().shownCount();
  EXPECT_TRUE(passUntil([&] { return !w.Shown("Canvas/StartOffer/RvButton"); }, 2 * 60));
  EXPECT_TRUE(GameManager::isControllerOn);
  EXPECT_EQ(w.tw.world().Service<ads::AdNetworkA>().shownCount(), videosShown);

  // Ads shown over the level: a video is watched to its end, an interstitial closed once it can be.
  struct Case {
    ads::AdKind kind;
    double closesAfter;  // real seconds, at the earliest
  };
  for (Case c : {Case{ads::AdKind::RewardedVideo, AdOverlay::kRewardedSeconds},
                 Case{ads::AdKind::Interstitial, AdOverlay::kInterstitialLockSeconds}}) {
    std::optional<ads::AdResult> result;
    int passes = 0;
    w.presenters.ads().Present({ads::Network::A, c.kind, "Game Screen"}, [&](ads::AdResult r) { result = r; });
    ASSERT_TRUE(passUntil(
        [&] {
          ++passes;
          return result.has_value();
        },
        20 * 60));
    EXPECT_EQ(result->outcome, ads::AdOutcome::Finish);
    EXPECT_FALSE(result->clicked);  // the tap was on the close button
    EXPECT_GE(passes * kPass, c.closesAfter);
    EXPECT_LE(passes * kPass, c.closesAfter + 2 * CoverPlayer::kReactionSeconds);
  }

  // The level, to its result panel and the review card over it: "Not now", then the bot collects.
  ASSERT_TRUE(passUntil([&] { return w.presenters.review().showing(); }, 90 * 60));
  ASSERT_TRUE(passUntil([&] { return bot.finished(); }, 10 * 60));
  EXPECT_EQ(w.presenters.review().shownCount(), 1);
  EXPECT_EQ(w.presenters.review().rating(), 0);
  EXPECT_FALSE(w.presenters.covering());
  EXPECT_GT(PlayerData::Coins(), 0);
}

}  // namespace
