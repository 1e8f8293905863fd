// The art drawn in code: the Painter's coverage, a picture of its own on
// every story and help page, drawn once per World, and the hub's runner
// standing clear of everything else on the hub in portrait and landscape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/Painter.h"
#include "content/Pictures.h"
#include "content/Scenes.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiSystem.h"
#include "support/LayoutFacts.h"
#include "support/TestWorld.h"

using content::Painter;
using platform::Color;
using platform::Vec2;

namespace {

constexpr float kPi = 3.14159265f;

TEST(Painter, ShapesCoverTheirAreaWithSoftEdgesAndBlendOverWhatIsThere) {
  struct Case {
    const char* name;
    std::function<void(Painter&)> draw;
    float area;  // design units squared
  };
  const Color red(1, 0, 0, 1);
  const float lineLength = std::hypot(24.0f, 16.0f);
  const Case cases[] = {
      {"circle",
       [&](Painter& p) {
         p.Circle({16, 16}, 10, red);
       },
       kPi * 100},
      {"box",
       [&](Painter& p) {
         p.Box({3.3f, 4.7f}, {20.1f, 25.9f}, red);
       },
       16.8f * 21.2f},
      {"rounded box",
       [&](Painter& p) {
         p.Box({2.3f, 2.3f}, {26.3f, 18.3f}, red, 4);
       },
       24 * 16 - (4 - kPi) * 16},
      {"triangle",
       [&](Painter& p) {
         p.Polygon({{2, 2}, {30, 2}, {2, 30}}, red);
       },
       28 * 28 / 2.0f},
      {"line",
       [&](Painter& p) {
         p.Line({4, 4}, {28, 20}, 4, red);
       },
       lineLength * 4 + kPi * 4},
      {"ring",
       [&](Painter& p) {
         p.Ring({16, 16}, 10, 3, red);
       },
       2 * kPi * 10 * 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Painter painter(64, 64, 32);  // two pixels per design unit
    c.draw(painter);
    auto picture = painter.Picture();
    float covered = 0;
    int soft = 0;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        Color px = picture->GetPixel(x, y);
        covered += px.a;
        soft += px.a > 0.02f && px.a < 0.98f;
        if (px.a > 0) {
          EXPECT_EQ(px.r, 1.0f) << x << "," << y;  // coverage is alpha, never a darker colour
        }
      }
    EXPECT_NEAR(covered, c.area * 4, c.area * 4 * 0.02f);
    EXPECT_GT(soft, 8);  // anti-aliased: the edge pixels are partly covered
  }

  // Half-transparent red over opaque blue gives an even mix, still opaque.
  Painter painter(8, 8, 8);
  painter.Box({0, 0}, {8, 8}, Color(0, 0, 1, 1));
  painter.Box({0, 0}, {8, 8}, Color(1, 0, 0, 0.5f));
  Color mixed = painter.Picture()->GetPixel(4, 4);
  EXPECT_NEAR(mixed.r, 0.5f, 0.01f);
  EXPECT_NEAR(mixed.b, 0.5f, 0.01f);
  EXPECT_EQ(mixed.a, 1.0f);
}

class Pictures : public ::testing::Test {
 protected:
  Pictures() { content::RegisterScenes(tw.world()); }

  /// The sprites of the images named `name` in the scene, inactive ones included.
  static std::vector<std::shared_ptr<platform::Sprite>> SpritesOf(const std::string& prefix) {
    std::vector<std::shared_ptr<platform::Sprite>> sprites;
    for (platform::Image* image : platform::World::Get().FindAll<platform::Image>(true))
      if (image->gameObject().name().rfind(prefix, 0) == 0) sprites.push_back(image->sprite);
    return sprites;
  }

  testing_support::TestWorld tw;
};

TEST_F(Pictures, EveryStoryAndHelpPageShowsAPictureOfItsOwn) {
  std::vector<std::shared_ptr<platform::Sprite>> pages;
  tw.LoadScene("Story");
  tw.StepFrames(2);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(platform::UiSystem::ClickButtonAtPath("Canvas/NextArrow"));
  tw.StepFrames(2);  // the closing slide fills its slots as it shows
  for (auto& s : SpritesOf("Picture")) pages.push_back(s);
  for (auto& s : SpritesOf("Slot")) pages.push_back(s);
  tw.LoadScene("Help");
  tw.StepFrames(2);
  for (auto& s : SpritesOf("Picture")) pages.push_back(s);

  // Three slides and the closing slide's three slots; three pages and four screens of help.
  ASSERT_EQ(pages.size(), 3u + 3u + 3u + 4u);
  for (size_t i = 0; i < pages.size(); ++i) {
    ASSERT_TRUE(pages[i] && pages[i]->texture) << "page " << i << " has no picture";
    for (size_t j = 0; j < i; ++j)
      EXPECT_FALSE(pages[i]->texture->pixels() == pages[j]->texture->pixels())
          << "pages " << j << " and " << i << " show the same picture";
  }
}

TEST(PicturesCache, APictureIsDrawnOncePerWorld) {
  std::shared_ptr<platform::Sprite> shown;
  {
    testing_support::TestWorld tw;
    content::RegisterScenes(tw.world());
    tw.LoadScene("Story");
    tw.StepFrames(1);
    shown = tw.world().FindByPath("Canvas/CutScenes/Story0/Slide0/Picture")->Get<platform::Image>()->sprite;
    EXPECT_EQ(content::StorySlidePicture(0), shown);  // the scene's own, not a second drawing
    EXPECT_EQ(content::StoryPicture(4), content::StoryPicture(4 + content::kStoryChapterCount));
    tw.LoadScene("Story");
    tw.StepFrames(1);
    EXPECT_EQ(tw.world().FindByPath("Canvas/CutScenes/Story0/Slide0/Picture")->Get<platform::Image>()->sprite, shown);
  }
  testing_support::TestWorld another;  // a World of its own draws its own
  EXPECT_NE(content::StorySlidePicture(0), shown);
}

TEST_F(Pictures, TheHubsRunnerStandsOnScreenClearOfEverythingElseInPortraitAndLandscape) {
  tw.LoadScene("HomeScreen");
  // The window turned while the hub is open, and back: the runner follows.
  for (testing_support::WindowSize window : {testing_support::kPortrait, testing_support::kLandscape,
                                             testing_support::WindowSize{800, 600}, testing_support::kPortrait}) {
    SCOPED_TRACE(std::to_string(window.width) + "x" + std::to_string(window.height));
    testing_support::SetWindowSize(window);
    tw.StepFrames(2);
    const std::vector<testing_support::LaidOut> shown = testing_support::LayOut();
    auto runner = std::find_if(shown.begin(), shown.end(), [](const auto& e) { return e.path == "Canvas/Runner"; });
    ASSERT_NE(runner, shown.end());
    ASSERT_TRUE(static_cast<const platform::Image*>(runner->graphic)->sprite);
    const platform::Rect r = runner->box;
    EXPECT_GE(r.x, 0);
    EXPECT_GE(r.y, 0);
    EXPECT_LE(r.x + r.width, static_cast<float>(window.width));
    EXPECT_LE(r.y + r.height, static_cast<float>(window.height));
    for (const testing_support::LaidOut& other : shown) {
      const platform::Rect& o = other.isText ? other.ink : other.box;
      if (&other == &*runner || o.width <= 0) continue;
      EXPECT_FALSE(r.x < o.x + o.width && o.x < r.x + r.width && r.y < o.y + o.height && o.y < r.y + r.height)
          << "the runner covers " << other.path;
    }
  }
}

}  // namespace
