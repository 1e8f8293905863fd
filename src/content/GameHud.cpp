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
#include "content/CoinFlight.h"
#include "content/ContentKit.h"
#include "content/LevelHint.h"
#include "content/OrientationLayout.h"
#include "content/PickupAmounts.h"
#include "content/ResultCard.h"
#include "content/WealthFeedback.h"
#include "gameplay/CanvasController.h"
#include "gameplay/GameCompleteUIPanel.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameStartRVPanel.h"
#include "platform/core/World.h"
#include "platform/media/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "playerdata/PlayerData.h"

namespace content {

using namespace platform;

namespace {

// The level screen's look, in one place. Captions, titles and the score are gold.
constexpr Color kCaptionGold = Color::Hex(0xffd23f);

struct HudStyle {
  // Opaque: the finish banner's big letters behind the result card must not show through its reward line.
  Color card = Color(0.1f, 0.06f, 0.25f, 1);
  // Nearly opaque: the finish banner and the gates' signs pass under the strip, and must not show through it.
  Color plate = Color(0.08f, 0.05f, 0.2f, 0.94f);
  Color barPlate = Color(0.08f, 0.05f, 0.2f, 0.96f);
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
  TextStyle scoreLine{.fontSize = 46};
  TextStyle bonusLine{.fontSize = 40, .color = Color::Hex(0x9be7ff)};
  TextStyle starLine{.fontSize = 34, .color = Color::Hex(0xd8d0ff)};
  TextStyle hint{.fontSize = 56, .bold = true};
  Color hintPlate = Color(0.06f, 0.03f, 0.16f, 0.6f);
  Color starPlace = Color(1, 1, 1, 0.14f);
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
constexpr UiPlace kMapTall{.anchor = {0.5f, 0}, .size = {1040, 300}, .offset = {0, 170}};
// In a wide window it keeps the height it had at 270 units and 1.6 times, clear of the menus above it;
// its larger type fills that.
constexpr float kMapWideScale = 1.45f;
constexpr UiPlace kMapWide{.anchor = {0.5f, 0}, .size = {1040, 300}, .offset = {0, 248}};
// The hint: low in a tall window, between the character's feet and the battle map; in a wide one, larger,
// beside the track on its left, as the character stands lower there.
constexpr UiPlace kHintTall{.anchor = {0.5f, 0}, .size = {620, 330}, .offset = {0, 620}};
constexpr UiPlace kHintWide{.anchor = {0.5f, 0}, .size = {620, 330}, .offset = {-1000, 1000}};
constexpr float kHintWideScale = 1.4f;
// The result card, its rows from the top down (offsets from its centre), and its scale in a wide window,
// where the canvas is only 1920 units high.
constexpr Vec2 kResultCard{900, 1360};
constexpr float kResultTitleY = 585, kResultStarsY = 435, kResultScoreY = 320, kResultRewardY = 185;
constexpr float kResultStarsRoom = 150;
constexpr float kResultOfferY = 100, kResultCollectY = -10, kResultNextY = -350, kResultWaysOutY = -520;
constexpr float kWideResultScale = 1.25f;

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

// What the builders below share: the canvas, its layout, the HUD's controller and what they hand back.
struct HudBuild {
  Transform& canvas;
  Transform& hud;
  OrientationLayout& layout;
  CanvasController& controller;
  GameHudParts& parts;
};

// Row one: pause, level number, score (after a win), coins.
void BuildTopRow(HudBuild& b) {
  Transform& h = b.hud;
  OrientationLayout& layout = b.layout;
  Button& pause = UiButton("PauseButton", h, {.label = "II", .color = kStyle.blue, .fontSize = 56});
  Strip(layout, pause, {.anchor = kTopLeft, .size = {110, 110}, .offset = {75, kRowOne}});
  Image& levelPlate = UiImage("LevelPlate", h, {.color = kStyle.plate, .sprite = RoundedRectSprite({190, 120})});
  Strip(layout, levelPlate, {.anchor = kTopLeft, .size = {190, 120}, .offset = {235, kRowOne}});
  Caption(layout, UiText("LevelCaption", h, {.text = "LEVEL", .style = kStyle.caption}),
          {.anchor = kTopLeft, .size = {180, 34}, .offset = {235, kCaptionRow}});
  Text& levelText = UiText("LevelText", h, {.text = "1", .style = kStyle.levelNumber});
  Strip(layout, levelText, {.anchor = kTopLeft, .size = {180, 60}, .offset = {235, kValueRow}});
  b.controller.LevelText = levelText;

  Image& scorePlate = UiImage("ScorePlate", h, {.color = kStyle.plate, .sprite = RoundedRectSprite({240, 120})});
  Strip(layout, scorePlate, {.anchor = kTopLeft, .size = {240, 120}, .offset = {475, kRowOne}});
  Text& scoreCaption = UiText("ScoreCaption", h, {.text = "SCORE", .style = kStyle.caption});
  Caption(layout, scoreCaption, {.anchor = kTopLeft, .size = {230, 34}, .offset = {475, kCaptionRow}});
  Text& score = UiText("ScoreText", h, {.text = "", .style = kStyle.score});
  Strip(layout, score, {.anchor = kTopLeft, .size = {230, 60}, .offset = {475, kValueRow}});
  b.controller.scoreText = score;
  auto& scoreShown = h.gameObject().Add<ShownWhileTextSet>();
  scoreShown.text = score;
  scoreShown.targets = {scorePlate.gameObject(), scoreCaption.gameObject()};

  Image& coinPlate = UiImage("CoinPlate", h, {.color = kStyle.plate, .sprite = RoundedRectSprite({440, 120})});
  Strip(layout, coinPlate, {.anchor = kTopRight, .size = {440, 120}, .offset = {-240, kRowOne}});
  Caption(layout, UiText("CoinCaption", h, {.text = "COINS", .style = kStyle.leftCaption}),
          {.anchor = kTopRight, .size = {340, 34}, .offset = {-195, kCaptionRow}});
  Image& coinIcon = UiImage("CoinIcon", h, {.sprite = CoinSprite()});
  Strip(layout, coinIcon, {.anchor = kTopRight, .size = {64, 64}, .offset = {-415, kRowOne}});
  Text& coins = UiText("CoinText", h, {.text = "00", .style = kStyle.coins});
  Strip(layout, coins, {.anchor = kTopRight, .size = {340, 60}, .offset = {-195, kValueRow}});
  b.controller.coinTxt = coins;
  b.parts.coinIcon = coinIcon.rectTransform();
  for (Component* plate : std::initializer_list<Component*>{&pause, &levelPlate, &scorePlate, &coinPlate})
    b.parts.covers.push_back(plate->Get<RectTransform>());
  pause.onClick.AddPersistentListener(Action<>(&b.controller, &CanvasController::PauseButtonClick));
  b.parts.pauseButton = &pause;
}

// Row two (row one's middle in a wide window): the run's wealth, named as such, its bar, its status and points,
// on one plate, placed from the top's middle so that they stay together on a canvas wider than the reference.
void BuildWealthRow(HudBuild& b) {
  Transform& h = b.hud;
  OrientationLayout& layout = b.layout;
  Image& wealthPlate = UiImage("WealthPlate", h, {.color = kStyle.plate, .sprite = RoundedRectSprite({1060, 125})});
  Strip(layout, wealthPlate, {.anchor = kTop, .size = {1060, 125}, .offset = {0, -202}},
        {.anchor = kTop, .size = {1060, 125}, .offset = {0, -78}});
  Caption(layout, UiText("WealthCaption", h, {.text = "RUN WEALTH", .style = kStyle.leftCaption}),
          {.anchor = kTop, .size = {300, 34}, .offset = {-370, kWealthCaptionRow}},
          {.anchor = kTop, .size = {300, 34}, .offset = {-370, kWideCaptionRow}});
  Text& statusName = UiText("StatusName", h, {.text = "", .style = kStyle.statusName});
  Strip(layout, statusName, {.anchor = kTop, .size = {300, 44}, .offset = {-50, kWealthCaptionRow}},
        {.anchor = kTop, .size = {300, 44}, .offset = {-50, kWideCaptionRow}});
  b.parts.statusName = &statusName;
  Image& bar = UiImage("StatusBar", h, {.color = kStyle.barPlate});
  Strip(layout, bar, {.anchor = kTop, .size = {620, 64}, .offset = {-210, kWealthRow}},
        {.anchor = kTop, .size = {620, 64}, .offset = {-210, kWideBarRow}});
  Image& fill = UiImage("Fill", bar.transform(), {.place = {.size = {604, 48}}, .color = kStyle.wealthFill});
  fill.type = Image::Type::Filled;
  b.parts.statusFill = &fill;
  b.parts.statusBar = bar.rectTransform();
  Strip(layout, UiImage("PointsPlate", h, {.color = kStyle.plate, .sprite = RoundedRectSprite({410, 64})}),
        {.anchor = kTop, .size = {410, 64}, .offset = {315, kWealthRow}},
        {.anchor = kTop, .size = {410, 64}, .offset = {315, kWideBarRow}});
  Text& points = UiText("Points", h, {.text = "00", .style = kStyle.points});
  Strip(layout, points, {.anchor = kTop, .size = {400, 64}, .offset = {315, kWealthRow}},
        {.anchor = kTop, .size = {400, 64}, .offset = {315, kWideBarRow}});
  b.parts.statusText = &points;
  b.parts.covers.push_back(wealthPlate.rectTransform());
}

// The level's lesson, low on the screen between the character and the battle map: a hand and its line.
void BuildLevelHint(HudBuild& b) {
  RectTransform& root = UiElement("Hint", b.canvas, kHintTall);
  b.layout.Add(root, kHintTall, kHintWide, kHintWideScale);
  UiImage("Plate", root.transform(),
          {.place = {.size = {620, 96}, .offset = {0, -90}},
           .color = kStyle.hintPlate,
           .sprite = RoundedRectSprite({620, 96})});
  Text& line = UiText("Line", root.transform(),
                      {.place = {.size = {600, 90}, .offset = {0, -90}}, .text = "Hold to walk", .style = kStyle.hint});
  Image& hand =
      UiImage("Hand", root.transform(), {.place = {.size = {170, 170}, .offset = {0, 60}}, .sprite = HandSprite()});
  auto& hint = b.hud.gameObject().Add<LevelHint>();  // on the HUD, which stays active while the hint comes and goes
  hint.panel = root.gameObject();
  hint.hand = hand.rectTransform();
  hint.line = line;
  hint.levelNumber = PlayerData::SelectedLevel() + 1;
  b.parts.hint = &hint;
}

void BuildPauseMenu(HudBuild& b) {
  CanvasController& controller = b.controller;
  GameObject& pauseMenu = Panel("PausePanel", b.canvas);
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
    Centred(b.layout, *element);
  pauseMenu.SetActive(false);
  b.parts.pauseButton->onClick.AddPersistentListener([menu = Ref<GameObject>(pauseMenu)] {
    if (menu) menu->SetActive(true);
  });
  resume.onClick.AddPersistentListener(Action<>(&controller, &CanvasController::ResumeButtonClick));
  resume.onClick.AddPersistentListener([menu = Ref<GameObject>(pauseMenu)] {
    if (menu) menu->SetActive(false);
  });
  replay.onClick.AddPersistentListener(Action<>(&controller, &CanvasController::ReplayButton));
  back.onClick.AddPersistentListener(Action<>(&controller, &CanvasController::BackButtonClick));
  home.onClick.AddPersistentListener(Action<>(&controller, &CanvasController::HomeButtonClick));
}

// The result card's rows and buttons, as the builders below make them, for its close-ups and its story.
struct ResultRows {
  GameObject* starsRow = nullptr;
  Text* scoreLine = nullptr;
  Text* bonusLine = nullptr;
  std::vector<Ref<RectTransform>> reward;  // the reward row and Collect, which stands where the offer would
  GameObject* rv = nullptr;
  Button* next = nullptr;
  Button* mainReplay = nullptr;
  std::vector<Ref<RectTransform>> waysOut;
};

// The card's head: the title, the two star places with their line, the score and its bonus.
void BuildResultHead(Transform& card, GameCompleteUIPanel& result, ResultCard& story, ResultRows& rows) {
  result.TitleTxt =
      UiText("Title", card,
             {.place = {.size = {860, 150}, .offset = {0, kResultTitleY}}, .text = "", .style = kStyle.resultTitle});
  RectTransform& starsRow = UiElement("Stars", card, {.size = {800, 190}, .offset = {0, kResultStarsY}});
  for (int i = 0; i < 2; ++i) {
    // A faint disc behind each place, so that a star still to earn reads on the dark card.
    const Vec2 at{i == 0 ? -80.0f : 80.0f, 30};
    const std::string number(1, static_cast<char>('1' + i));
    UiImage("Place" + number, starsRow.transform(),
            {.place = {.size = {140, 140}, .offset = at}, .color = kStyle.starPlace, .sprite = DiscSprite()});
    story.stars[static_cast<size_t>(i)] =
        UiImage("Star" + number, starsRow.transform(),
                {.place = {.size = {130, 130}, .offset = at}, .sprite = StarSprite(false)});
  }
  story.starLine = UiText("StarLine", starsRow.transform(),
                          {.place = {.size = {800, 50}, .offset = {0, -62}}, .text = "", .style = kStyle.starLine});
  story.starsRow = starsRow.gameObject();
  rows.starsRow = &starsRow.gameObject();
  rows.scoreLine =
      &UiText("ScoreLine", card,
              {.place = {.size = {800, 60}, .offset = {0, kResultScoreY}}, .text = "", .style = kStyle.scoreLine});
  rows.bonusLine =
      &UiText("BonusLine", card,
              {.place = {.size = {800, 56}, .offset = {0, kResultScoreY - 62}}, .text = "", .style = kStyle.bonusLine});
  story.bonusLine = *rows.bonusLine;
}

// The reward row (coin, amount, and the x2 badge clear of the longest amount) and the doubling offer; what
// shows of the offer belongs to the video (a panel with no video ready has no way to double).
void BuildResultReward(Transform& card, GameCompleteUIPanel& result, ResultRows& rows) {
  Image& rewardCoin = UiImage("RewardCoin", card,
                              {.place = {.size = {90, 90}, .offset = {-330, kResultRewardY}}, .sprite = CoinSprite()});
  Text& rewardLine =
      UiText("RewardLine", card,
             {.place = {.size = {560, 100}, .offset = {-10, kResultRewardY}}, .text = "", .style = kStyle.reward});
  result.rewardTxt = rewardLine;
  rows.reward = {RectOf(rewardCoin), RectOf(rewardLine)};
  GameObject& x2 = Panel("X2Panel", card);
  result.X2Panel = x2;
  GameObject& rv = Panel("RvButtons", card);
  result.RvButtons = rv;
  rows.rv = &rv;
  UiImage(
      "Badge", rv.transform(),
      {.place = {.size = {100, 100}, .offset = {340, kResultRewardY}}, .color = kStyle.gold, .sprite = DiscSprite()});
  result.reward2XTxt =
      UiText("Times", rv.transform(),
             {.place = {.size = {100, 100}, .offset = {340, kResultRewardY}}, .text = "x2", .style = kStyle.badge});
  UiText("Offer", rv.transform(),
         {.place = {.size = {800, 70}, .offset = {0, kResultOfferY}},
          .text = "Watch a video to double it!",
          .style = kStyle.offer});
  Button& doubleIt = UiButton(
      "VideoButton", rv.transform(),
      {.place = {.size = {560, 140}, .offset = {0, kResultOfferY - 120}}, .label = "x2 Video", .color = kStyle.gold});
  Button& noThanks = UiButton("NoThanksButton", rv.transform(),
                              {.place = {.size = {360, 90}, .offset = {0, kResultOfferY - 255}},
                               .label = "No thanks",
                               .color = kStyle.grey,
                               .fontSize = kStyle.smallButtonFont});
  result.nothanksBTN = noThanks.gameObject();
  doubleIt.onClick.AddPersistentListener(Action<>(&result, &GameCompleteUIPanel::ButtonClick2X));
  // Taking the reward without the video closes the offer (the panel shows the collected reward).
  noThanks.onClick.AddPersistentListener(Action<>(&result, &GameCompleteUIPanel::OnCollectButtonClick));
}

// Collect where the offer would stand, the big Replay that takes its place once a lost run is paid, the next
// level, and the ways out: the level choice, the same level again, home.
void BuildResultButtons(Transform& card, CanvasController& controller, GameCompleteUIPanel& result, ResultCard& story,
                        ResultRows& rows) {
  Button& collect = UiButton(
      "CollectButton", card,
      {.place = {.size = {560, 140}, .offset = {0, kResultCollectY}}, .label = "Collect", .color = kStyle.green});
  result.collectButton = collect.gameObject();
  result.collectLabel = FirstChildText(&collect.gameObject());
  Button& mainReplay = UiButton(
      "MainReplayButton", card,
      {.place = {.size = {560, 140}, .offset = {0, kResultCollectY}}, .label = "Replay", .color = kStyle.green});
  mainReplay.gameObject().SetActive(false);
  rows.reward.push_back(RectOf(collect));
  rows.reward.push_back(RectOf(mainReplay));
  Button& next = UiButton(
      "NextButton", card,
      {.place = {.size = {560, 140}, .offset = {0, kResultNextY}}, .label = "Next level", .color = kStyle.blue});
  result.nextButton = next.gameObject();
  rows.next = &next;
  auto wayOut = [&](const char* name, const char* label, float x, Color color) -> Button& {
    return UiButton(name, card,
                    {.place = {.size = {250, 110}, .offset = {x, kResultWaysOutY}},
                     .label = label,
                     .color = color,
                     .fontSize = kStyle.wayOutFont});
  };
  Button& levels = wayOut("BackButton", "Levels", -280, kStyle.blue);
  Button& again = wayOut("ReplayButton", "Replay", 0, kStyle.blue);
  Button& toHome = wayOut("HomeButton", "Home", 280, kStyle.red);
  rows.waysOut = {RectOf(levels), RectOf(again), RectOf(toHome)};
  story.collectButton = collect.gameObject();
  story.mainReplay = mainReplay.gameObject();
  story.wayOutReplay = again.gameObject();
  story.wayOutLevels = RectOf(levels);
  story.wayOutHome = RectOf(toHome);
  collect.onClick.AddPersistentListener(Action<>(&result, &GameCompleteUIPanel::OnCollectButtonClick));
  next.onClick.AddPersistentListener(Action<>(&controller, &CanvasController::NextButton));
  levels.onClick.AddPersistentListener(Action<>(&controller, &CanvasController::BackButtonClick));
  again.onClick.AddPersistentListener(Action<>(&controller, &CanvasController::ReplayButton));
  mainReplay.onClick.AddPersistentListener(Action<>(&controller, &CanvasController::ReplayButton));
  toHome.onClick.AddPersistentListener(Action<>(&controller, &CanvasController::HomeButtonClick));
}

// Rows a run may not show close up, and the card ends under the last: no stars, score or bonus (a loss), no video
// offer (none ready, or the reward taken), no next level (a loss).
void FoldResultRows(Image& plate, RectTransform& body, const ResultRows& rows) {
  auto& closeUp = plate.gameObject().Add<ClosesUpWhenHidden>();
  std::vector<Ref<RectTransform>> belowOffer = rows.waysOut;
  belowOffer.push_back(RectOf(*rows.next));
  std::vector<Ref<RectTransform>> belowBonus = belowOffer;
  belowBonus.insert(belowBonus.end(), rows.reward.begin(), rows.reward.end());
  belowBonus.push_back(*rows.rv->Get<RectTransform>());
  std::vector<Ref<RectTransform>> belowScore = belowBonus;
  belowScore.push_back(RectOf(*rows.bonusLine));
  std::vector<Ref<RectTransform>> belowStars = belowScore;
  belowStars.push_back(RectOf(*rows.scoreLine));
  closeUp.folds = {{.row = *rows.starsRow, .below = belowStars, .by = kResultStarsRoom},
                   {.row = rows.scoreLine->gameObject(), .below = belowScore, .by = 62},
                   {.row = rows.bonusLine->gameObject(), .below = belowBonus, .by = 62},
                   {.row = *rows.rv, .below = belowOffer, .by = 140},
                   {.row = rows.next->gameObject(), .below = rows.waysOut, .by = 160}};
  closeUp.container = body;
}

// The result panel, shown at the end of the run. Its shade and card swallow taps.
void BuildResultPanel(HudBuild& b) {
  CanvasController& controller = b.controller;
  GameObject& complete = Panel("CompletePanel", b.canvas);
  auto& result = complete.Add<GameCompleteUIPanel>();
  b.parts.resultPanel = &result;
  controller.CompletePanel = complete;
  Shade(complete.transform(), kStyle.resultShade);
  GameObject& body = Panel("Body", complete.transform());
  Transform& card = body.transform();
  result.localPanel = body;
  b.layout.AddScaleOnly(*body.Get<RectTransform>(), kWideResultScale);
  Image& plate = UiImage("Card", card,
                         {.place = {.size = kResultCard},
                          .color = kStyle.card,
                          .sprite = RoundedRectSprite(kResultCard),
                          .raycastTarget = true});
  auto& story = body.Add<ResultCard>();
  story.panel = result;
  story.controller = controller;
  ResultRows rows;
  BuildResultHead(card, result, story, rows);
  controller.LevelPanelscoreText = *rows.scoreLine;
  // A lost run has no score: its line goes, and the rows below close up.
  auto& scoreLineShown = b.hud.gameObject().Add<ShownWhileTextSet>();
  scoreLineShown.text = *rows.scoreLine;
  scoreLineShown.targets = {rows.scoreLine->gameObject()};
  BuildResultReward(card, result, rows);
  BuildResultButtons(card, controller, result, story, rows);
  FoldResultRows(plate, *body.Get<RectTransform>(), rows);
  b.parts.rewardCoin = rows.reward.front().get();
  body.SetActive(false);
  complete.SetActive(false);
}

// The level-start offer: after the HUD, so its start holds the run after the HUD's lets it go.
void BuildStartOffer(HudBuild& b) {
  GameObject& offer = Panel("StartOffer", b.canvas);
  auto& start = offer.Add<GameStartRVPanel>();
  b.parts.startOffer = &start;
  RequireCreatedBefore(b.controller, start, "the offer's start holds the run after the HUD's start lets it go");
  GameObject& rvButton = Panel("RvButton", offer.transform());
  start.RvButton = rvButton;
  // Raised in a wide window, clear of the battle map along the bottom.
  b.layout.AddScaleOnly(*rvButton.Get<RectTransform>(), kWidePanelScale, {0, 400});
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
}

}  // namespace

GameHudParts BuildGameHud(const BattleSection* battle) {
  GameHudParts parts;
  GameObject& canvas = CreateCanvas("Canvas");
  parts.canvas = &canvas;
  auto& layout = canvas.Add<OrientationLayout>();
  layout.landscapeFitWidth = kWideRowWidth;
  parts.layout = &layout;
  GameObject& hud = Panel("HUD", canvas.transform());
  auto& controller = hud.Add<CanvasController>();
  parts.controller = &controller;
  HudBuild b{canvas.transform(), hud.transform(), layout, controller, parts};
  BuildTopRow(b);
  BuildWealthRow(b);
  // The battle at a glance, with the enemy base's health.
  if (battle) {
    BattleMapParts map = BuildBattleMap(hud.transform(), kMapTall, *battle);
    layout.Add(*map.panel, kMapTall, kMapWide, kMapWideScale);
    controller.enemyHealthFill = *map.enemyHealthFill;
    parts.battleMap = map.map;
    parts.covers.push_back(map.panel);
  }
  // What a pick-up did, over the track and under the menus.
  parts.amounts = &AddPickupAmounts(canvas.transform());
  parts.amounts->bar = parts.statusBar;
  BuildLevelHint(b);
  BuildPauseMenu(b);
  BuildResultPanel(b);
  BuildStartOffer(b);
  for (const char* menu : {"PausePanel", "CompletePanel", "StartOffer/RvButton"})
    parts.amounts->menus.emplace_back(&canvas.transform().Find(menu)->gameObject());
  // Coins the result pays fly from its reward to the counter, over everything.
  CoinFlight& flight = AddCoinFlight(canvas.transform());
  flight.from = parts.rewardCoin;
  flight.to = parts.coinIcon;
  flight.counter = controller.coinTxt;
  return parts;
}

}  // namespace content
