// The level's screens as a player sees them, on the real "Game" scene: every
// screen (HUD, pause menu, result panel, start offer) laid out in a tall, a
// wide and a square window keeps its texts apart and inside their plates
// even with every counter at the largest value the game holds; the battle
// map shows each gate's factor, readable with a giant on it, and each giant;
// a gate's label in the scene keeps clear of the HUD; the character stays in
// view wherever it is steered; a pick-up rises as the amount it moved; a
// doubling video shows the doubled reward at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "content/BattleMap.h"
#include "content/CharacterOnScreen.h"
#include "content/OrientationLayout.h"
#include "content/PickupAmounts.h"
#include "content/Scenes.h"
#include "content/WealthFeedback.h"
#include "content/WholeLabelsOnly.h"
#include "gameplay/CanvasController.h"
#include "gameplay/GameCompleteUIPanel.h"
#include "gameplay/GameManager.h"
#include "gameplay/PlayerBehaviorController.h"
#include "gameplay/PlayerController.h"
#include "gameplay/battle/Giant.h"
#include "gameplay/battle/Spawner.h"
#include "gameplay/battle/multiplaier.h"
#include "platform/core/Format.h"
#include "platform/input/Input.h"
#include "platform/media/Camera.h"
#include "platform/media/SpriteRenderer.h"
#include "platform/services/AdNetworks.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Text3D.h"
#include "platform/ui/UiSystem.h"
#include "playerdata/PlayerData.h"
#include "support/LayoutFacts.h"
#include "support/TestWorld.h"

namespace {

using platform::Prefs;
using testing_support::Describe;
using testing_support::LayoutFaults;

platform::GameObject* At(const std::string& path) { return platform::World::Get().FindByPath(path); }

// The result panel, shown as at the end of a run (the start offer, if any, was dismissed long before).
GameCompleteUIPanel& ResultPanel() {
  if (At("Canvas/StartOffer/RvButton")->activeInHierarchy()) {
    EXPECT_TRUE(platform::UiSystem::ClickButtonAtPath("Canvas/StartOffer/RvButton/PlayButton"));
  }
  return *At("Canvas/CompletePanel")->Get<GameCompleteUIPanel>();
}

// The result card reads as one composed card in each of its forms: opaque
// (nothing of the scene shows through it), centred in a tall window, its
// rows from the title down to its bottom edge with no gap as tall as a
// button, where a row the run does not show has closed up.
void ExpectAComposedResultCard() {
  auto rect = [](const std::string& path) {
    return At("Canvas/CompletePanel/Body/" + path)->Get<platform::RectTransform>()->CanvasRect();
  };
  platform::GameObject* card = At("Canvas/CompletePanel/Body/Card");
  EXPECT_EQ(card->Get<platform::Image>()->color.a, 1.0f);
  const platform::Rect plate = rect("Card");
  const platform::Vec2 canvas = card->Get<platform::RectTransform>()->canvas()->size();
  if (!content::IsLandscapeCanvas(canvas)) {
    EXPECT_NEAR(plate.center().y, canvas.y / 2, 0.02f * canvas.y);
  }
  std::vector<std::pair<std::string, platform::Rect>> rows;
  for (const char* path : {"Title", "ScoreLine", "RewardLine", "RvButtons/Offer", "RvButtons/VideoButton",
                           "RvButtons/NoThanksButton", "CollectButton", "NextButton", "BackButton"})
    if (At(std::string("Canvas/CompletePanel/Body/") + path)->activeInHierarchy()) rows.emplace_back(path, rect(path));
  std::sort(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.second.yMax() > b.second.yMax(); });
  rows.emplace_back("the card's bottom", platform::Rect(plate.x, plate.y - 1, plate.width, 1));
  const float button = 0.9f * rect("CollectButton").height;
  for (size_t i = 1; i < rows.size(); ++i)
    EXPECT_LT(rows[i - 1].second.yMin() - rows[i].second.yMax(), button)
        << "between " << rows[i - 1].first << " and " << rows[i].first;
}

