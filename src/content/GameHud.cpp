// GameHud: builder of the level's screen overlay, wired to gameplay's
// CanvasController and its two panels. The HUD keeps to a strip along the
// top of the screen and a battle map at the right edge, so the track and the
// finish stay in view; each counter carries a caption. A wide window gets
// its own arrangement (one row across the top, the panels larger).
// Main thread, inside a scene build.
#include "content/GameHud.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "content/BattleMap.h"
#include "content/ClosesUpWhenHidden.h"
#include "content/ContentKit.h"
#include "content/OrientationLayout.h"
#include "content/WealthFeedback.h"
#include "gameplay/CanvasController.h"
#include "gameplay/GameCompleteUIPanel.h"
#include "gameplay/GameManager.h"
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
  // Opaque: the finish banner's big letters behind the result card must not show through its reward line.
  Color card = Color(0.1f, 0.06f, 0.25f, 1);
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
  TextStyle caption{.fontSize = 28, .color = kCaptionGold, .bold = true};
  TextStyle leftCaption{.fontSize = 28, .color = kCaptionGold, .bold = true, .alignment = TextAnchor::MiddleLeft};
  TextStyle levelNumber{.fontSize = 48, .bold = true};
  TextStyle coins{.fontSize = 40, .bold = true, .alignment = TextAnchor::MiddleLeft};
  TextStyle score{.fontSize = 32, .color = kCaptionGold, .bold = true};
  TextStyle statusName{.fontSize = 34, .bold = true, .alignment = TextAnchor::MiddleRight};
  TextStyle points{.fontSize = 44, .bold = true};
  TextStyle pausedTitle{.fontSize = 110, .bold = true};
  TextStyle resultTitle{.fontSize = 110, .color = kCaptionGold, .bold = true};
  TextStyle scoreLine{.fontSize = 48};
  TextStyle reward{.fontSize = 46, .bold = true};
  TextStyle badge{.fontSize = 48, .bold = true};
  TextStyle offer{.fontSize = 44, .color = Color::Hex(0x9be7ff)};
  TextStyle pitch{.fontSize = 72, .color = kCaptionGold, .bold = true};
  TextStyle detail{.fontSize = 40};
  int smallButtonFont = 40;
  int wayOutFont = 44;
};
constexpr HudStyle kStyle;

constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};

// The top strip in a tall window: two rows. Row one: pause, level, score
// (after a win), coins; row two: the wealth bar with its caption, the status
// name and the points. Offsets from the anchoring corner, canvas units.
constexpr float kRowOne = -80, kCaptionRow = -45, kValueRow = -100;
constexpr float kWealthCaptionRow = -165, kWealthRow = -225;
// In a wide window everything sits in row one, this much larger.
constexpr float kWideScale = 1.5f;
constexpr float kWideCaptionRow = -40, kWideBarRow = -100;
// Captions there, larger still: 28-unit type at 1.9 is 15 px high in a 960x540 window.
constexpr float kWideCaptionScale = 1.9f;
// Canvas units across that the wide row needs at kWideScale.
constexpr float kWideRowWidth = 3460;
// The panels in a wide window: larger, as the screen is no taller.
constexpr float kWidePanelScale = 1.4f;
// The battle map: a band along the bottom, below the runner.
constexpr UiPlace kMapTall{.anchor = {0.5f, 0}, .size = {1040, 270}, .offset = {0, 155}};
constexpr float kMapWideScale = 1.6f;
constexpr UiPlace kMapWide{.anchor = {0.5f, 0}, .size = {1040, 270}, .offset = {0, 155 * kMapWideScale}};

GameObject& Panel(const std::string& name, Transform& parent) {
  GameObject& o = CreateObject(name, &parent);
  o.Add<RectTransform>().Stretch();
  return o;
}

RectTransform& RectOf(Component& c) { return *c.Get<RectTransform>(); }

// A strip element: its tall-window place, and its wide-window place authored
// at scale 1 (its offset grows with kWideScale).
void Strip(OrientationLayout& layout, Component& element, UiPlace tall, UiPlace wide) {
  wide.offset = wide.offset * kWideScale;
  layout.Add(RectOf(element), tall, wide, kWideScale);
}
// The same in both shapes (the row-one elements).
void Strip(OrientationLayout& layout, Component& element, UiPlace place) { Strip(layout, element, place, place); }

// A caption on the strip: in a wide window it is drawn larger than the rest of the strip, since a
// wide window of the usual size scales the strip's type down to a size too small to read (its
// canvas is no taller); its box keeps its width on the screen, so its edges stay where they were.
void Caption(OrientationLayout& layout, Component& element, UiPlace tall, UiPlace wide) {
  wide.offset = wide.offset * kWideScale;
  wide.size.x *= kWideScale / kWideCaptionScale;
  layout.Add(RectOf(element), tall, wide, kWideCaptionScale);
}
void Caption(OrientationLayout& layout, Component& element, UiPlace place) { Caption(layout, element, place, place); }

