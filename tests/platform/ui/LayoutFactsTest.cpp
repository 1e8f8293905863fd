// The layout-facts helper on small canvases: each fact it checks is broken
// once and found, and a tidy screen has none.
#include <gtest/gtest.h>

#include <string>

#include "content/ContentKit.h"
#include "support/LayoutFacts.h"
#include "support/TestWorld.h"

namespace {

using namespace content;
using testing_support::LayoutFaults;

bool Mentions(const std::vector<std::string>& faults, const std::string& a, const std::string& b) {
  for (const std::string& f : faults)
    if (f.find(a) != std::string::npos && f.find(b) != std::string::npos) return true;
  return false;
}

TEST(LayoutFacts, FindsOverlapsOverflowsAndElementsOffTheScreen) {
  testing_support::TestWorld tw;
  platform::Transform& c = CreateCanvas("Canvas").transform();
  testing_support::SetWindowSize(testing_support::kPortrait);
  const TextStyle style{.fontSize = 60};
  platform::Image& plate = UiImage("Plate", c, {.place = {.size = {400, 100}, .offset = {0, 600}}});
  UiText("Fits", plate.transform(), {.place = {.size = {180, 90}, .offset = {-100, 0}}, .text = "OK", .style = style});
  EXPECT_TRUE(LayoutFaults().empty()) << testing_support::Describe(LayoutFaults());

  // Two lines in a box taller than its plate; a number too wide for its box wraps onto a second line below it.
  UiText("Tall", plate.transform(),
         {.place = {.size = {180, 240}, .offset = {100, 0}}, .text = "Up\nDown", .style = style});
  UiText("Long", c, {.place = {.size = {200, 100}, .offset = {0, 300}}, .text = "1,234,567", .style = style});
  // Two texts in the same place, and a label under the screen's bottom edge.
  UiText("A", c, {.place = {.size = {300, 100}}, .text = "Left", .style = style});
  UiText("B", c, {.place = {.size = {300, 100}, .offset = {40, 20}}, .text = "Right", .style = style});
  UiText("Low", c,
         {.place = {.anchor = {0.5f, 0}, .size = {300, 100}, .offset = {0, -30}}, .text = "Gone", .style = style});
  // A marker drawn later on the plate, over a label; a shade over the whole screen is a screen of its own.
  UiImage("Marker", plate.transform(), {.place = {.size = {40, 40}, .offset = {100, 0}}});
  UiImage("Shade", c, {.place = {.size = {1080, 1920}}, .color = platform::Color(0, 0, 0, 0.5f)});
  const auto faults = LayoutFaults();
  struct Case {
    const char* element;
    const char* fact;
  };
  for (const Case k :
       {Case{"Canvas/Long", "does not fit its box"}, Case{"Canvas/Plate/Tall", "sticks out of its plate Canvas/Plate"},
        Case{"Canvas/A \"Left\"", "overlaps Canvas/B"}, Case{"Canvas/Low", "leaves the screen"},
        Case{"Canvas/Plate/Tall", "is covered by Canvas/Plate/Marker"}})
    EXPECT_TRUE(Mentions(faults, k.element, k.fact))
        << k.element << " / " << k.fact << testing_support::Describe(faults);
  EXPECT_FALSE(Mentions(faults, "Canvas/Plate/Fits", "")) << testing_support::Describe(faults);

  // A card 2 px from the right edge breaks a margin of 8 (asked for); the plate in the middle keeps it.
  platform::Image& edge =
      UiImage("Edge", c, {.place = {.anchor = {1, 0.5f}, .size = {200, 100}, .offset = {-104, -300}}});
  UiText("Label", edge.transform(), {.place = {.size = {180, 90}}, .text = "Hi", .style = style});
  const auto margins = LayoutFaults({.edgeMargin = 8});
  EXPECT_TRUE(Mentions(margins, "Canvas/Edge [", "comes within 2 px")) << testing_support::Describe(margins);
  EXPECT_FALSE(Mentions(margins, "Canvas/Plate [", "comes within")) << testing_support::Describe(margins);
  EXPECT_FALSE(Mentions(LayoutFaults(), "Canvas/Edge [", "comes within"));

  // Skipped elements are left out; the same layout in a landscape window is judged there.
  EXPECT_FALSE(Mentions(LayoutFaults({.skip = {"Canvas/Low"}}), "Canvas/Low", ""));
  testing_support::SetWindowSize(testing_support::kLandscape);
  EXPECT_TRUE(Mentions(LayoutFaults(), "Canvas/Low", "leaves the screen [x 0..960, y 0..540]"));
}

}  // namespace
