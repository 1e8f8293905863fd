// The paged scroll view and the panel pager.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Scenes.h"
#include "menus/CtrPanel.h"
#include "menus/ScrollSnapRect.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

// Builds a pager by hand instead of loading a scene. Build has to run first in each test, since
// the pointers below are null until then.
class PagedView : public ::testing::Test {
 protected:
  /// A full-width scroll view with three pages and, when `icons`, `iconCount` page icons.
  void Build(bool horizontal, bool vertical, int iconCount) {
    // The whole tree and the pager's fields are set up inside one Build call, before the first
    // frame is stepped, so the pager starts with its content, icons and sprites in place.
    World::Get().Build([&] {
      GameObject& canvas = CreateObject("Canvas");
      canvas.Add<Canvas>();
      canvas.Add<RectTransform>().Stretch();
      GameObject& view = CreateObject("View", &canvas.transform());
      // The width given here becomes the width of a page, and the positions expected in the tests
      // are multiples of 1080.
      view.Add<RectTransform>().sizeDelta = {1080, 900};
      scroll = &view.Add<ScrollRect>();
      scroll->horizontal = horizontal;
      scroll->vertical = vertical;
      GameObject& content = CreateObject("Content", &view.transform());
      scroll->content = content.Add<RectTransform>();
      for (int i = 0; i < 3; ++i)
        pages.push_back(&CreateObject("Page" + std::to_string(i), &content.transform()).Add<RectTransform>());
      GameObject& icons = CreateObject("Icons", &canvas.transform());
      for (int i = 0; i < iconCount; ++i) {
        GameObject& icon = CreateObject("Icon", &icons.transform());
        icon.Add<RectTransform>();
        icon.Add<Image>();
      }
      snap = &view.Add<ScrollSnapRect>();
      snap->pageSelectionIcons = icons;
      // The two sprites differ in size, so an icon's size also shows whether it was fitted to its
      // sprite.
      on = Sprite::Create(std::make_shared<Texture>(30, 30), "on");
      off = Sprite::Create(std::make_shared<Texture>(10, 10), "off");
      snap->selectedPage = on;
      snap->unselectedPage = off;
    });
    tw.StepFrames(1);
  }
  Vec2 ContentAt() const { return scroll->content->anchoredPosition; }
  /// A drag that moves the content by `dx` before it ends.
  void Drag(float dx) {
    PointerEventData e;
    scroll->onBeginDrag.Invoke(e);
    scroll->onDrag.Invoke(e);
    scroll->content->anchoredPosition.x += dx;
    scroll->onDrag.Invoke(e);
    scroll->onEndDrag.Invoke(e);
    tw.StepSeconds(1);
  }
  const Image& Icon(int i) const {
    return *snap->pageSelectionIcons->transform().GetChild(i).gameObject().Get<Image>();
  }

  testing_support::TestWorld tw;
  ScrollRect* scroll = nullptr;
  ScrollSnapRect* snap = nullptr;
  std::vector<RectTransform*> pages;
  std::shared_ptr<Sprite> on, off;
};

TEST_F(PagedView, ThreePagesSitSideBySideOneViewWideAndTheFirstShows) {
  Build(true, false, 3);
  EXPECT_EQ(scroll->content->sizeDelta, (Vec2{3240, 0}));
  // Pages are centred in the content: the three are 3240 wide, so page i sits at 1080 * i - 1080.
  EXPECT_EQ(pages[0]->anchoredPosition.x, -1080);
  EXPECT_EQ(pages[1]->anchoredPosition.x, 0);
  EXPECT_EQ(pages[2]->anchoredPosition.x, 1080);
  // The content moves opposite to the page: page 0 lies at -1080, so the content goes to 1080 to
  // bring it into view. Page 2 needs -1080 in the same way.
  EXPECT_EQ(ContentAt(), (Vec2{1080, 0}));  // the position that shows page 0
  EXPECT_TRUE(tw.log().Contains("count page3"));
  EXPECT_EQ(Icon(0).sprite, on);
  EXPECT_EQ(Icon(0).rectTransform()->sizeDelta, (Vec2{30, 30}));  // its native size
}