// A centred panel element: the same place, larger in a wide window.
void Centred(OrientationLayout& layout, Component& element) {
  RectTransform& rt = RectOf(element);
  layout.AddScaled(rt, {.anchor = rt.anchorMin, .size = rt.sizeDelta, .offset = rt.anchoredPosition}, kWidePanelScale);
}

// A shade over the whole canvas, whatever its shape; it swallows taps.
void Shade(Transform& parent, Color color) {
  UiImage("Shade", parent, {.color = color, .raycastTarget = true}).Get<RectTransform>()->Stretch();
}

// Shows `target` only while `text` reads something (the score, set at a win).
class ShownWhileTextSet : public Component {
 public:
  Ref<Text> text;
  std::vector<Ref<GameObject>> targets;
  void OnStart() override { LateEveryFrame(); }
  void LateEveryFrame() override {
    const bool set = text && !text->text.empty();
    for (auto& t : targets)
      if (t && t->activeSelf() != set) t->SetActive(set);
  }
};

// The offer's promise: the head start is two pick-ups, worth what this
// level's pick-ups are (known once the level's tuning is applied).
class HeadStartDetail : public Component {
 public:
  Ref<Text> text;
  static std::string Line(long long points) { return "Watch a video for +" + std::to_string(points) + " wealth"; }
  void OnStart() override {
    if (text) text->text = Line(2LL * GameManager::amountPerItem);
  }
};

}  // namespace