class LevelScreen : public ::testing::Test {
 protected:
  LevelScreen() { content::RegisterScenes(tw.world()); }
  ~LevelScreen() override { testing_support::SetWindowSize(testing_support::kPortrait); }

  std::string Label(const std::string& path) { return At(path)->Get<platform::Text>()->text; }
  PlayerBehaviorController& Player() { return *platform::FindFirst<PlayerBehaviorController>(); }

  // Every counter at the largest value it can hold.
  void Fill() {
    auto& player = Player();
    player.currentPoint = INT_MAX;
    player.ChangeStatus();
    auto* hud = platform::FindFirst<CanvasController>();
    hud->scoreText->text = std::to_string(INT_MAX);
    hud->LevelPanelscoreText->text = "Score : " + platform::Format::Grouped(INT_MAX);
  }

  testing_support::TestWorld tw;
};

TEST_F(LevelScreen, EveryScreenKeepsItsTextsApartAndInsideTheirPlatesInBothShapes) {
  struct Screen {
    const char* name;
    bool videoReady;
    std::function<void()> open;
    /// What the screen shows once open, besides the layout facts.
    std::function<void()> shows = [] {};
  };
  const Screen screens[] = {
      {"HUD", false, [] {}},
      {"pause menu", false, [] { ASSERT_TRUE(platform::UiSystem::ClickButtonAtPath("Canvas/HUD/PauseButton")); }},
      // Before any video is ready: the networks keep what they once cached.
      {"won, the largest reward, no video", false,
       [] {
         ResultPanel().SetReward(INT_MAX);
         ResultPanel().gameObject().SetActive(true);
       },
       [] {
         EXPECT_TRUE(At("Canvas/CompletePanel/Body/CollectButton")->activeInHierarchy());
         ExpectAComposedResultCard();
       }},
      {"won, the largest reward, video offered", true,
       [] {
         ResultPanel().SetReward(INT_MAX);
         ResultPanel().gameObject().SetActive(true);
       },
       ExpectAComposedResultCard},
      {"lost", false,
       [] {
         ResultPanel().isLose = true;
         ResultPanel().gameObject().SetActive(true);
       },
       [] {
         // No next level is offered: the ways out follow the row above, with no hole where it would be.
         EXPECT_FALSE(At("Canvas/CompletePanel/Body/NextButton")->activeSelf());
         ExpectAComposedResultCard();
       }},
      {"start offer", true,
       [] {
         // The head start is two of this level's pick-ups.
         EXPECT_EQ(At("Canvas/StartOffer/RvButton/Detail")->Get<platform::Text>()->text,
                   "Watch a video for +" + std::to_string(2 * GameManager::amountPerItem) + " wealth");
         // Its card leaves the battle map along the bottom in view.
         const platform::Rect card =
             At("Canvas/StartOffer/RvButton/Card")->Get<platform::RectTransform>()->CanvasRect();
         const platform::Rect map = At("Canvas/HUD/BattleMap")->Get<platform::RectTransform>()->CanvasRect();
         EXPECT_GT(card.yMin(), map.yMax());
       }},
  };
  for (const Screen& s : screens) {
    for (testing_support::WindowSize window :
         {testing_support::kPortrait, testing_support::kLandscape, testing_support::WindowSize{1000, 1000}}) {
      SCOPED_TRACE(std::string(s.name) + " at " + std::to_string(window.width) + "x" + std::to_string(window.height));
      Prefs::SetInt("coins", INT_MAX);
      Prefs::SetInt("Level", PlayerData::kMaxLevel);
      Prefs::SetInt("SelectedLevel", PlayerData::kMaxLevel);
      platform::ads::ScriptFill(platform::ads::Network::Both, s.videoReady);
      testing_support::SetWindowSize(window);
      tw.LoadScene("Game");
      if (s.videoReady) {
        tw.StepSeconds(2);  // the networks cache their ads
        tw.LoadScene("Game");
      }
      tw.StepFrames(2);
      Fill();
      s.open();
      tw.StepFrames(2);
      s.shows();
      EXPECT_EQ(Label("Canvas/HUD/CoinText"), "2,147,483,647");
      // The floating amounts belong to the scene, not to a screen.
      const auto faults = LayoutFaults();
      EXPECT_TRUE(faults.empty()) << Describe(faults);
    }
  }
}