TEST_F(PagedView, EveryDragMovesOnePageWhateverItsLength) {
  Build(true, false, 3);
  Drag(-5);  // a little to the left: the next page
  // The drag left the content at 1075, nearest to page 0, and it still went on to page 1 at 0.
  // Direction decides, not distance.
  EXPECT_EQ(snap->_currentPage, 1);
  EXPECT_EQ(ContentAt(), (Vec2{0, 0}));
  EXPECT_EQ(Icon(1).sprite, on);
  EXPECT_EQ(Icon(0).sprite, off);
  // Almost two page widths, yet the result is page 2 at its exact position, not somewhere beyond
  // it.
  Drag(-2000);
  EXPECT_EQ(snap->_currentPage, 2);
  snap->NextScreen();  // past the last: stays
  tw.StepSeconds(1);
  EXPECT_EQ(snap->_currentPage, 2);
  EXPECT_EQ(ContentAt(), (Vec2{-1080, 0}));
  Drag(0);  // ends where it began: the previous page
  EXPECT_EQ(snap->_currentPage, 1);
}

TEST_F(PagedView, MismatchedIconsAndDirectionsAreWarnedAbout) {
  // Both directions at once, and two icons for three pages: each mistake gets its own warning and
  // neither stops the pager.
  Build(true, true, 2);
  EXPECT_TRUE(tw.log().Contains("Confusing setting of horizontal/vertical direction. Default set to horizontal."));
  EXPECT_TRUE(tw.log().Contains("Different count of pages and selection icons - will not show page selection"));
  // A sideways drag still turns the page, which confirms the fallback to horizontal and that
  // paging works without icons.
  Drag(-100);
  EXPECT_EQ(snap->_currentPage, 1);
  EXPECT_EQ(Icon(0).sprite, nullptr);  // never touched
  EXPECT_EQ(Icon(1).sprite, nullptr);
}

TEST(PanelPager, ArrowsShowOnlyWhereThereIsAPanelToGoToAndTheTitleIsThePanelsName) {
  testing_support::TestWorld tw;
  CtrPanel* pager = nullptr;
  GameObject *back = nullptr, *next = nullptr;
  std::vector<GameObject*> panels;
  World::Get().Build([&] {
    GameObject& o = CreateObject("Pager");
    CreateObject("Title", &o.transform()).Add<Text>();
    GameObject& holder = CreateObject("Panels", &o.transform());
    for (const char* name : {"First", "Second", "Third"}) {
      panels.push_back(&CreateObject(name, &holder.transform()));
      // The size is 1 only just after the first push, so the first panel starts active and the
      // others hidden.
      panels.back()->SetActive(panels.size() == 1);
    }
    back = &CreateObject("Back", &o.transform());
    next = &CreateObject("Next", &o.transform());
    // The pager comes after the title and the panels, and it is given the holder and both arrows
    // but not the title, which it has to find among its children.
    pager = &o.Add<CtrPanel>();
    pager->panelTransform = holder;
    pager->arrowBack = *back;
    pager->arrowNext = *next;
  });
  tw.StepFrames(1);
  EXPECT_EQ(pager->textTitle->text, "First");
  EXPECT_FALSE(back->activeSelf());
  EXPECT_TRUE(next->activeSelf());
  // The click moves to the second panel at once and the key press is read in the next frame, so a
  // single step ends on the third.
  pager->Click_Next();
  InputFeed::PressKey(Key::Right);  // the arrow key does the same
  tw.StepFrames(1);
  EXPECT_EQ(pager->textTitle->text, "Third");
  EXPECT_TRUE(panels[2]->activeSelf());
  EXPECT_FALSE(panels[1]->activeSelf());
  EXPECT_TRUE(back->activeSelf());
  EXPECT_FALSE(next->activeSelf());
  pager->Click_Next();  // at the end: nothing
  // Pages count from zero, so 2 is the last of three and the extra click leaves it there.
  EXPECT_EQ(pager->page, 2);
  pager->Click_Prev();
  EXPECT_EQ(pager->textTitle->text, "Second");
}

TEST(HelpScreen, TheButtonsLeafThroughTheTipsAndHideAtTheEnds) {
  testing_support::TestWorld tw;
  content::RegisterScenes(tw.world());
  tw.LoadScene("Help");
  tw.StepFrames(2);
  // The hidden button can be found by path too, so this pointer is taken once and used again after
  // it appears.
  auto* prev = World::Get().FindByPath("Canvas/PrevButton");
  EXPECT_FALSE(prev->activeSelf());
  ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/NextButton"));
  tw.StepSeconds(0.5);
  EXPECT_TRUE(prev->activeSelf());
  // The second press reaches the last tip, where the next button hides itself as the previous one
  // did at the first.
  ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/NextButton"));
  tw.StepSeconds(0.5);
  EXPECT_FALSE(World::Get().FindByPath("Canvas/NextButton")->activeSelf());
}

}  // namespace
