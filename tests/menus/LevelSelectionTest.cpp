// The level selection screen, in the game's own scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ContentKit.h"
#include "content/Scenes.h"
#include "menus/LevelItem.h"
#include "menus/LevelPage.h"
#include "menus/LevelRow.h"
#include "menus/LevelSelection.h"
#include "platform/core/World.h"
#include "platform/services/AdNetworks.h"
#include "platform/store/PreferencesStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "support/LayoutFacts.h"
#include "support/TestWorld.h"

using platform::GameObject;
using platform::Prefs;
using platform::SceneManager;
using platform::UiSystem;

namespace {

// Opens the real scene with a chosen saved progress. Progress is the zero-based index of the level
// to play next: with 3, buttons 0 to 2 are cleared, 3 is current and the rest are locked.
class LevelChoice : public ::testing::Test {
 protected:
  testing_support::TestWorld tw;

  // The progress is saved before the scene loads because the screen lays out its buttons from it.
  // The half second lets that finish before a test looks.
  void Open(int progress) {
    content::RegisterScenes(tw.world());
    Prefs::SetInt("Level", progress);
    tw.LoadScene("LevelSelection");
    tw.StepSeconds(0.5);
  }
  // The buttons are the direct children of the page, and their order is the level order. The
  // pointers belong to the scene now loaded, so fetch them again after each load.
  static std::vector<GameObject*> Buttons() {
    std::vector<GameObject*> out;
    GameObject* page = platform::World::Get().FindByPath("Canvas/Viewport/Page0");
    for (platform::Transform* t : page->transform().children()) out.push_back(&t->gameObject());
    return out;
  }
  // The tests address a button's parts by position: 0 cleared, 1 current and 2 locked look, 3 the
  // number, 4 the lock overlay, 5 the stars. Reordering the children in the scene breaks them.
  static GameObject& Child(GameObject& button, int i) { return button.transform().GetChild(i).gameObject(); }
};

TEST_F(LevelChoice, ButtonsAreClearedCurrentOrLockedByTheSavedProgress) {
  struct Case {
    int progress;
    size_t buttons;  // the scene starts with 20; copies only past 16
  };
  // Progress 0 has no cleared level, 16 is the last value that needs no copies, and 20 puts the
  // current level on a button the scene did not start with.
  for (const Case c : {Case{0, 20}, Case{3, 20}, Case{16, 20}, Case{20, 25}}) {
    SCOPED_TRACE(c.progress);
    Prefs::SetInt("levelStars0", 7);  // out of range: two stars
    Prefs::SetInt("levelStars2", 1);  // and levelStars1 never saved: none
    Open(c.progress);
    auto buttons = Buttons();
    ASSERT_EQ(buttons.size(), c.buttons);
    for (size_t n = 0; n < buttons.size(); ++n) {
      GameObject& b = *buttons[n];
      const int level = static_cast<int>(n);
      const bool cleared = level<c.progress, current = level == c.progress, locked = level> c.progress;
      SCOPED_TRACE(n);
      EXPECT_EQ(Child(b, 0).activeSelf(), cleared);
      EXPECT_EQ(Child(b, 1).activeSelf(), current);
      EXPECT_EQ(Child(b, 2).activeSelf(), locked);
      EXPECT_EQ(Child(b, 4).activeSelf(), locked);
      EXPECT_EQ(Child(b, 5).activeSelf(), cleared);
      EXPECT_EQ(Child(b, 3).activeSelf(), !locked);
      auto& number = *Child(b, 3).Get<platform::Text>();
      // The number object is hidden on a locked button, so its text is left unchecked there.
      if (!locked) {
        EXPECT_EQ(number.text, std::to_string(level + 1));
      }
      if (cleared) {
        // Two stars is the most a level can show, so the saved 7 counts as 2. Levels without a
        // saved value show none.
        int stars = level == 0 ? 2 : level == 2 ? 1 : 0;
        EXPECT_EQ(Child(b, 5).Get<platform::Image>()->sprite, content::StarsSprite(stars));
      }
      if (current) {
        EXPECT_EQ(number.color, platform::Color::black());
        EXPECT_FLOAT_EQ(Child(b, 3).Get<platform::RectTransform>()->anchoredPosition.y, 11);
        GameObject* highlight = platform::World::Get().FindByPath("Canvas/Highlight");
        EXPECT_EQ(highlight, nullptr);  // moved under the current button
        // The highlight becomes the first child of the current look. Its position has to be zeroed
        // after the move, or it would sit beside the button.
        auto& effect = Child(Child(b, 1), 0);
        EXPECT_EQ(effect.name(), "Highlight");
        EXPECT_EQ(effect.Get<platform::RectTransform>()->anchoredPosition, (platform::Vec2{0, 0}));
      }
    }
  }
}

TEST_F(LevelChoice, ChoosingAClearedLevelSavesItShowsAnInterstitialAndStartsIt) {
  // The fill is scripted before the scene opens, because the interstitial is requested when the
  // screen becomes active.
  platform::ads::ScriptFill(platform::ads::Network::A, true);
  Open(3);
  tw.StepSeconds(1);  // the interstitial loaded at activation is ready
  GameObject& cleared = *Buttons()[2];
  ASSERT_TRUE(Child(cleared, 0).Get<platform::Button>());
  Child(cleared, 0).Get<platform::Button>()->Click();
  // The saved value is the zero-based index, so the button labelled 3 stores 2. The default of -1
  // keeps "nothing saved" apart from level 0.
  EXPECT_EQ(Prefs::GetInt("SelectedLevel", -1), 2);
  EXPECT_TRUE(tw.log().Contains("didDisplayInterstitial: Game Screen"));
  tw.StepFrames(2);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Game");
}

TEST_F(LevelChoice, ATapOnALockedLevelDoesNothingWhereOneOnAClearedLevelStartsIt) {
  Open(3);
  // Goes through the pointer, unlike Click() on the component, so whatever lies on top at that
  // spot decides what happens. Tap takes fractions of the window, hence the division by the 1080
  // by 1920 canvas.
  auto tapOn = [&](GameObject& button) {
    platform::Vec2 at = button.Get<platform::RectTransform>()->CanvasRect().center();
    tw.Tap(at.x / 1080, at.y / 1920);
    tw.StepFrames(3);
  };
  // The locked tap comes first, while the selection screen is still up; the second tap leaves it.
  tapOn(*Buttons()[5]);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "LevelSelection");
  EXPECT_EQ(Prefs::GetInt("SelectedLevel", -1), -1);
  tapOn(*Buttons()[1]);
  EXPECT_EQ(Prefs::GetInt("SelectedLevel", -1), 1);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Game");
}