// The HUD's captions read at the sizes a window opens at: their type is
// drawn at least 13.5 px high, in a tall window and in a wide one, whose
// canvas is no taller.
TEST_F(LevelScreen, TheHudsCaptionsAreDrawnLargeEnoughToReadInBothShapes) {
  for (testing_support::WindowSize window : {testing_support::kPortrait, testing_support::kLandscape}) {
    SCOPED_TRACE(std::to_string(window.width) + "x" + std::to_string(window.height));
    testing_support::SetWindowSize(window);
    tw.LoadScene("Game");
    tw.StepFrames(2);
    for (const char* caption : {"LevelCaption", "CoinCaption", "WealthCaption", "StatusName"}) {
      platform::GameObject* o = At(std::string("Canvas/HUD/") + caption);
      const auto& rt = *o->Get<platform::RectTransform>();
      const float pixels =
          static_cast<float>(o->Get<platform::Text>()->fontSize) * rt.CanvasScale().y * rt.canvas()->scaleFactor();
      EXPECT_GE(pixels, 13.5f) << caption;
    }
  }
}

TEST_F(LevelScreen, TheBattleMapShowsEveryGateWithItsFactorAndEveryGiant) {
  tw.LoadScene("Game");
  tw.Hold(0.5f);  // the cannon fires while the screen is held
  tw.StepSeconds(5);
  auto* map = platform::FindFirst<content::BattleMap>();
  ASSERT_NE(map, nullptr);
  ASSERT_EQ(map->gates.size(), 3u);
  // A gate shows its factor; the delete gate a no-entry sign of its own, and no factor ("X0" read as one).
  for (const auto& mark : map->gates) {
    const std::string shown = mark.label->text;
    platform::Transform* sign = mark.label->transform().parent()->Find("DeleteMark");
    if (mark.gate->canDelete) {
      EXPECT_EQ(shown, "");
      ASSERT_NE(sign, nullptr);
      EXPECT_EQ(sign->gameObject().Get<platform::Image>()->sprite->name, "no-entry");
    } else {
      EXPECT_EQ(shown, "X" + std::to_string(mark.gate->numberToMul + 1));
      EXPECT_EQ(sign, nullptr);
    }
  }
  int active = 0, players = 0;
  for (const Spawner* side : {map->playerSide.get(), map->enemySide.get()})
    for (const auto& giant : side->pool())
      if (giant && giant->activeInHierarchy()) ++active, players += side == map->playerSide.get();
  EXPECT_GT(players, 0);
  EXPECT_LT(players, active);  // both sides are on the field
  EXPECT_EQ(map->markersShown(), active);
  // The captions tell the battle: the cannon fires while the screen is held, who leads by how many, the base's health.
  const int enemies = active - players;
  EXPECT_EQ(map->cannonState->text, "CANNON FIRING");
  const std::string lead = players > enemies ? "YOU LEAD " + std::to_string(players) + " : " + std::to_string(enemies)
                           : enemies > players
                               ? "ENEMY LEADS " + std::to_string(enemies) + " : " + std::to_string(players)
                               : "EVEN " + std::to_string(players) + " : " + std::to_string(enemies);
  EXPECT_EQ(map->standing->text, lead);
  EXPECT_EQ(map->baseState->text.rfind("BASE ", 0), 0u);
  tw.Release();
  tw.StepFrames(2);
  EXPECT_EQ(map->cannonState->text, "CANNON READY");
  // A giant where each factor is drawn: the crowd passing a gate leaves its factor readable.
  std::vector<platform::GameObject*> giants;
  for (const Spawner* side : {map->playerSide.get(), map->enemySide.get()})
    for (const auto& giant : side->pool())
      if (giant && giant->activeInHierarchy()) giants.push_back(giant.get());
  ASSERT_GE(giants.size(), map->gates.size());
  const platform::Rect lane = map->lane->CanvasRect();
  const float usable = map->lane->sizeDelta.x - map->startMargin - map->endMargin;
  for (size_t i = 0; i < map->gates.size(); ++i) {
    const platform::Rect label = map->gates[i].label->Get<platform::RectTransform>()->CanvasRect();
    const float along = (label.center().x - lane.xMin()) / lane.width * map->lane->sizeDelta.x;
    platform::Vec3 at = map->gates[i].gate->transform().position();
    at.z = map->battleRoot->transform().position().z + (along - map->startMargin) / usable * map->length;
    giants[i]->transform().position(at);
  }
  for (testing_support::WindowSize window : {testing_support::kPortrait, testing_support::kLandscape}) {
    testing_support::SetWindowSize(window);
    tw.StepFrames(1);
    const auto faults = LayoutFaults();
    EXPECT_TRUE(faults.empty()) << Describe(faults);
  }
}

