/*
 * Checks the UI by building small canvases in a test world, feeding pointer samples to the UI
 * system by hand and reading back rectangles, draw order and recorded callbacks. UiTest supplies
 * the canvas, elements and buttons whose clicks land in one list of names; ScrollTest adds a paged
 * scroll view on top of it. Coordinates are canvas units on a 1080 x 1920 canvas with the origin
 * at the bottom left, and screen pixels equal them until a test changes the screen size. Pointer
 * calls take effect at once, whereas gliding, springing back and regrowing a grid need frames to
 * be stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/media/DrawList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventTrigger.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/UiSystem.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// The order of the members matters: they are initialised as declared, and ui and canvas belong to
// the world that tw sets up. The constructor body runs after them, so it can already use ui.
class UiTest : public ::testing::Test {
 protected:
  UiTest() { ui.followInput = false; }

  // A fixed-size element centred at `center` (canvas units, from the canvas's
  // bottom-left corner, since its anchors sit there).
  GameObject& Element(const std::string& name, Transform& parent, Vec2 center, Vec2 size) {
    GameObject& o = CreateObject(name, &parent);
    auto& rt = o.Add<RectTransform>();
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.anchoredPosition = center;
    rt.sizeDelta = size;
    // The Image puts the element in the draw list and lets it stop the pointer, so even a plain
    // element covers the ones below it while its raycastTarget is on.
    o.Add<Image>();
    return o;
  }
  Button& ButtonAt(const std::string& name, Transform& parent, Vec2 center, Vec2 size = {200, 100}) {
    GameObject& o = Element(name, parent, center, size);
    auto& b = o.Add<Button>();
    // The name is captured by value, since the parameter is gone when the click comes. This is a
    // run-time listener, so RemoveAllListeners drops it too.
    b.onClick.AddListener([this, name] { clicks.push_back(name); });
    return b;
  }
  GameObject& NewCanvas(const std::string& name) {
    GameObject& o = CreateObject(name);
    o.Add<Canvas>();
    return o;
  }
  // Press and release at one point with no frame in between; the click has been raised by the time
  // this returns.
  void Tap(Vec2 p) {
    ui.Pointer(true, p);
    ui.Pointer(false, p);
  }

  TestWorld tw;
  UiSystem& ui = World::Get().Service<UiSystem>();
  GameObject& canvas = NewCanvas("Canvas");
  std::vector<std::string> clicks;
};

TEST_F(UiTest, RemoveAllListenersDropsOnlyRunTimeListeners) {
  Button& b = ButtonAt("Play", canvas.transform(), {540, 960});
  std::vector<std::string> calls;
  b.onClick.AddPersistentListener([&] { calls.push_back("scene"); });
  b.onClick.AddListener([&] { calls.push_back("runtime"); });
  Tap({540, 960});
  EXPECT_EQ(calls, (std::vector<std::string>{"scene", "runtime"}));
  b.onClick.RemoveAllListeners();
  b.onClick.AddListener([&] { calls.push_back("new"); });
  calls.clear();
  Tap({540, 960});
  EXPECT_EQ(calls, (std::vector<std::string>{"scene", "new"}));
  EXPECT_EQ(clicks.size(), 1u);  // the fixture's own run-time listener went with the rest
}

TEST_F(UiTest, AClickIsADownAndAnUpOnTheSameElement) {
  ButtonAt("A", canvas.transform(), {300, 500});
  ButtonAt("B", canvas.transform(), {800, 500});
  // The first sample with true is the press; further ones with true are moves while held. What
  // counts is where the press and the release land, so the detour over A further down does not
  // spoil the click on B.
  ui.Pointer(true, {300, 500});
  ui.Pointer(true, {800, 500});
  ui.Pointer(false, {800, 500});
  EXPECT_TRUE(clicks.empty()) << "down on A, up on B";
  ui.Pointer(true, {800, 500});
  ui.Pointer(true, {300, 500});
  ui.Pointer(true, {800, 505});  // back on B before the release
  ui.Pointer(false, {800, 505});
  ui.Pointer(false, {100, 100});  // a release without a press does nothing
  Tap({100, 100});                // nothing under the pointer
  EXPECT_EQ(clicks, (std::vector<std::string>{"B"}));
}

TEST_F(UiTest, TheTopmostElementTakesTheClickAndNonInteractableButtonsIgnoreIt) {
  ButtonAt("Under", canvas.transform(), {540, 960});
  // Over spans x 490 to 590 and Under 440 to 640, so x = 620 reaches only Under.
  Button& over = ButtonAt("Over", canvas.transform(), {540, 960}, {100, 100});  // later sibling: on top
  Tap({540, 960});
  Tap({620, 960});  // outside Over, inside Under
  EXPECT_EQ(clicks, (std::vector<std::string>{"Over", "Under"}));

  clicks.clear();
  over.interactable = false;
  Tap({540, 960});  // a disabled button still covers what is below it
  EXPECT_TRUE(clicks.empty());
  EXPECT_FALSE(over.pressed());

  // A plain picture on top blocks, unless it lets the pointer through.
  GameObject& panel = Element("Panel", canvas.transform(), {540, 960}, {1080, 1920});
  // Over is usable again, so the panel alone can be the reason that the next tap does nothing.
  over.interactable = true;
  Tap({540, 960});
  EXPECT_TRUE(clicks.empty());
  panel.Get<Image>()->raycastTarget = false;
  Tap({540, 960});
  EXPECT_EQ(clicks, (std::vector<std::string>{"Over"}));

  // A later canvas lies above an earlier one; sortingOrder overrides creation order.
  GameObject& popup = NewCanvas("Popup");
  ButtonAt("PopupButton", popup.transform(), {540, 960});
  clicks.clear();
  Tap({540, 960});
  // Below the first canvas, whose order is unchanged, the popup no longer takes the tap although
  // it was created later.
  popup.Get<Canvas>()->sortingOrder = -1;
  Tap({540, 960});
  EXPECT_EQ(clicks, (std::vector<std::string>{"PopupButton", "Over"}));

  // Hidden elements take nothing.
  over.gameObject().SetActive(false);
  clicks.clear();
  Tap({540, 960});
  // The panel still lets the pointer through and the popup is still at the bottom, so with Over
  // hidden the tap falls to Under.
  EXPECT_EQ(clicks, (std::vector<std::string>{"Under"}));
}

TEST_F(UiTest, DrawListFollowsCanvasOrderThenHierarchy) {
  GameObject& a = Element("A", canvas.transform(), {0, 0}, {10, 10});
  GameObject& a1 = Element("A1", a.transform(), {0, 0}, {10, 10});
  GameObject& b = Element("B", canvas.transform(), {0, 0}, {10, 10});
  GameObject& top = NewCanvas("Top");
  top.Get<Canvas>()->sortingOrder = 5;
  GameObject& t = Element("T", top.transform(), {0, 0}, {10, 10});
  GameObject& late = NewCanvas("Late");
  GameObject& l = Element("L", late.transform(), {0, 0}, {10, 10});
  std::vector<GameObject*> order;
  for (Graphic* g : ui.DrawList()) order.push_back(&g->gameObject());
  // A parent comes before its children and a subtree before the next sibling, hence A, A1, B. Late
  // precedes Top although it was created after it, because Top's sortingOrder of 5 outranks
  // creation order.
  EXPECT_EQ(order, (std::vector<GameObject*>{&a, &a1, &b, &l, &t}));
}

TEST_F(UiTest, RectTransformLaysOutByAnchorsPivotPositionSizeAndScale) {
  GameObject& panel = CreateObject("Panel", &canvas.transform());
  auto& p = panel.Add<RectTransform>();
  p.anchorMin = {0, 0};
  p.anchorMax = {1, 0.5f};  // the lower half, inset by 40 on each side
  p.sizeDelta = {-80, -80};
  // The anchors span 1080 x 960; a sizeDelta of -80 takes 40 off each side, leaving 1000 x 880 at
  // (40, 40).
  EXPECT_EQ(p.CanvasRect(), Rect(40, 40, 1000, 880));

  GameObject& child = CreateObject("Child", &panel.transform());
  auto& c = child.Add<RectTransform>();
  c.anchorMin = c.anchorMax = {1, 1};  // top-right corner of the panel
  c.pivot = {1, 1};
  c.anchoredPosition = {-10, -20};
  c.sizeDelta = {100, 50};
  // The panel's top-right corner is (1040, 920). The offset puts the child's own top-right corner,
  // its pivot, at (1030, 900), and taking off its size gives (930, 850).
  EXPECT_EQ(c.CanvasRect(), Rect(930, 850, 100, 50));

  panel.transform().localScale({0.5f, 0.5f, 1});  // about the panel's centre (540, 480)
  EXPECT_EQ(p.CanvasRect(), Rect(290, 260, 500, 440));
  // Scaling halves distances to (540, 480) for the child as well: 540 + 390 / 2 = 735 and 480 +
  // 370 / 2 = 665.
  EXPECT_EQ(c.CanvasRect(), Rect(735, 665, 50, 25));
  EXPECT_EQ(c.CanvasScale(), Vec2(0.5f, 0.5f));

  // A square screen keeps the whole reference visible and widens the canvas.
  ui.screenSize({1080, 1080});
  // The smaller of 1080 / 1080 and 1080 / 1920 wins, so the height fits exactly and the canvas
  // becomes 1080 / 0.5625 = 1920 wide. The panel, anchored to the full width, follows to 1920 - 80
  // = 1840.
  EXPECT_NEAR(canvas.Get<Canvas>()->scaleFactor(), 0.5625f, 1e-6);
  EXPECT_EQ(canvas.Get<Canvas>()->size(), Vec2(1920, 1920));
  panel.transform().localScale({1, 1, 1});
  EXPECT_EQ(p.CanvasRect(), Rect(40, 40, 1840, 880));
}

// A text's glyphs follow its element's scale as its box does: a panel scaled
// up (for a wide window) or a pulsing button keeps its label in proportion.
TEST_F(UiTest, ATextIsPaintedAtItsElementsScaleAsItsBoxIs) {
  auto text = [&](const std::string& name, Transform& parent) -> Text& {
    GameObject& o = CreateObject(name, &parent);
    auto& rt = o.Add<RectTransform>();
    rt.sizeDelta = {300, 80};
    auto& t = o.Add<Text>();
    // The object's name is also its text, which is how the draw commands are told apart below.
    t.text = name;
    t.fontSize = 40;
    return t;
  };
  text("Plain", canvas.transform());
  GameObject& panel = CreateObject("Panel", &canvas.transform());
  panel.Add<RectTransform>();
  panel.transform().localScale({1.5f, 1.5f, 1});
  text("Scaled", panel.transform());
  DrawList list;
  UiPainter::Ensure();
  World::Get().Service<UiPainter>().Paint(list);
  const DrawCommand *plain = nullptr, *scaled = nullptr;
  // Any command that is not Plain counts as the scaled one. This works because the two texts are
  // the only graphics in the scene; the panel has no Image. The assertion after it guards the
  // pointers before they are read.
  for (const DrawCommand& c : list.commands()) (c.text == "Plain" ? plain : scaled) = &c;
  ASSERT_TRUE(plain && scaled);
  EXPECT_FLOAT_EQ(scaled->rect.height / plain->rect.height, 1.5f);
  EXPECT_FLOAT_EQ(scaled->style.fontSize / plain->style.fontSize, 1.5f);
}

TEST_F(UiTest, AGridPlacesChildrenInRowsFromTheTopLeftAndGrowsWithThem) {
  // A 440-wide grid at the canvas's top-left corner: two columns of 200 with 40 between.
  GameObject& gridObj = CreateObject("Grid", &canvas.transform());
  auto& rt = gridObj.Add<RectTransform>();
  rt.anchorMin = rt.anchorMax = rt.pivot = {0, 1};
  rt.sizeDelta = {440, 0};
  auto& grid = gridObj.Add<GridLayoutGroup>();
  grid.cellSize = {200, 100};
  grid.spacing = {40, 20};
  grid.columns = 2;
  grid.padding = {0, 10};
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 3; ++i) cells.push_back(Element("Cell", gridObj.transform(), {}, {1, 1}).Get<RectTransform>());
  CreateObject("NotUi", &gridObj.transform());  // no RectTransform: skipped
  grid.Arrange();
  // The first row starts 10 below the canvas top: 1920 - 10 - 100 = 1810. The second column starts
  // at 200 + 40 = 240, and the second row lies one cell and one gap lower, at 1810 - 120 = 1690.
  EXPECT_EQ(cells[0]->CanvasRect(), Rect(0, 1810, 200, 100));
  EXPECT_EQ(cells[1]->CanvasRect(), Rect(240, 1810, 200, 100));
  EXPECT_EQ(cells[2]->CanvasRect(), Rect(0, 1690, 200, 100));
  EXPECT_FLOAT_EQ(rt.sizeDelta.y, 10 + 100 + 20 + 100 + 10);

  Element("Added", gridObj.transform(), {}, {1, 1});  // a fourth fills the second row, a fifth opens a third
  Element("Added", gridObj.transform(), {}, {1, 1});
  // No call to Arrange this time: the grid has to notice the added children during the frame. Five
  // cells in two columns make three rows, so the height is 360.
  tw.StepFrames(1);
  EXPECT_FLOAT_EQ(rt.sizeDelta.y, 10 + 3 * 100 + 2 * 20 + 10);
}

TEST_F(UiTest, PointerPositionsAreScaledFromScreenPixels) {
  ui.screenSize({540, 960});
  ButtonAt("Small", canvas.transform(), {100, 100}, {50, 50});
  // The scale is 540 / 1080 = 0.5, and dividing by it gives (100, 100). The button covers only 75
  // to 125, so an unscaled position would miss it.
  Tap({50, 50});  // screen pixel (50, 50) is canvas (100, 100)
  EXPECT_EQ(clicks, (std::vector<std::string>{"Small"}));
}

TEST_F(UiTest, ClickButtonAtPathRaisesClicksOnlyOnActiveInteractableButtons) {
  Button& b = ButtonAt("Play", canvas.transform(), {540, 960});
  EXPECT_TRUE(UiSystem::ClickButtonAtPath("Canvas/Play"));
  EXPECT_EQ(clicks, (std::vector<std::string>{"Play"}));
  EXPECT_TRUE(tw.log().Lines().empty());

  b.interactable = false;
  EXPECT_FALSE(UiSystem::ClickButtonAtPath("Canvas/Play"));
  b.interactable = true;
  b.gameObject().SetActive(false);
  EXPECT_FALSE(UiSystem::ClickButtonAtPath("Canvas/Play"));
  EXPECT_FALSE(UiSystem::ClickButtonAtPath("Canvas/Nope"));
  EXPECT_FALSE(UiSystem::ClickButtonAtPath("Canvas"));
  EXPECT_EQ(clicks.size(), 1u);
  // Four calls were refused but three warnings are expected: a button that is merely not
  // interactable is refused silently, while an inactive one, a missing object and an object
  // without a button are each reported.
  EXPECT_EQ(tw.log().Texts(LogLevel::Warning),
            (std::vector<std::string>{"click: 'Canvas/Play' is inactive", "click: no object at 'Canvas/Nope'",
                                      "click: no button at 'Canvas'"}));
}

TEST_F(UiTest, PointerEventTriggerGetsDownExitUpAndLeavesTheClickToItsButton) {
  Button& b = ButtonAt("Btn", canvas.transform(), {540, 960});
  std::vector<std::string> events;
  auto& trigger = b.gameObject().Add<PointerEventTrigger>();
  trigger.AddEntry(EventTriggerType::PointerDown, [&] { events.push_back("down"); });
  trigger.AddEntry(EventTriggerType::PointerExit, [&] { events.push_back("exit"); });
  trigger.AddEntry(EventTriggerType::PointerUp, [&] { events.push_back("up"); });
  ui.Pointer(true, {540, 960});
  ui.Pointer(true, {540, 100});  // slides off
  // The release goes to the element that took the press, even though the pointer has left it, but
  // it makes no click there; the single Btn in clicks comes from the tap that follows.
  ui.Pointer(false, {540, 100});
  EXPECT_EQ(events, (std::vector<std::string>{"down", "exit", "up"}));
  events.clear();
  Tap({540, 960});
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "exit"}));  // touch: exit follows the release
  EXPECT_EQ(clicks, (std::vector<std::string>{"Btn"}));
}

TEST_F(UiTest, SliderClampsNotifiesOnChangeAndFollowsThePointer) {
  GameObject& o = Element("Volume", canvas.transform(), {540, 960}, {800, 40});
  // Get returns a pointer, so [0] yields the element's own RectTransform by reference, and later
  // changes to the fill show up here.
  auto& fill = Element("Fill", o.transform(), {0, 0}, {0, 0}).Get<RectTransform>()[0];
  auto& s = o.Add<Slider>();
  s.minValue = 0;
  s.maxValue = 10;
  s.fillRect = fill;
  std::vector<float> seen;
  s.onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  s.value(4);
  s.value(4);
  s.value(25);
  s.SetValueWithoutNotify(2);
  EXPECT_EQ(s.value(), 2);
  // The repeated 4 raises nothing, 25 is clamped to 10 before listeners see it, and the silent set
  // to 2 still changes the value and the fill, 2 / 10 = 0.2.
  EXPECT_EQ(seen, (std::vector<float>{4, 10}));
  EXPECT_FLOAT_EQ(fill.anchorMax.x, 0.2f);
  // The slider spans x 140 to 940, so 600 along is 0.75 * 10 = 7.5. The press alone moves the
  // value, with no drag needed.
  ui.Pointer(true, {140 + 600, 960});  // three quarters along
  EXPECT_FLOAT_EQ(s.value(), 7.5f);
  ui.Pointer(true, {140 + 200, 960});  // dragging
  ui.Pointer(false, {140 + 200, 960});
  EXPECT_FLOAT_EQ(s.value(), 2.5f);
}

// A scroll view one page wide over content three pages wide leaves 3240 - 1080 = 2160 units of
// travel. With the content's anchors and pivot at its left edge, anchoredPosition.x runs from 0 at
// the start to -2160 at the end, while the normalized position and the scrollbar run from 0 to 1.
class ScrollTest : public UiTest {
 protected:
  ScrollTest() {
    // A 1080-wide view over three pages of content, as a paged screen has.
    GameObject& view = Element("Scroll", canvas.transform(), {540, 960}, {1080, 600});
    scroll = &view.Add<ScrollRect>();
    GameObject& c = CreateObject("Content", &view.transform());
    content = &c.Add<RectTransform>();
    content->anchorMin = content->anchorMax = content->pivot = {0, 0.5f};
    content->sizeDelta = {3240, 600};
    pageButton = &ButtonAt("PageButton", c.transform(), {540, 300}, {400, 400});  // centred in page 0
    GameObject& bar = Element("Bar", canvas.transform(), {540, 100}, {1080, 20});
    scrollbar = &bar.Add<Scrollbar>();
    scroll->content = content;
    scroll->vertical = false;
    scroll->horizontalScrollbar = scrollbar;
    view.SetActive(false);  // the scrollbar is hooked up on activation
    view.SetActive(true);
  }
  // One pointer sample per frame, as the window gives them.
  void DragFrames(float fromX, float toX, int frames) {
    // The loop gives one sample more than frames: the first presses at fromX and the rest are
    // equal moves. The release follows with no extra frame, so the content leaves at the speed of
    // the drag.
    for (int i = 0; i <= frames; ++i) {
      ui.Pointer(true, {fromX + (toX - fromX) * i / frames, 960});
      tw.StepFrames(1);
    }
    ui.Pointer(false, {toX, 960});
  }
  ScrollRect* scroll;
  RectTransform* content;
  Button* pageButton;
  Scrollbar* scrollbar;
};

TEST_F(ScrollTest, DraggingMovesTheContentAlongAllowedAxesAndCancelsTheClickBelow) {
  std::vector<std::string> events;
  scroll->onBeginDrag.Add([&](const PointerEventData&) { events.push_back("begin"); });
  scroll->onEndDrag.Add([&](const PointerEventData&) { events.push_back("end"); });
  // Without inertia the content stays where the release leaves it, so the position can be compared
  // exactly.
  scroll->inertia = false;
  ui.Pointer(true, {540, 960});
  ui.Pointer(true, {440, 990});
  ui.Pointer(true, {240, 1000});
  // The button has moved 300 left with the content and now spans x 40 to 440, so it is still under
  // this release; only the drag keeps it from being clicked.
  ui.Pointer(false, {240, 1000});
  EXPECT_EQ(content->anchoredPosition, Vec2(-300, 0));  // vertical is off
  EXPECT_EQ(events, (std::vector<std::string>{"begin", "end"}));
  EXPECT_TRUE(clicks.empty()) << "a drag is not a click on the page's button";
  tw.StepFrames(1);
  EXPECT_NEAR(scrollbar->value(), 300.0f / 2160, 1e-5);

  Tap({240, 960});  // a tap without movement still clicks through the scroll view
  EXPECT_EQ(clicks, (std::vector<std::string>{"PageButton"}));
}

TEST_F(ScrollTest, ReleasedContentGlidesOnSlowingDownAndSpringsBackAtTheEdge) {
  DragFrames(900, 300, 10);  // 60 units per frame to the left
  EXPECT_NEAR(content->anchoredPosition.x, -600, 1e-3);
  EXPECT_LT(scroll->velocity.x, -1000);
  float speed = scroll->velocity.x;
  tw.StepFrames(1);
  float x1 = content->anchoredPosition.x;
  EXPECT_LT(x1, -600);
  // Velocity is negative towards the left, so a greater value means a slower glide.
  EXPECT_GT(scroll->velocity.x, speed);  // slowing
  tw.StepSeconds(5);
  // The glide must come to a full stop within the time, not just fade towards zero.
  EXPECT_EQ(scroll->velocity, Vec2(0, 0));
  float rest = content->anchoredPosition.x;
  EXPECT_LT(rest, x1);
  EXPECT_GE(rest, -2160);

  // Pulled past the start, it comes back to the edge once released.
  scroll->normalizedPosition({0, 0});
  DragFrames(300, 700, 5);
  EXPECT_GT(content->anchoredPosition.x, 0);
  EXPECT_LT(content->anchoredPosition.x, 400);  // the rubber band gives less than the pull
  tw.StepSeconds(2);
  EXPECT_NEAR(content->anchoredPosition.x, 0, 0.5f);
  EXPECT_NEAR(scrollbar->value(), 0, 1e-3);
}

TEST_F(ScrollTest, MovingTheScrollbarScrollsTheContent) {
  scrollbar->value(1);
  EXPECT_NEAR(content->anchoredPosition.x, -2160, 1e-3);
  EXPECT_NEAR(scroll->normalizedPosition().x, 1, 1e-5);
}

TEST_F(UiTest, ImageNativeSizeAndFill) {
  GameObject& o = Element("Bar", canvas.transform(), {540, 960}, {400, 40});
  auto& rt = *o.Get<RectTransform>();
  // Stretched anchors would make sizeDelta relative to the canvas size, so SetNativeSize has to
  // bring them together for the element to be 64 x 32. It keeps the centre at (540, 960), hence
  // the corner at (508, 944).
  rt.anchorMax = {1, 1};
  Image& img = *o.Get<Image>();
  img.sprite = std::make_shared<Sprite>();  // a 64x32 region; its texture is not needed here
  img.sprite->width = 64;
  img.sprite->height = 32;
  img.SetNativeSize();
  EXPECT_EQ(rt.anchorMax, rt.anchorMin);
  EXPECT_EQ(img.CanvasRect(), Rect(508, 944, 64, 32));
  img.type = Image::Type::Filled;
  img.fillAmount(1.5f);
  EXPECT_EQ(img.fillAmount(), 1);
  img.fillAmount(0.25f);
  EXPECT_EQ(img.FilledCanvasRect(), Rect(508, 944, 16, 32));
  img.fillOrigin = 1;
  // Filling from the other side keeps the right edge at 572, so a quarter of the width starts at
  // 572 - 16 = 556.
  EXPECT_EQ(img.FilledCanvasRect(), Rect(556, 944, 16, 32));
}

}  // namespace
