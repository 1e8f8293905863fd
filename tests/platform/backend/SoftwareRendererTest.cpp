#include <gtest/gtest.h>

#include <vector>

#include "platform/backend/PngWriter.h"
#include "platform/backend/SoftwareRenderer.h"
#include "platform/core/Error.h"
#include "platform/media/Camera.h"
#include "platform/media/FrameDescription.h"
#include "platform/media/MeshRenderer.h"
#include "platform/media/ParticleSystem.h"
#include "support/Shapes.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

constexpr int kW = 540, kH = 960;
const Color kSky = Color::Hex(0x102030);

struct Rgb {
  int r, g, b;
};

struct RenderFixture : ::testing::Test {
  testing_support::TestWorld tw;
  SoftwareRenderer renderer;
  Texture frame{kW, kH};
  Camera* camera = nullptr;

  void SetUp() override {
    GameObject& cam = CreateObject("Camera");
    camera = &cam.Add<Camera>();
    camera->backgroundColor = kSky;
  }
  MeshRenderer& Shape(PrimitiveType type, Vec3 position, Vec3 scale, Color color) {
    return testing_support::AddShape(type, position, scale, color);
  }
  void Render() { renderer.RenderFrame(World::Get(), frame); }
  Rgb At(int x, int y) const {
    const uint8_t* p = &frame.pixels()[(static_cast<size_t>(y) * kW + x) * 4];
    return {p[0], p[1], p[2]};
  }
  bool IsSky(int x, int y) const {
    Rgb c = At(x, y);
    return c.r == 0x10 && c.g == 0x20 && c.b == 0x30;
  }
  int CountWhere(bool (*pred)(Rgb)) const {
    int n = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) n += pred(At(x, y));
    return n;
  }
};

}  // namespace

TEST_F(RenderFixture, RedBoxAtTheCentre) {
  Shape(PrimitiveType::Box, {0, 0, 5}, {1, 1, 1}, Color(1, 0, 0));
  Render();
  Rgb c = At(kW / 2, kH / 2);
  EXPECT_GT(c.r, 150);
  EXPECT_LT(c.g, 10);
  EXPECT_LT(c.b, 10);
  // A unit box at 5 m with a 60° view spans about ±0.1 of the height: the
  // rest of the picture is sky.
  EXPECT_TRUE(IsSky(kW / 2, kH / 2 - 120));
  EXPECT_TRUE(IsSky(kW / 2 + 120, kH / 2));
  EXPECT_TRUE(IsSky(0, 0));
  EXPECT_EQ(renderer.stats().objects, 1);
}

TEST_F(RenderFixture, CullsWhatCannotBeSeen) {
  struct Case {
    const char* name;
    Vec3 position;
    Vec3 scale;
  };
  const Case cases[] = {
      {"behind the camera", {0, 0, -5}, {1, 1, 1}},
      {"far off to the side", {60, 0, 5}, {1, 1, 1}},
      {"beyond the far plane", {0, 0, 2000}, {1, 1, 1}},
      {"camera inside the box: only back faces", {0, 0, 0}, {20, 20, 20}},
  };
  for (const Case& c : cases) {
    MeshRenderer& mr = Shape(PrimitiveType::Box, c.position, c.scale, Color(1, 0, 0));
    Render();
    EXPECT_EQ(renderer.stats().triangles, 0) << c.name;
    EXPECT_TRUE(IsSky(kW / 2, kH / 2)) << c.name;
    Destroy(mr.gameObject());
    tw.StepFrames(1);
  }
}

TEST_F(RenderFixture, LongGroundNeverCoversWhatStandsOnItAndIsClippedAtTheNearPlane) {
  camera->transform().position({0, 2, 0});
  camera->transform().eulerAngles({15, 0, 0});
  // A 200 m track starting behind the camera: the centre of the triangle
  // under the box lies nearer than the box, and the track crosses the near
  // plane.
  Shape(PrimitiveType::Plane, {0, 0, 95}, {1, 1, 20}, Color(0.6f, 0.6f, 0.6f));
  Shape(PrimitiveType::Box, {2, 0.5f, 80}, {2, 1, 1}, Color(0, 0, 1));
  Render();
  int blue = CountWhere([](Rgb c) { return c.b > 120 && c.r < 20 && c.g < 20; });
  EXPECT_GT(blue, 20);
  // The bottom of the picture looks down onto the track right in front.
  Rgb below = At(kW / 2, kH - 2);
  EXPECT_GT(below.r, 60);
  EXPECT_EQ(below.r, below.g);
  EXPECT_TRUE(IsSky(kW / 2, 2));
}