// A gate's label in the scene shows only clear of the HUD's see-through
// plates (behind one it would show as a ghost in the coin box), through a
// whole run in both shapes; it does show somewhere on the way.
TEST_F(LevelScreen, AGateLabelInTheSceneShowsOnlyClearOfTheHudsPlates) {
  for (testing_support::WindowSize window : {testing_support::kPortrait, testing_support::kLandscape}) {
    SCOPED_TRACE(std::to_string(window.width) + "x" + std::to_string(window.height));
    testing_support::SetWindowSize(window);
    tw.LoadScene("Game");
    tw.Hold(0.5f);
    int shown = 0;
    for (int step = 0; step < 40; ++step) {
      tw.StepSeconds(0.5);
      std::vector<platform::Rect> plates;
      for (const auto& e : testing_support::LayOut())
        if (!e.isText && e.path.rfind("Canvas/HUD/", 0) == 0) plates.push_back(e.box);
      for (platform::Text3D* label : platform::World::Get().FindAll<platform::Text3D>()) {
        const platform::Transform* marks = label->transform().parent();
        if (!marks || !marks->gameObject().name().ends_with(" Marks")) continue;  // a gate's, not a pick-up's amount
        if (!label->gameObject().activeInHierarchy() || label->color.a <= 0) continue;
        ++shown;
        const float lineHeight = label->lineHeight * label->transform().lossyScale().y;
        const auto at = content::WholeLabelsOnly::ScreenRect(
            label->transform().position(), content::WholeLabelsOnly::HalfExtent(label->text, lineHeight, true));
        ASSERT_TRUE(at.has_value());
        for (const platform::Rect& plate : plates) {
          const float w = std::min(at->xMax(), plate.xMax()) - std::max(at->xMin(), plate.xMin());
          const float h = std::min(at->yMax(), plate.yMax()) - std::max(at->yMin(), plate.yMin());
          EXPECT_FALSE(w > 1 && h > 1) << label->text << " at " << step * 0.5 + 0.5 << " s lies under a HUD plate";
        }
      }
    }
    if (window.width > window.height) {
      EXPECT_GT(shown, 0);
    }
  }
}

// A canvas rect in window pixels, from the top-left corner as CharacterScreenRect gives them.
platform::PixelRect OnScreen(const platform::RectTransform& rt) {
  const float k = rt.canvas()->scaleFactor();
  const platform::Rect r = rt.CanvasRect();
  return {r.x * k, static_cast<float>(platform::Input::screenHeight()) - (r.y + r.height) * k, r.width * k,
          r.height * k};
}

