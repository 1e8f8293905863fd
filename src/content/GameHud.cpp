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

// The level screen's look, in one place. Captions, titles and the score are gold.
constexpr Color kCaptionGold = Color::Hex(0xffd23f);

struct HudStyle {
  Color card = Color(0.1f, 0.06f, 0.25f, 0.92f);
  Color plate = Color(0.08f, 0.05f, 0.2f, 0.7f);
  Color barPlate = Color(0.08f, 0.05f, 0.2f, 0.78f);
  Color pauseShade = Color(0, 0, 0, 0.55f);
  Color resultShade = Color(0, 0, 0, 0.5f);
  Color wealthFill = Color::Hex(0x31d36b);
  Color green = Color::Hex(0x2fbf4a);
  Color blue = Color::Hex(0x3b82f6);
  Color red = Color::Hex(0xe03131);
  Color gold = Color::Hex(0xf5b700);
  Color grey = Color(0.3f, 0.3f, 0.4f, 1);
  TextStyle caption{.fontSize = 30, .color = kCaptionGold, .bold = true};
  TextStyle levelNumber{.fontSize = 52, .bold = true};
  TextStyle coins{.fontSize = 56, .bold = true, .alignment = TextAnchor::MiddleLeft};
  TextStyle score{.fontSize = 36, .color = kCaptionGold, .bold = true};
  TextStyle barLabel{.fontSize = 28, .bold = true};
  TextStyle points{.fontSize = 60, .bold = true};
  TextStyle pausedTitle{.fontSize = 110, .bold = true};
  TextStyle resultTitle{.fontSize = 110, .color = kCaptionGold, .bold = true};
  TextStyle scoreLine{.fontSize = 48};
  TextStyle reward{.fontSize = 68, .bold = true};
  TextStyle badge{.fontSize = 52, .bold = true};
  TextStyle offer{.fontSize = 44, .color = Color::Hex(0x9be7ff)};
  TextStyle pitch{.fontSize = 72, .color = kCaptionGold, .bold = true};
  TextStyle detail{.fontSize = 40};
  int smallButtonFont = 40;
  int wayOutFont = 44;
};
constexpr HudStyle kStyle;