TEST_F(RenderFixture, ParticlesAreDrawn) {
  GameObject& fx = CreateObject("Fx");
  fx.transform().position({0, 0, 5});
  auto& ps = fx.Add<ParticleSystem>();
  ps.startSpeed = 0;
  ps.startSize = 1;
  ps.startColor = Color(0, 1, 0);
  ps.firstBurstCount(1);
  ps.Play();
  Render();
  Rgb c = At(kW / 2, kH / 2);
  EXPECT_GT(c.g, 200);
  EXPECT_EQ(renderer.stats().particles, 1);
}

TEST_F(RenderFixture, BarFillsItsLeftHalf) {
  DrawList list;
  // Canvas 1080×1920 on 540×960: half a pixel per unit.
  list.FillRect({140, 900, 800, 100}, Color(0, 1, 0), {FillMethod::Horizontal, 0, 0.5f});
  list.FillRect({140, 600, 800, 100}, Color(0, 1, 0), {FillMethod::Horizontal, 1, 0.25f});
  renderer.Begin(frame);
  renderer.Clear(kSky);
  renderer.DrawUi(list);
  int row = kH - 475;  // canvas y 950
  EXPECT_EQ(At(80, row).g, 255);
  EXPECT_EQ(At(265, row).g, 255);
  EXPECT_TRUE(IsSky(275, row));
  EXPECT_TRUE(IsSky(460, row));
  EXPECT_TRUE(IsSky(60, row));
  int row2 = kH - 325;  // right quarter only
  EXPECT_TRUE(IsSky(360, row2));
  EXPECT_EQ(At(380, row2).g, 255);
  EXPECT_EQ(At(465, row2).g, 255);
}

TEST_F(RenderFixture, SpriteTintFillAndClip) {
  auto tex = std::make_shared<Texture>(2, 1);
  tex->SetPixel(0, 0, Color(1, 1, 1));
  tex->SetPixel(1, 0, Color(0, 0, 0, 0));  // transparent right half
  DrawList list;
  list.PushClip({0, 0, 540, 1920});  // left half of the canvas
  list.DrawImage({0, 0, 1080, 200}, Sprite::Create(tex), Color(1, 0, 0));
  list.PopClip();
  renderer.Begin(frame);
  renderer.Clear(kSky);
  renderer.DrawUi(list);
  EXPECT_EQ(At(100, kH - 50).r, 255);
  EXPECT_EQ(At(100, kH - 50).g, 0);
  EXPECT_TRUE(IsSky(300, kH - 50));   // outside the clip
  EXPECT_TRUE(IsSky(100, kH - 150));  // above the rect
}

TEST_F(RenderFixture, TextIsDrawnWhereItsAlignmentPutsIt) {
  struct Case {
    TextAlignment alignment;
    bool left;  // ink in the left or right half of the rect
  };
  for (Case c : {Case{TextAlignment::MiddleLeft, true}, Case{TextAlignment::MiddleRight, false}}) {
    DrawList list;
    TextStyle style;
    style.fontSize = 80;
    style.color = Color::white();
    style.alignment = c.alignment;
    list.DrawText({0, 0, 1080, 400}, "HELLO", style);  // the bottom 200 pixel rows
    renderer.Begin(frame);
    renderer.Clear(Color::black());
    renderer.DrawUi(list);
    int ink = 0, outside = 0, inLeft = 0, inRight = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        if (At(x, y).r < 128) continue;
        ++ink;
        if (y < kH - 200) ++outside;
        (x < kW / 2 ? inLeft : inRight)++;
      }
    EXPECT_GT(ink, 200);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(c.left ? inRight : inLeft, 0);
  }
}

TEST_F(RenderFixture, AShrinkToFitTextStaysInItsRectOnOneLine) {
  // A long number in a small rect: wrapped it would run onto lines below the
  // rect; shrunk it stays on one line inside it, as large as fits.
  DrawList list;
  TextStyle style;
  style.fontSize = 120;
  style.color = Color::white();
  style.shrinkToFit = true;
  const UiRect rect{340, 860, 400, 200};
  list.DrawText(rect, "2,147,483,647", style);
  renderer.Begin(frame);
  renderer.Clear(Color::black());
  renderer.DrawUi(list);
  const float s = static_cast<float>(kW) / kCanvasWidth;  // pixels per canvas unit
  int ink = 0, outside = 0, top = kH, bottom = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      if (At(x, y).r < 128) continue;
      ++ink;
      const float cx = (static_cast<float>(x) + 0.5f) / s, cy = (static_cast<float>(kH - y) - 0.5f) / s;
      if (cx < rect.x || cx > rect.x + rect.width || cy < rect.y || cy > rect.y + rect.height) ++outside;
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  EXPECT_GT(ink, 100);
  EXPECT_EQ(outside, 0);
  EXPECT_LT(bottom - top, 200 * s / 2);  // one line: well under the rect's height
}