TEST_F(LevelChoice, TheLevelToPlayIsScrolledIntoViewInBothShapes) {
  content::RegisterScenes(tw.world());
  for (testing_support::WindowSize window : {testing_support::kPortrait, testing_support::kLandscape})
    for (int progress : {0, 25, 9999}) {
      SCOPED_TRACE(std::to_string(window.width) + "x" + std::to_string(window.height) + ", level " +
                   std::to_string(progress + 1));
      testing_support::SetWindowSize(window);
      Prefs::SetInt("Level", progress);
      tw.LoadScene("LevelSelection");
      tw.StepSeconds(0.5);
      // Both rectangles are in canvas coordinates and can be compared directly. Only top and
      // bottom matter, as the list scrolls vertically, and half a unit is allowed for rounding.
      const platform::Rect view =
          platform::World::Get().FindByPath("Canvas/Viewport")->Get<platform::RectTransform>()->CanvasRect();
      // Indexing by progress needs a button for the current level itself, so 9999 only works if
      // the page holds at least 10,000 of them.
      const platform::Rect current =
          Buttons()[static_cast<size_t>(progress)]->Get<platform::RectTransform>()->CanvasRect();
      EXPECT_GE(current.yMin(), view.yMin() - 0.5f);
      EXPECT_LE(current.yMax(), view.yMax() + 0.5f);
    }
  // The window size is not part of tw, so portrait is put back for the tests that follow.
  testing_support::SetWindowSize(testing_support::kPortrait);
}

TEST_F(LevelChoice, BackGoesHome) {
  Open(3);
  ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/BackButton"));
  tw.StepFrames(2);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "HomeScreen");
}

TEST_F(LevelChoice, ButtonsAndContainersDescribeThemselvesOnceCreated) {
  Open(0);
  tw.StepSeconds(2.1);  // FillData waits 0, 1 or 2 seconds
  auto buttons = Buttons();
  for (size_t n = 0; n < buttons.size(); ++n) {
    const auto& info = buttons[n]->Get<LevelSelection::Item>()->info;
    EXPECT_EQ(info.ItemIndex, static_cast<int>(n));
    EXPECT_EQ(info.parentIndex, 0);
    EXPECT_EQ(info.levelText.get(), &Child(*buttons[n], 3));
    EXPECT_EQ(info.levelLockOverlay.get(), &Child(*buttons[n], 4));
    EXPECT_EQ(info.levelStars.get(), &Child(*buttons[n], 5));
  }
  auto* page = platform::World::Get().FindByPath("Canvas/Viewport/Page0")->Get<LevelSelection::Page>();
  EXPECT_EQ(page->pageIndex, 0);
  EXPECT_EQ(page->rowsHave, 20);
  // The page counts two levels down: 20 buttons with six parts each give 120.
  EXPECT_EQ(page->totalItems, 20 * 6);  // the children of its children

  LevelSelection::Row* row = nullptr;
  // The cells are made before the Row component is added, so they are there when it counts its
  // children. The new row follows the 20 buttons under the page, which makes its index 20. No
  // frame is stepped before the checks, so the row must have its numbers once Build returns.
  platform::World::Get().Build([&] {
    GameObject& o = platform::CreateObject("Row", &page->transform());
    for (int i = 0; i < 3; ++i) platform::CreateObject("Cell", &o.transform());
    row = &o.Add<LevelSelection::Row>();
  });
  EXPECT_EQ(row->rowIndex, 20);
  EXPECT_EQ(row->itemsHave, 3);
}

}  // namespace