bool Overlap(const platform::PixelRect& a, const platform::PixelRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_F(LevelScreen, APickUpRisesAsTheAmountItMovedAndAStatusChangePops) {
  Prefs::SetInt("Level", 5);
  Prefs::SetInt("SelectedLevel", 5);
  // In every shape the amounts stand wholly in the window and clear of the character, at either side of the track.
  for (testing_support::WindowSize window :
       {testing_support::kPortrait, testing_support::kLandscape, testing_support::WindowSize{360, 640},
        testing_support::WindowSize{1080, 1920}}) {
    for (float lane : {-5.5f, 5.5f}) {
      SCOPED_TRACE(std::to_string(window.width) + "x" + std::to_string(window.height) + " at x " +
                   std::to_string(lane));
      testing_support::SetWindowSize(window);
      tw.LoadScene("Game");
      tw.StepFrames(2);
      auto& player = Player();
      auto* amounts = platform::FindFirst<content::PickupAmounts>();
      ASSERT_NE(amounts, nullptr);
      const int step = GameManager::amountPerItem;
      ASSERT_NE(step, 50) << "the level's pick-up is worth its own amount; pick a level where it is not 50";
      platform::Transform& walker = platform::FindFirst<PlayerController>()->playerParent->transform();
      walker.position({lane, walker.position().y, walker.position().z});
      tw.StepFrames(2);
      player.moneyCollect();
      tw.StepFrames(1);
      player.moneyLose();
      tw.StepFrames(1);
      auto shown = amounts->showing();
      ASSERT_EQ(shown.size(), 2u);
      EXPECT_EQ(shown[0]->text->text, "+" + std::to_string(step));
      EXPECT_EQ(shown[1]->text->text, "\xE2\x88\x92" + std::to_string(step));
      const auto body = content::CharacterScreenRect();
      ASSERT_TRUE(body.has_value());
      const float y0 = shown[0]->plate->anchoredPosition.y;
      for (int frame = 0; frame < 55; ++frame) {
        for (const auto* s : amounts->showing()) {
          const platform::PixelRect r = OnScreen(*s->plate);
          ASSERT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= window.width && r.y + r.height <= window.height)
              << s->text->text << " at " << r.x << "," << r.y << " leaves the window";
          const auto now = content::CharacterScreenRect();
          ASSERT_FALSE(now && Overlap(r, *now)) << s->text->text << " covers the character";
        }
        tw.StepFrames(1);
      }
      // It rises, money flies into the bar, which pops; and then they are gone.
      EXPECT_GT(amounts->showing()[0]->plate->anchoredPosition.y, y0);
      tw.StepSeconds(1);
      EXPECT_TRUE(amounts->showing().empty());
    }
  }
  auto& player = Player();
  auto* feedback = platform::FindFirst<content::WealthFeedback>();
  ASSERT_NE(feedback, nullptr);
  const std::string status = Label("Canvas/HUD/StatusName");
  EXPECT_EQ(status, content::StatusDisplayName(player.welthStatus));

  // Rich enough for the next status: its name shows and pops.
  const welthStatus before = player.welthStatus;
  while (player.welthStatus == before) {
    player.moneyCollect();
    tw.StepFrames(1);
    ASSERT_LT(player.currentPoint, 100 * player.pointTheshold) << "the status never changed";
  }
  EXPECT_EQ(Label("Canvas/HUD/StatusName"), content::StatusDisplayName(player.welthStatus));
  EXPECT_LT(feedback->sinceStatusChange(), 0.1f);
  tw.StepSeconds(0.2);
  EXPECT_GT(At("Canvas/HUD/StatusName")->transform().localScale().x, 1.1f);
  tw.StepSeconds(1);
  EXPECT_FLOAT_EQ(At("Canvas/HUD/StatusName")->transform().localScale().x, 1.0f);
  // In a wide window the strip is larger, and the name with it, popping on top of that.
  testing_support::SetWindowSize(testing_support::kLandscape);
  tw.StepFrames(2);
  const float strip = At("Canvas/HUD/Points")->transform().localScale().x;
  ASSERT_GT(strip, 1.1f);
  EXPECT_FLOAT_EQ(At("Canvas/HUD/StatusName")->transform().localScale().x, strip);
  for (int i = 0; i < 100 && feedback->sinceStatusChange() > 0.1f; ++i) {
    player.moneyLose();
    tw.StepFrames(1);
  }
  ASSERT_LT(feedback->sinceStatusChange(), 0.1f) << "the status never changed";
  tw.StepSeconds(0.2);
  EXPECT_GT(At("Canvas/HUD/StatusName")->transform().localScale().x, 1.1f * strip);
  tw.StepSeconds(1);
  EXPECT_FLOAT_EQ(At("Canvas/HUD/StatusName")->transform().localScale().x, strip);
}