TEST_F(RenderFixture, PngDecodesBackToTheSamePixels) {
  Shape(PrimitiveType::Sphere, {0.5f, 0, 4}, {1, 1, 1}, Color(1, 0.5f, 0));
  Shape(PrimitiveType::Plane, {0, -1, 10}, {1, 1, 1}, Color(0.2f, 0.8f, 0.3f));
  Render();
  auto decoded = Texture::Decode(EncodePng(frame));
  ASSERT_EQ(decoded->width(), kW);
  ASSERT_EQ(decoded->height(), kH);
  EXPECT_EQ(decoded->pixels(), frame.pixels());

  testing_support::TempDir dir;
  std::string path = dir.str() + "/shot.png";
  WritePng(path, frame);
  EXPECT_TRUE(std::filesystem::file_size(path) > 100);
  EXPECT_THROW(WritePng(dir.str() + "/missing/dir/shot.png", frame), Error);
}

#include "platform/media/SpriteRenderer.h"
#include "platform/ui/Text3D.h"

namespace {

TEST_F(RenderFixture, SpriteRendererDrawsItsSpriteTintedFromBothSidesAndText3DIsDrawn) {
  // A disc sprite: opaque inside the circle, clear outside.
  auto texture = std::make_shared<Texture>(24, 24);
  texture->Fill(Color::clear());
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 24; ++x)
      if ((x - 11.5f) * (x - 11.5f) + (y - 11.5f) * (y - 11.5f) <= 144) texture->SetPixel(x, y, Color::white());
  GameObject& o = CreateObject("Ball");
  o.transform().position({0, 0, 5});
  auto& sr = o.Add<SpriteRenderer>();
  sr.sprite = Sprite::Create(texture);
  sr.color = Color(1, 0, 0);
  sr.size = {2, 2};
  Render();
  Rgb centre = At(kW / 2, kH / 2);
  EXPECT_EQ(centre.r, 255);
  EXPECT_EQ(centre.g, 0);
  // The square's corner lies outside the disc: sky shows through.
  float px = kH / 2 / std::tan(30 * kDeg2Rad) / 5;  // pixels per metre at 5 m
  EXPECT_TRUE(IsSky(static_cast<int>(kW / 2 + 0.93f * px), static_cast<int>(kH / 2 - 0.93f * px)));

  o.transform().eulerAngles({0, 180, 0});  // seen from behind
  Render();
  EXPECT_EQ(At(kW / 2, kH / 2).r, 255);

  o.SetActive(false);
  GameObject& label = CreateObject("Label");
  label.transform().position({0, 0, 5});
  auto& text = label.Add<Text3D>();
  text.text = "X5";
  text.lineHeight = 1.5f;
  Render();
  int lit = 0;
  for (int y = kH / 2 - 60; y < kH / 2 + 60; ++y)
    for (int x = kW / 2 - 80; x < kW / 2 + 80; ++x) lit += !IsSky(x, y);
  EXPECT_GT(lit, 200);
}

}  // namespace

TEST_F(RenderFixture, AWindowsOwnPixelsInTheOtherOrderAndAWiderPitchGetTheSamePicture) {
  // A window's surface: blue first in memory and rows longer than the
  // picture. What is drawn there must be the texture's picture, byte for byte
  // once red and blue trade places, and nothing beyond each row's end.
  Shape(PrimitiveType::Box, {0, 0, 5}, {1, 1, 1}, Color(1, 0.5f, 0.1f));
  auto tex = std::make_shared<Texture>(2, 1);
  tex->SetPixel(0, 0, Color(0.2f, 0.6f, 1));
  tex->SetPixel(1, 0, Color(1, 0.3f, 0, 0.5f));
  FrameDescription described;
  DescribeFrame(World::Get(), described);
  described.ui.DrawImage({100, 100, 600, 300}, Sprite::Create(tex), Color(1, 0.9f, 0.8f));
  described.ui.DrawText({0, 1500, 1080, 120}, "Money 123", TextStyle{});
  renderer.Draw(described, frame);

  const int pitch = kW * 4 + 64;
  std::vector<uint8_t> window(static_cast<size_t>(pitch) * kH, 7);
  SoftwareRenderer other;
  other.Draw(described, PixelTarget{window.data(), kW, kH, pitch, PixelOrder::Bgra});
  int differing = 0, spilled = 0;
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      const uint8_t* a = &frame.pixels()[(static_cast<size_t>(y) * kW + x) * 4];
      const uint8_t* b = &window[static_cast<size_t>(y) * pitch + static_cast<size_t>(x) * 4];
      differing += a[0] != b[2] || a[1] != b[1] || a[2] != b[0] || a[3] != b[3];
    }
    for (int k = kW * 4; k < pitch; ++k) spilled += window[static_cast<size_t>(y) * pitch + k] != 7;
  }
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(spilled, 0);
}