GameHudParts BuildGameHud(const BattleSection* battle) {
  GameHudParts parts;
  GameObject& canvas = CreateCanvas("Canvas");
  parts.canvas = &canvas;
  Transform& c = canvas.transform();
  auto& layout = canvas.Add<OrientationLayout>();
  layout.landscapeFitWidth = kWideRowWidth;
  parts.layout = &layout;
  GameObject& hud = Panel("HUD", c);
  Transform& h = hud.transform();
  auto& controller = hud.Add<CanvasController>();
  parts.controller = &controller;

  // Row one: pause, level number, score, coins.
  Button& pause = UiButton("PauseButton", h, {.label = "II", .color = kStyle.blue, .fontSize = 56});
  Strip(layout, pause, {.anchor = kTopLeft, .size = {110, 110}, .offset = {75, kRowOne}});
  Image& levelPlate = UiImage("LevelPlate", h, {.color = kStyle.plate, .sprite = RoundedRectSprite({190, 120})});
  Strip(layout, levelPlate, {.anchor = kTopLeft, .size = {190, 120}, .offset = {235, kRowOne}});
  Caption(layout, UiText("LevelCaption", h, {.text = "LEVEL", .style = kStyle.caption}),
          {.anchor = kTopLeft, .size = {180, 34}, .offset = {235, kCaptionRow}});
  Text& levelText = UiText("LevelText", h, {.text = "1", .style = kStyle.levelNumber});
  Strip(layout, levelText, {.anchor = kTopLeft, .size = {180, 60}, .offset = {235, kValueRow}});
  controller.LevelText = levelText;

  Image& scorePlate = UiImage("ScorePlate", h, {.color = kStyle.plate, .sprite = RoundedRectSprite({240, 120})});
  Strip(layout, scorePlate, {.anchor = kTopLeft, .size = {240, 120}, .offset = {475, kRowOne}});
  Text& scoreCaption = UiText("ScoreCaption", h, {.text = "SCORE", .style = kStyle.caption});
  Caption(layout, scoreCaption, {.anchor = kTopLeft, .size = {230, 34}, .offset = {475, kCaptionRow}});
  Text& score = UiText("ScoreText", h, {.text = "", .style = kStyle.score});
  Strip(layout, score, {.anchor = kTopLeft, .size = {230, 60}, .offset = {475, kValueRow}});
  controller.scoreText = score;
  auto& scoreShown = hud.Add<ShownWhileTextSet>();
  scoreShown.text = score;
  scoreShown.targets = {scorePlate.gameObject(), scoreCaption.gameObject()};

  Image& coinPlate = UiImage("CoinPlate", h, {.color = kStyle.plate, .sprite = RoundedRectSprite({440, 120})});
  Strip(layout, coinPlate, {.anchor = kTopRight, .size = {440, 120}, .offset = {-240, kRowOne}});
  Caption(layout, UiText("CoinCaption", h, {.text = "COINS", .style = kStyle.leftCaption}),
          {.anchor = kTopRight, .size = {340, 34}, .offset = {-195, kCaptionRow}});
  Strip(layout, UiImage("CoinIcon", h, {.sprite = CoinSprite()}),
        {.anchor = kTopRight, .size = {64, 64}, .offset = {-415, kRowOne}});
  Text& coins = UiText("CoinText", h, {.text = "00", .style = kStyle.coins});
  Strip(layout, coins, {.anchor = kTopRight, .size = {340, 60}, .offset = {-195, kValueRow}});
  controller.coinTxt = coins;

  // Row two (row one's middle in a wide window): the wealth bar, its status and points, on one plate,
  // placed from the top's middle so that they stay together on a canvas wider than the reference.
  Image& wealthPlate = UiImage("WealthPlate", h, {.color = kStyle.plate, .sprite = RoundedRectSprite({1060, 125})});
  Strip(layout, wealthPlate, {.anchor = kTop, .size = {1060, 125}, .offset = {0, -202}},
        {.anchor = kTop, .size = {1060, 125}, .offset = {0, -78}});
  Caption(layout, UiText("WealthCaption", h, {.text = "WEALTH", .style = kStyle.leftCaption}),
          {.anchor = kTop, .size = {300, 34}, .offset = {-370, kWealthCaptionRow}},
          {.anchor = kTop, .size = {300, 34}, .offset = {-370, kWideCaptionRow}});
  Text& statusName = UiText("StatusName", h, {.text = "", .style = kStyle.statusName});
  Strip(layout, statusName, {.anchor = kTop, .size = {300, 44}, .offset = {-50, kWealthCaptionRow}},
        {.anchor = kTop, .size = {300, 44}, .offset = {-50, kWideCaptionRow}});
  parts.statusName = &statusName;
  Image& bar = UiImage("StatusBar", h, {.color = kStyle.barPlate});
  Strip(layout, bar, {.anchor = kTop, .size = {620, 64}, .offset = {-210, kWealthRow}},
        {.anchor = kTop, .size = {620, 64}, .offset = {-210, kWideBarRow}});
  Image& fill = UiImage("Fill", bar.transform(), {.place = {.size = {604, 48}}, .color = kStyle.wealthFill});
  fill.type = Image::Type::Filled;
  parts.statusFill = &fill;
  Strip(layout, UiImage("PointsPlate", h, {.color = kStyle.plate, .sprite = RoundedRectSprite({410, 64})}),
        {.anchor = kTop, .size = {410, 64}, .offset = {315, kWealthRow}},
        {.anchor = kTop, .size = {410, 64}, .offset = {315, kWideBarRow}});
  Text& points = UiText("Points", h, {.text = "00", .style = kStyle.points});
  Strip(layout, points, {.anchor = kTop, .size = {400, 64}, .offset = {315, kWealthRow}},
        {.anchor = kTop, .size = {400, 64}, .offset = {315, kWideBarRow}});
  parts.statusText = &points;

  // The battle at a glance, with the enemy base's health.
  if (battle) {
    BattleMapParts map = BuildBattleMap(h, kMapTall, *battle);
    layout.Add(*map.panel, kMapTall, kMapWide, kMapWideScale);
    controller.enemyHealthFill = *map.enemyHealthFill;
    parts.battleMap = map.map;
    parts.covers.push_back(map.panel);
  }
  // What hides the scene under it (see-through plates: a 3D label behind one would show as a ghost).
  for (Component* plate : std::initializer_list<Component*>{&pause, &levelPlate, &scorePlate, &coinPlate, &wealthPlate})
    parts.covers.push_back(plate->Get<RectTransform>());

  // Pause menu. Its shade swallows taps meant for the level under it.
  GameObject& pauseMenu = Panel("PausePanel", c);
  Transform& pm = pauseMenu.transform();
  Shade(pm, kStyle.pauseShade);
  Text& pausedTitle = UiText(
      "Title", pm, {.place = {.size = {800, 140}, .offset = {0, 420}}, .text = "PAUSED", .style = kStyle.pausedTitle});
  Button& resume =
      UiButton("ResumeButton", pm,
               {.place = {.size = {560, 140}, .offset = {0, 180}}, .label = "Resume", .color = kStyle.green});
  Button& replay = UiButton("ReplayButton", pm,
                            {.place = {.size = {560, 140}, .offset = {0, 0}}, .label = "Replay", .color = kStyle.blue});
  Button& back = UiButton(
      "BackButton", pm, {.place = {.size = {560, 140}, .offset = {0, -180}}, .label = "Levels", .color = kStyle.blue});
  Button& home = UiButton("HomeButton", pm,
                          {.place = {.size = {560, 140}, .offset = {0, -360}}, .label = "Home", .color = kStyle.red});
  for (Component* element : std::initializer_list<Component*>{&pausedTitle, &resume, &replay, &back, &home})
    Centred(layout, *element);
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
  Shade(complete.transform(), kStyle.resultShade);
  GameObject& body = Panel("Body", complete.transform());
  Transform& b = body.transform();
  result.localPanel = body;
  layout.AddScaleOnly(*body.Get<RectTransform>(), kWidePanelScale);
  Image& card = UiImage("Card", b,
                        {.place = {.size = {900, 1240}},
                         .color = kStyle.card,
                         .sprite = RoundedRectSprite({900, 1240}),
                         .raycastTarget = true});
  result.TitleTxt =
      UiText("Title", b, {.place = {.size = {860, 150}, .offset = {0, 500}}, .text = "", .style = kStyle.resultTitle});
  Text& scoreLine =
      UiText("ScoreLine", b, {.place = {.size = {800, 70}, .offset = {0, 380}}, .text = "", .style = kStyle.scoreLine});
  controller.LevelPanelscoreText = scoreLine;
  // A lost run has no score: its line goes, and the rows below close up.
  auto& scoreLineShown = hud.Add<ShownWhileTextSet>();
  scoreLineShown.text = scoreLine;
  scoreLineShown.targets = {scoreLine.gameObject()};
  // The reward row: coin, amount, and the x2 badge clear of the longest amount.
  Image& rewardCoin =
      UiImage("RewardCoin", b, {.place = {.size = {90, 90}, .offset = {-385, 260}}, .sprite = CoinSprite()});
  Text& rewardLine = UiText("RewardLine", b,
                            {.place = {.size = {620, 100}, .offset = {-25, 260}}, .text = "", .style = kStyle.reward});
  result.rewardTxt = rewardLine;
  // The doubling section; what shows of it, the x2 badge, belongs to the video offer below (a panel
  // with no video ready has no way to double).
  GameObject& x2 = Panel("X2Panel", b);
  result.X2Panel = x2;
  GameObject& rv = Panel("RvButtons", b);
  result.RvButtons = rv;
  // A gold badge beside the reward while it can be doubled.
  UiImage("Badge", rv.transform(),
          {.place = {.size = {100, 100}, .offset = {355, 260}}, .color = kStyle.gold, .sprite = DiscSprite()});
  result.reward2XTxt =
      UiText("Times", rv.transform(),
             {.place = {.size = {100, 100}, .offset = {355, 260}}, .text = "x2", .style = kStyle.badge});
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
  // Collect stands where the offer would, between the reward and the next level, with the offer's room closed up.
  Button& collect =
      UiButton("CollectButton", b,
               {.place = {.size = {560, 140}, .offset = {0, 70}}, .label = "Collect", .color = kStyle.green});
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
  // Rows a run may not show close up, and the card ends under the last: no score (a loss), no video
  // offer (none ready, or the reward taken), no next level (a loss).
  auto& closeUp = card.gameObject().Add<ClosesUpWhenHidden>();
  const std::vector<Ref<RectTransform>> waysOut = {RectOf(levels), RectOf(again), RectOf(toHome)};
  std::vector<Ref<RectTransform>> belowOffer = waysOut;
  belowOffer.push_back(RectOf(next));
  std::vector<Ref<RectTransform>> belowScore = belowOffer;
  for (Component* row : std::initializer_list<Component*>{&rewardCoin, &rewardLine, &collect})
    belowScore.push_back(RectOf(*row));
  belowScore.push_back(*rv.Get<RectTransform>());
  closeUp.folds = {{.row = scoreLine.gameObject(), .below = belowScore, .by = 100},
                   {.row = rv, .below = belowOffer, .by = 140},
                   {.row = next.gameObject(), .below = waysOut, .by = 160}};
  closeUp.container = *body.Get<RectTransform>();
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
  // Raised in a wide window, clear of the battle map along the bottom.
  layout.AddScaleOnly(*rvButton.Get<RectTransform>(), kWidePanelScale, {0, 400});
  Transform& o = rvButton.transform();
  // The card swallows taps meant for the track under it.
  UiImage("Card", o,
          {.place = {.size = {860, 560}, .offset = {0, -300}},
           .color = kStyle.card,
           .sprite = RoundedRectSprite({860, 560}),
           .raycastTarget = true});
  UiText("Pitch", o,
         {.place = {.size = {800, 90}, .offset = {0, -110}}, .text = "Start richer!", .style = kStyle.pitch});
  auto& detail = rvButton.Add<HeadStartDetail>();
  detail.text = UiText("Detail", o,
                       {.place = {.size = {800, 60}, .offset = {0, -190}},
                        .text = HeadStartDetail::Line(2 * GameManager::amountPerItem),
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