TEST_F(LevelScreen, ADoublingVideoShowsTheDoubledRewardAtOnceAndIsOfferedNoMore) {
  tw.LoadScene("Game");
  tw.RunScript("0 ads both fill\n0 ads outcome finish\n0 hold 0.5\n26 release\n");
  tw.StepSeconds(30);
  ASSERT_TRUE(At("Canvas/CompletePanel/Body/RvButtons")->activeInHierarchy());
  const int reward = ResultPanel().reward;
  const int coins = PlayerData::Coins();
  ASSERT_TRUE(platform::UiSystem::ClickButtonAtPath("Canvas/CompletePanel/Body/RvButtons/VideoButton"));
  // The video ends with its reward within a few frames; the coins follow half a second later.
  for (int i = 0; i < 10 && At("Canvas/CompletePanel/Body/RvButtons")->activeInHierarchy(); ++i) tw.StepFrames(1);
  EXPECT_FALSE(At("Canvas/CompletePanel/Body/RvButtons")->activeInHierarchy());
  EXPECT_FALSE(At("Canvas/CompletePanel/Body/X2Panel")->activeInHierarchy());
  EXPECT_EQ(Label("Canvas/CompletePanel/Body/RewardLine"), "Reward :" + platform::Format::Grouped(2 * reward));
  EXPECT_EQ(PlayerData::Coins(), coins);
  tw.StepSeconds(1);
  EXPECT_EQ(PlayerData::Coins(), coins + 2 * reward);
  EXPECT_EQ(Label("Canvas/CompletePanel/Body/RewardLine"), "Reward :" + platform::Format::Grouped(2 * reward));
}

}  // namespace

// The level camera keeps the character in view wherever it is steered:
// steered to either end of its reach, its body lies wholly on the screen in
// the window the level was framed for, in taller phone shapes and in a wide
// window (a fixed field of view cut it in half at 540 by 1170).
TEST_F(LevelScreen, TheCharacterStaysInViewAtEitherEndOfItsReachInEveryShape) {
  for (testing_support::WindowSize window : {testing_support::kPortrait, testing_support::WindowSize{540, 1170},
                                             testing_support::WindowSize{450, 1000}, testing_support::kLandscape}) {
    SCOPED_TRACE(std::to_string(window.width) + "x" + std::to_string(window.height));
    testing_support::SetWindowSize(window);
    tw.LoadScene("Game");
    platform::World::Get().FindByPath("Battle")->SetActive(false);
    for (float edge : {0.0f, 1.0f}) {
      tw.Hold(edge);
      tw.StepSeconds(1.5);
      const platform::Vec3 at = Player().transform().position();
      EXPECT_NEAR(std::abs(at.x), 3.5f, 0.05f);
      // The body: a sphere of 0.45 m about the middle of a character 1.8 m tall.
      const auto body = content::WholeLabelsOnly::ScreenRect(at + platform::Vec3{0, 0.9f, 0}, {0.45f, 0.9f});
      ASSERT_TRUE(body.has_value());
      EXPECT_GE(body->xMin(), 0) << "at x " << at.x;
      EXPECT_LE(body->xMax(), static_cast<float>(window.width)) << "at x " << at.x;
      EXPECT_GE(body->yMin(), 0);
      EXPECT_LE(body->yMax(), static_cast<float>(window.height));
      tw.Release();
      tw.StepFrames(2);
    }
  }
}