// Every panel covers the whole canvas; its parts are centred on it.
constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1}, kBottom{0.5f, 0};
constexpr Vec2 kFullShade{1080, 1920};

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
  Button& pause = UiButton("PauseButton", h,
                           {.place = {.anchor = kTopLeft, .size = {120, 120}, .offset = {90, -90}},
                            .label = "II",
                            .color = kStyle.blue,
                            .fontSize = 56});
  UiImage("LevelPlate", h,
          {.place = {.anchor = kTop, .size = {300, 90}, .offset = {0, -90}},
           .color = kStyle.plate,
           .sprite = RoundedRectSprite({300, 90})});
  UiText("LevelCaption", h,
         {.place = {.anchor = kTop, .size = {300, 40}, .offset = {0, -62}}, .text = "LEVEL", .style = kStyle.caption});
  controller.LevelText = UiText(
      "LevelText", h,
      {.place = {.anchor = kTop, .size = {300, 60}, .offset = {0, -105}}, .text = "1", .style = kStyle.levelNumber});
  UiImage("CoinIcon", h,
          {.place = {.anchor = kTopRight, .size = {80, 80}, .offset = {-300, -90}}, .sprite = CoinSprite()});
  controller.coinTxt = UiText(
      "CoinText", h,
      {.place = {.anchor = kTopRight, .size = {240, 80}, .offset = {-140, -90}}, .text = "00", .style = kStyle.coins});
  controller.scoreText = UiText(
      "ScoreText", h,
      {.place = {.anchor = kTopRight, .size = {300, 50}, .offset = {-160, -160}}, .text = "", .style = kStyle.score});

  // The enemy base's health, beside the battle stretch's side of the screen.
  UiImage("EnemyHealthFrame", h,
          {.place = {.anchor = kTop, .size = {560, 40}, .offset = {0, -330}}, .color = kStyle.plate});
  Image& enemyFill = UiImage("EnemyHealthFill", h,
                             {.place = {.anchor = kTop, .size = {544, 26}, .offset = {0, -330}}, .color = kStyle.red});
  enemyFill.type = Image::Type::Filled;
  controller.enemyHealthFill = enemyFill;
  UiText("EnemyHealthLabel", h,
         {.place = {.anchor = kTop, .size = {560, 40}, .offset = {0, -296}},
          .text = "ENEMY BASE",
          .style = kStyle.barLabel});

  // The wealth bar and the points counter.
  Transform& bar =
      UiImage("StatusBar", h,
              {.place = {.anchor = kTop, .size = {760, 70}, .offset = {0, -420}}, .color = kStyle.barPlate})
          .transform();
  Image& fill = UiImage("Fill", bar, {.place = {.size = {740, 50}}, .color = kStyle.wealthFill});
  fill.type = Image::Type::Filled;
  parts.statusFill = &fill;
  UiImage("PointsPlate", bar,
          {.place = {.anchor = kBottom, .size = {260, 76}, .offset = {0, -48}},
           .color = kStyle.plate,
           .sprite = RoundedRectSprite({260, 76})});
  parts.statusText = &UiText(
      "Points", bar,
      {.place = {.anchor = kBottom, .size = {700, 80}, .offset = {0, -48}}, .text = "00", .style = kStyle.points});

  // Pause menu. Its shade swallows taps meant for the level under it.
  GameObject& pauseMenu = Panel("PausePanel", c);
  Transform& pm = pauseMenu.transform();
  UiImage("Shade", pm, {.place = {.size = kFullShade}, .color = kStyle.pauseShade, .raycastTarget = true});
  UiText("Title", pm,
         {.place = {.size = {800, 140}, .offset = {0, 420}}, .text = "PAUSED", .style = kStyle.pausedTitle});
  Button& resume =
      UiButton("ResumeButton", pm,
               {.place = {.size = {560, 140}, .offset = {0, 180}}, .label = "Resume", .color = kStyle.green});
  Button& replay = UiButton("ReplayButton", pm,
                            {.place = {.size = {560, 140}, .offset = {0, 0}}, .label = "Replay", .color = kStyle.blue});
  Button& back = UiButton(
      "BackButton", pm, {.place = {.size = {560, 140}, .offset = {0, -180}}, .label = "Levels", .color = kStyle.blue});
  Button& home = UiButton("HomeButton", pm,
                          {.place = {.size = {560, 140}, .offset = {0, -360}}, .label = "Home", .color = kStyle.red});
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

  // The result panel, shown at the end of the run. Its shade and card swallow taps.
  GameObject& complete = Panel("CompletePanel", c);
  auto& result = complete.Add<GameCompleteUIPanel>();
  parts.resultPanel = &result;
  controller.CompletePanel = complete;
  UiImage("Shade", complete.transform(),
          {.place = {.size = kFullShade}, .color = kStyle.resultShade, .raycastTarget = true});
  GameObject& body = Panel("Body", complete.transform());
  Transform& b = body.transform();
  result.localPanel = body;
  UiImage("Card", b,
          {.place = {.size = {900, 1240}},
           .color = kStyle.card,
           .sprite = RoundedRectSprite({900, 1240}),
           .raycastTarget = true});
  result.TitleTxt =
      UiText("Title", b, {.place = {.size = {860, 150}, .offset = {0, 500}}, .text = "", .style = kStyle.resultTitle});
  controller.LevelPanelscoreText =
      UiText("ScoreLine", b, {.place = {.size = {800, 70}, .offset = {0, 380}}, .text = "", .style = kStyle.scoreLine});
  UiImage("RewardCoin", b, {.place = {.size = {110, 110}, .offset = {-300, 260}}, .sprite = CoinSprite()});
  result.rewardTxt =
      UiText("RewardLine", b, {.place = {.size = {600, 100}, .offset = {40, 260}}, .text = "", .style = kStyle.reward});
  GameObject& x2 = Panel("X2Panel", b);
  result.X2Panel = x2;
  // A gold badge beside the reward while it can still be doubled.
  UiImage("Badge", x2.transform(),
          {.place = {.size = {120, 120}, .offset = {390, 260}}, .color = kStyle.gold, .sprite = DiscSprite()});
  result.reward2XTxt =
      UiText("Times", x2.transform(),
             {.place = {.size = {120, 120}, .offset = {390, 260}}, .text = "x2", .style = kStyle.badge});
  GameObject& rv = Panel("RvButtons", b);
  result.RvButtons = rv;
  UiText(
      "Offer", rv.transform(),
      {.place = {.size = {800, 70}, .offset = {0, 140}}, .text = "Watch a video to double it!", .style = kStyle.offer});
  Button& doubleIt =
      UiButton("VideoButton", rv.transform(),
               {.place = {.size = {560, 140}, .offset = {0, 10}}, .label = "x2 Video", .color = kStyle.gold});
  Button& noThanks = UiButton("NoThanksButton", rv.transform(),
                              {.place = {.size = {360, 90}, .offset = {0, -130}},
                               .label = "No thanks",
                               .color = kStyle.grey,
                               .fontSize = kStyle.smallButtonFont});
  result.nothanksBTN = noThanks.gameObject();
  Button& collect =
      UiButton("CollectButton", b,
               {.place = {.size = {560, 140}, .offset = {0, 10}}, .label = "Collect", .color = kStyle.green});
  result.collectButton = collect.gameObject();
  result.collectLabel = FirstChildText(&collect.gameObject());
  Button& next =
      UiButton("NextButton", b,
               {.place = {.size = {560, 140}, .offset = {0, -290}}, .label = "Next level", .color = kStyle.blue});
  result.nextButton = next.gameObject();
  // The ways out: the level choice, the same level again, home.
  Button& levels = UiButton("BackButton", b,
                            {.place = {.size = {250, 110}, .offset = {-280, -450}},
                             .label = "Levels",
                             .color = kStyle.blue,
                             .fontSize = kStyle.wayOutFont});
  Button& again = UiButton("ReplayButton", b,
                           {.place = {.size = {250, 110}, .offset = {0, -450}},
                            .label = "Replay",
                            .color = kStyle.blue,
                            .fontSize = kStyle.wayOutFont});
  Button& toHome = UiButton("HomeButton", b,
                            {.place = {.size = {250, 110}, .offset = {280, -450}},
                             .label = "Home",
                             .color = kStyle.red,
                             .fontSize = kStyle.wayOutFont});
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
  Transform& o = rvButton.transform();
  // The card swallows taps meant for the track under it.
  UiImage("Card", o,
          {.place = {.size = {860, 560}, .offset = {0, -300}},
           .color = kStyle.card,
           .sprite = RoundedRectSprite({860, 560}),
           .raycastTarget = true});
  UiText("Pitch", o,
         {.place = {.size = {800, 90}, .offset = {0, -110}}, .text = "Start richer!", .style = kStyle.pitch});
  UiText("Detail", o,
         {.place = {.size = {800, 60}, .offset = {0, -190}},
          .text = "Watch a video for +100 wealth",
          .style = kStyle.detail});
  Button& watch =
      UiButton("WatchButton", o,
               {.place = {.size = {560, 130}, .offset = {0, -320}}, .label = "Watch video", .color = kStyle.gold});
  Button& skip = UiButton("PlayButton", o,
                          {.place = {.size = {360, 90}, .offset = {0, -480}},
                           .label = "Just play",
                           .color = kStyle.grey,
                           .fontSize = kStyle.smallButtonFont});
  watch.onClick.AddPersistentListener(Action<>(&start, &GameStartRVPanel::OnRvButtonClick));
  // The head start arrives while the run is already under way.
  watch.onClick.AddPersistentListener(Action<>(&start, &GameStartRVPanel::MakeControllerOn));
  skip.onClick.AddPersistentListener(Action<>(&start, &GameStartRVPanel::MakeControllerOn));

  // The doubling's burst of coins, in front of the camera is not needed: it
  // plays in the scene where the camera looks (placed by the scene builder).
  return parts;
}

}  // namespace content
