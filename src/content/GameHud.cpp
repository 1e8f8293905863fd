// GameHud: builder of the level's screen overlay, wired to gameplay's
// CanvasController and its two panels. Main thread, inside a scene build.
#include "content/GameHud.h"

#include "content/ContentKit.h"
#include "gameplay/CanvasController.h"
#include "gameplay/GameCompleteUIPanel.h"
#include "gameplay/GameStartRVPanel.h"
#include "platform/core/World.h"
#include "platform/media/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace content {

using namespace platform;

namespace {

const Color kPanel(0.1f, 0.06f, 0.25f, 0.92f);
const Color kGreen = Color::Hex(0x2fbf4a);
const Color kBlue = Color::Hex(0x3b82f6);
const Color kRed = Color::Hex(0xe03131);
const Color kGold = Color::Hex(0xf5b700);

GameObject& Panel(const std::string& name, Transform& parent) {
  GameObject& o = CreateObject(name, &parent);
  o.Add<RectTransform>().Stretch();
  return o;
}

}  // namespace

GameHudParts BuildGameHud() {
  GameHudParts parts;
  GameObject& canvas = CreateCanvas("Canvas");
  parts.canvas = &canvas;
  Transform& c = canvas.transform();
  GameObject& hud = Panel("HUD", c);
  Transform& h = hud.transform();
  auto& controller = hud.Add<CanvasController>();
  parts.controller = &controller;

  // Top row: pause, level number, coins.
  Button& pause = UiButton("PauseButton", h, {0, 1}, {120, 120}, {90, -90}, "II", kBlue, 56);
  UiImage("LevelPlate", h, {0.5f, 1}, {300, 90}, {0, -90}, Color(0.08f, 0.05f, 0.2f, 0.7f),
          RoundedRectSprite({300, 90}))
      .raycastTarget = false;
  UiText("LevelCaption", h, {0.5f, 1}, {300, 40}, {0, -62}, "LEVEL", 30, Color::Hex(0xffd23f), true);
  controller.LevelText = UiText("LevelText", h, {0.5f, 1}, {300, 60}, {0, -105}, "1", 52, Color::white(), true);
  UiImage("CoinIcon", h, {1, 1}, {80, 80}, {-300, -90}, Color::white(), CoinSprite()).raycastTarget = false;
  Text& coins = UiText("CoinText", h, {1, 1}, {240, 80}, {-140, -90}, "00", 56, Color::white(), true);
  coins.alignment = TextAnchor::MiddleLeft;
  controller.coinTxt = coins;
  controller.scoreText = UiText("ScoreText", h, {1, 1}, {300, 50}, {-160, -160}, "", 36, Color::Hex(0xffd23f), true);

  // The enemy base's health, beside the battle stretch's side of the screen.
  UiImage("EnemyHealthFrame", h, {0.5f, 1}, {560, 40}, {0, -330}, Color(0.08f, 0.05f, 0.2f, 0.7f)).raycastTarget =
      false;
  Image& enemyFill = UiImage("EnemyHealthFill", h, {0.5f, 1}, {544, 26}, {0, -330}, kRed);
  enemyFill.type = Image::Type::Filled;
  enemyFill.raycastTarget = false;
  controller.enemyHealthFill = enemyFill;
  UiText("EnemyHealthLabel", h, {0.5f, 1}, {560, 40}, {0, -296}, "ENEMY BASE", 28, Color::white(), true);

  // The wealth bar and the points counter.
  Transform& bar =
      UiImage("StatusBar", h, {0.5f, 1}, {760, 70}, {0, -420}, Color(0.08f, 0.05f, 0.2f, 0.78f)).transform();
  bar.gameObject().Get<Image>()->raycastTarget = false;
  Image& fill = UiImage("Fill", bar, {0.5f, 0.5f}, {740, 50}, {}, Color::Hex(0x31d36b));
  fill.type = Image::Type::Filled;
  fill.raycastTarget = false;
  parts.statusFill = &fill;
  UiImage("PointsPlate", bar, {0.5f, 0}, {260, 76}, {0, -48}, Color(0.08f, 0.05f, 0.2f, 0.7f),
          RoundedRectSprite({260, 76}))
      .raycastTarget = false;
  parts.statusText = &UiText("Points", bar, {0.5f, 0}, {700, 80}, {0, -48}, "00", 60, Color::white(), true);

  // Pause menu.
  GameObject& pauseMenu = Panel("PausePanel", c);
  UiImage("Shade", pauseMenu.transform(), {0.5f, 0.5f}, {1080, 1920}, {}, Color(0, 0, 0, 0.55f));
  UiText("Title", pauseMenu.transform(), {0.5f, 0.5f}, {800, 140}, {0, 420}, "PAUSED", 110, Color::white(), true);
  Button& resume =
      UiButton("ResumeButton", pauseMenu.transform(), {0.5f, 0.5f}, {560, 140}, {0, 180}, "Resume", kGreen);
  Button& replay = UiButton("ReplayButton", pauseMenu.transform(), {0.5f, 0.5f}, {560, 140}, {0, 0}, "Replay", kBlue);
  Button& back = UiButton("BackButton", pauseMenu.transform(), {0.5f, 0.5f}, {560, 140}, {0, -180}, "Levels", kBlue);
  Button& home = UiButton("HomeButton", pauseMenu.transform(), {0.5f, 0.5f}, {560, 140}, {0, -360}, "Home", kRed);
  pauseMenu.SetActive(false);
  pause.onClick.AddPersistentListener(Action<>(&controller, &CanvasController::PauseButtonClick));
  pause.onClick.AddPersistentListener([menu = Ref<GameObject>(pauseMenu)] {
    if (menu) menu->SetActive(true);
  });
  resume.onClick.AddPersistentListener(Action<>(&controller, &CanvasController::ResumeButtonClick));
  resume.onClick.AddPersistentListener([menu = Ref<GameObject>(pauseMenu)] {
    if (menu) menu->SetActive(false);
  });
  replay.onClick.AddPersistentListener(Action<>(&controller, &CanvasController::ReplayButton));
  back.onClick.AddPersistentListener(Action<>(&controller, &CanvasController::BackButtonClick));
  home.onClick.AddPersistentListener(Action<>(&controller, &CanvasController::HomeButtonClick));

  // The result panel, shown at the end of the run.
  GameObject& complete = Panel("CompletePanel", c);
  auto& result = complete.Add<GameCompleteUIPanel>();
  parts.resultPanel = &result;
  controller.CompletePanel = complete;
  UiImage("Shade", complete.transform(), {0.5f, 0.5f}, {1080, 1920}, {}, Color(0, 0, 0, 0.5f));
  GameObject& body = Panel("Body", complete.transform());
  Transform& b = body.transform();
  result.localPanel = body;
  UiImage("Card", b, {0.5f, 0.5f}, {900, 1240}, {0, 0}, kPanel, RoundedRectSprite({900, 1240}));
  result.TitleTxt = UiText("Title", b, {0.5f, 0.5f}, {860, 150}, {0, 500}, "", 110, Color::Hex(0xffd23f), true);
  controller.LevelPanelscoreText = UiText("ScoreLine", b, {0.5f, 0.5f}, {800, 70}, {0, 380}, "", 48, Color::white());
  UiImage("RewardCoin", b, {0.5f, 0.5f}, {110, 110}, {-300, 260}, Color::white(), CoinSprite()).raycastTarget = false;
  result.rewardTxt = UiText("RewardLine", b, {0.5f, 0.5f}, {600, 100}, {40, 260}, "", 68, Color::white(), true);
  GameObject& x2 = Panel("X2Panel", b);
  result.X2Panel = x2;
  // A gold badge beside the reward while it can still be doubled.
  UiImage("Badge", x2.transform(), {0.5f, 0.5f}, {120, 120}, {390, 260}, Color::Hex(0xf5b700), DiscSprite())
      .raycastTarget = false;
  result.reward2XTxt =
      UiText("Times", x2.transform(), {0.5f, 0.5f}, {120, 120}, {390, 260}, "x2", 52, Color::white(), true);
  GameObject& rv = Panel("RvButtons", b);
  result.RvButtons = rv;
  UiText("Offer", rv.transform(), {0.5f, 0.5f}, {800, 70}, {0, 140}, "Watch a video to double it!", 44,
         Color::Hex(0x9be7ff));
  Button& doubleIt = UiButton("VideoButton", rv.transform(), {0.5f, 0.5f}, {560, 140}, {0, 10}, "x2 Video", kGold);
  Button& noThanks = UiButton("NoThanksButton", rv.transform(), {0.5f, 0.5f}, {360, 90}, {0, -130}, "No thanks",
                              Color(0.3f, 0.3f, 0.4f, 1), 40);
  result.nothanksBTN = noThanks.gameObject();
  Button& collect = UiButton("CollectButton", b, {0.5f, 0.5f}, {560, 140}, {0, 10}, "Collect", kGreen);
  result.collectButton = collect.gameObject();
  result.collectLabel = FirstChildText(&collect.gameObject());
  Button& next = UiButton("NextButton", b, {0.5f, 0.5f}, {560, 140}, {0, -290}, "Next level", kBlue);
  result.nextButton = next.gameObject();
  // The ways out: the level choice, the same level again, home.
  Button& levels = UiButton("BackButton", b, {0.5f, 0.5f}, {250, 110}, {-280, -450}, "Levels", kBlue, 44);
  Button& again = UiButton("ReplayButton", b, {0.5f, 0.5f}, {250, 110}, {0, -450}, "Replay", kBlue, 44);
  Button& toHome = UiButton("HomeButton", b, {0.5f, 0.5f}, {250, 110}, {280, -450}, "Home", kRed, 44);
  doubleIt.onClick.AddPersistentListener(Action<>(&result, &GameCompleteUIPanel::ButtonClick2X));
  // Taking the reward without the video closes the offer (the panel shows the collected reward).
  noThanks.onClick.AddPersistentListener(Action<>(&result, &GameCompleteUIPanel::OnCollectButtonClick));
  collect.onClick.AddPersistentListener(Action<>(&result, &GameCompleteUIPanel::OnCollectButtonClick));
  next.onClick.AddPersistentListener(Action<>(&controller, &CanvasController::NextButton));
  levels.onClick.AddPersistentListener(Action<>(&controller, &CanvasController::BackButtonClick));
  again.onClick.AddPersistentListener(Action<>(&controller, &CanvasController::ReplayButton));
  toHome.onClick.AddPersistentListener(Action<>(&controller, &CanvasController::HomeButtonClick));
  body.SetActive(false);
  complete.SetActive(false);

  // The level-start offer: after the HUD, so its start holds the run after the HUD's lets it go.
  GameObject& offer = Panel("StartOffer", c);
  auto& start = offer.Add<GameStartRVPanel>();
  parts.startOffer = &start;
  RequireCreatedBefore(controller, start, "the offer's start holds the run after the HUD's start lets it go");
  GameObject& rvButton = Panel("RvButton", offer.transform());
  start.RvButton = rvButton;
  UiImage("Card", rvButton.transform(), {0.5f, 0.5f}, {860, 560}, {0, -300}, kPanel, RoundedRectSprite({860, 560}));
  UiText("Pitch", rvButton.transform(), {0.5f, 0.5f}, {800, 90}, {0, -110}, "Start richer!", 72, Color::Hex(0xffd23f),
         true);
  UiText("Detail", rvButton.transform(), {0.5f, 0.5f}, {800, 60}, {0, -190}, "Watch a video for +100 wealth", 40,
         Color::white());
  Button& watch =
      UiButton("WatchButton", rvButton.transform(), {0.5f, 0.5f}, {560, 130}, {0, -320}, "Watch video", kGold);
  Button& skip = UiButton("PlayButton", rvButton.transform(), {0.5f, 0.5f}, {360, 90}, {0, -480}, "Just play",
                          Color(0.3f, 0.3f, 0.4f, 1), 40);
  watch.onClick.AddPersistentListener(Action<>(&start, &GameStartRVPanel::OnRvButtonClick));
  // The head start arrives while the run is already under way.
  watch.onClick.AddPersistentListener(Action<>(&start, &GameStartRVPanel::MakeControllerOn));
  skip.onClick.AddPersistentListener(Action<>(&start, &GameStartRVPanel::MakeControllerOn));

  // The doubling's burst of coins, in front of the camera is not needed: it
  // plays in the scene where the camera looks (placed by the scene builder).
  return parts;
}

}  // namespace content