namespace {

// The "Battle" scene frames the stretch whole: in a tall and a wide window
// the cannon, the base's roof and every gate's label lie wholly in the view,
// each label on its gate's sign.
TEST(BattleFraming, TheCameraHoldsCannonGatesLabelsAndBaseInBothShapes) {
  testing_support::TestWorld tw;
  content::RegisterScenes(tw.world());
  for (testing_support::WindowSize window : {testing_support::kPortrait, testing_support::kLandscape}) {
    SCOPED_TRACE(std::to_string(window.width) + "x" + std::to_string(window.height));
    testing_support::SetWindowSize(window);
    tw.LoadScene("Battle");
    tw.StepFrames(2);
    int labels = 0;
    for (auto* gate : platform::World::Get().FindAll<multiplaier>()) {
      const platform::Text3D& text = *gate->text;
      const bool shown = text.gameObject().activeInHierarchy();
      if (!shown) continue;  // the delete gate's own mark stands in for it
      ++labels;
      EXPECT_TRUE(content::WholeLabelsOnly::WhollyInView(text.transform().position(), text.text, text.lineHeight))
          << text.text;
    }
    EXPECT_EQ(labels, 2);
    // Each label stands on its gate's sign: a plate shown with it, square to the view, just behind it.
    for (auto* gate : platform::World::Get().FindAll<multiplaier>()) {
      const platform::Text3D& text = *gate->text;
      if (!text.gameObject().activeInHierarchy()) continue;
      platform::GameObject* plate = text.gameObject().transform().childCount() > 0
                                        ? &text.gameObject().transform().GetChild(0).gameObject()
                                        : nullptr;
      auto* sprite = plate ? plate->Get<platform::SpriteRenderer>() : nullptr;
      ASSERT_NE(sprite, nullptr) << text.text << " has no sign";
      EXPECT_GT(sprite->color.a, 0.5f);
      const platform::Transform& camera = platform::Camera::main()->transform();
      const platform::Quat toView = camera.rotation().Inverse();
      const platform::Vec3 label = toView * (text.transform().position() - camera.position());
      const platform::Vec3 behind = toView * (plate->transform().position() - camera.position());
      EXPECT_NEAR(behind.x, label.x, 0.01f);
      EXPECT_NEAR(behind.y, label.y, 0.01f);
      EXPECT_GT(behind.z, label.z + 0.05f);
    }
    // The signs (the delete gate's mark among them) stand clearly apart on the screen: side by side in a
    // tall window; in a wide one, seen from the side, one above the next, at least half a sign apart.
    const float apart = window.width > window.height ? 0.5f : 0.3f;
    std::vector<std::pair<std::string, platform::Rect>> signs;
    for (auto* plate : platform::World::Get().FindAll<platform::SpriteRenderer>()) {
      const platform::Transform* label = plate->transform().parent();
      if (!label || plate->color.a <= 0) continue;
      auto at = content::WholeLabelsOnly::ScreenRect(plate->transform().position(), plate->size * 0.5f);
      ASSERT_TRUE(at) << label->gameObject().name();
      signs.emplace_back(label->gameObject().Get<platform::Text3D>()->text, *at);
    }
    ASSERT_EQ(signs.size(), 3u);
    for (size_t i = 0; i < signs.size(); ++i)
      for (size_t j = i + 1; j < signs.size(); ++j) {
        const platform::Rect &a = signs[i].second, &b = signs[j].second;
        const float gap = std::max(std::max(a.xMin() - b.xMax(), b.xMin() - a.xMax()),
                                   std::max(a.yMin() - b.yMax(), b.yMin() - a.yMax()));
        EXPECT_GE(gap, apart * std::min(a.height, b.height)) << signs[i].first << " and " << signs[j].first;
      }
    for (const char* part : {"Battle/Cannon/Carriage/Barrel", "Battle/Rail", "Battle/Enemy Base/Roof"}) {
      platform::GameObject* o = At(part);
      ASSERT_NE(o, nullptr) << part;
      EXPECT_TRUE(content::WholeLabelsOnly::WhollyInView(o->transform().position(), "XX", 1)) << part;
    }
    // The corners of the field the giants walk on (a plane of 10 by 10 before its scale).
    const platform::Transform& field = At("Battle/Battle Field")->transform();
    const platform::Vec3 c = field.position(), half = field.lossyScale() * 5;
    for (float sx : {-1.0f, 1.0f})
      for (float sz : {-1.0f, 1.0f})
        EXPECT_TRUE(content::WholeLabelsOnly::WhollyInView(c + platform::Vec3{sx * half.x, 0, sz * half.z}, "", 0.01f))
            << "field corner " << sx << ", " << sz;
  }
  testing_support::SetWindowSize(testing_support::kPortrait);
}

}  // namespace
