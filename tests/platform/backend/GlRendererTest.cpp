// The GL renderer against the software renderer: one described frame drawn
// by both agrees within stated tolerances (every scene of the game, and the
// UI pass more tightly); where they may differ, at intersecting shapes, the
// GL one is right; a frame is a handful of draw calls; and a window that is
// resized mid-run keeps drawing at its new size. Runs on Mesa's software GL
// through SDL's offscreen video driver.
#include <SDL.h>
#include <gtest/gtest.h>

#include "content/Scenes.h"
#include "platform/backend/GameWindow.h"
#include "platform/backend/GlContext.h"
#include "platform/backend/GlRenderer.h"
#include "platform/backend/PngWriter.h"
#include "platform/backend/SoftwareRenderer.h"
#include "platform/backend/WindowPresenters.h"
#include "platform/media/Camera.h"
#include "platform/media/FrameDescription.h"
#include "platform/media/MeshRenderer.h"
#include "support/OffscreenGl.h"
#include "support/Shapes.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::AgreeingShare;

namespace {

constexpr int kW = 540, kH = 960;
// Agreement of one frame drawn by both: edges (multisampled here, not there)
// and intersecting shapes (depth-tested here, painted far to near there) may differ.
constexpr int kLevels = 24;
constexpr double kSceneShare = 0.97;
// The UI pass has no depth: only the edges of shapes may differ.
constexpr double kUiShare = 0.995;
constexpr int kMostDrawCalls = 16;

/// Keeps both pictures of a failed comparison for a look.
void KeepPictures(const std::string& name, const Texture& software, const Texture& gl) {
  const std::string base = ::testing::TempDir() + "gl-" + name;
  WritePng(base + "-software.png", software);
  WritePng(base + "-gl.png", gl);
  ADD_FAILURE() << "pictures kept as " << base << "-software.png and -gl.png";
}

struct GlFixture : ::testing::Test {
  testing_support::VideoDriver driver{"offscreen"};
  std::string whyNot;
  std::unique_ptr<GlContext> context = GlContext::CreateHidden(whyNot);
  std::unique_ptr<GlRenderer> gl = context ? std::make_unique<GlRenderer>(*context) : nullptr;
  SoftwareRenderer software;
  FrameDescription frame;
  Texture soft{kW, kH};
  Texture drawn{0, 0};

  /// Draws `frame` with both at width × height; the share of agreeing pixels.
  double DrawBoth(int width, int height) {
    if (soft.width() != width || soft.height() != height) soft = Texture(width, height);
    software.Draw(frame, soft);
    gl->Draw(frame, width, height);
    gl->ReadFrame(drawn);
    return AgreeingShare(soft, drawn, kLevels);
  }
  std::array<int, 3> GlAt(int x, int y) const {
    const uint8_t* p = &drawn.pixels()[(static_cast<size_t>(y) * drawn.width() + x) * 4];
    return {p[0], p[1], p[2]};
  }
};

}  // namespace

TEST_F(GlFixture, EverySceneAgreesWithTheSoftwareRenderer) {
  SKIP_WITHOUT_GL(gl, whyNot);
  testing_support::TestWorld tw;
  content::RegisterScenes(tw.world());
  for (const std::string& name : tw.world().SceneNames()) {
    tw.LoadScene(name);
    tw.StepSeconds(1.5);
    DescribeFrame(tw.world(), frame);
    double share = DrawBoth(kW, kH);
    EXPECT_GE(share, kSceneShare) << name;
    EXPECT_LE(gl->stats().drawCalls, kMostDrawCalls) << name;
    if (share < kSceneShare) KeepPictures(name, soft, drawn);
  }
}

TEST_F(GlFixture, TheUiPassAgreesClosely) {
  SKIP_WITHOUT_GL(gl, whyNot);
  testing_support::TestWorld tw;
  // Four squares, so that a picture flipped or shifted shows.
  auto picture = std::make_shared<Texture>(256, 256);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x)
      picture->SetPixel(x, y,
                        x < 128 ? (y < 128 ? Color(1, 0.8f, 0.1f) : Color(0.1f, 0.3f, 1))
                                : (y < 128 ? Color(0.9f, 0.1f, 0.5f) : Color(0.1f, 0.9f, 0.8f)));
  auto half = Sprite::Create(picture);
  half->x = 128;  // the right half only
  half->width = 128;
  DrawList& ui = frame.ui;
  ui.FillRect({0, 0, 1080, 1920}, Color::Hex(0x203040));
  ui.FillRect({40, 1500, 1000, 300}, Color(1, 1, 1, 0.5f));
  ui.FillRect({40, 1300, 1000, 150}, Color(0.9f, 0.2f, 0.2f), {FillMethod::Horizontal, 1, 0.4f});
  ui.FillRect({40, 1100, 150, 150}, Color(0.2f, 0.9f, 0.2f), {FillMethod::Vertical, 0, 0.6f});
  ui.DrawImage({300, 1000, 300, 300}, Sprite::Create(picture), Color::white(), {FillMethod::Radial360, 0, 0.7f});
  ui.DrawImage({700, 1000, 300, 300}, half, Color(1, 1, 1, 0.8f), {}, 30);
  ui.DrawText({40, 700, 1000, 200}, "Left, upper", {.fontSize = 60, .alignment = TextAlignment::UpperLeft});
  ui.DrawText({40, 700, 1000, 200}, "Right, lower",
              {.fontSize = 48, .color = Color(1, 0.9f, 0.2f), .bold = true, .alignment = TextAlignment::LowerRight});
  ui.DrawText({140, 300, 800, 350}, "A longer text that is broken into lines at the width of its rect",
              {.fontSize = 56, .alignment = TextAlignment::MiddleCenter, .wrap = true});
  ui.PushClip({100, 100, 300, 120});
  ui.FillRect({0, 0, 1080, 400}, Color(0.6f, 0.2f, 0.8f));
  ui.DrawText({100, 100, 600, 120}, "Clipped at the edge", {.fontSize = 64, .alignment = TextAlignment::MiddleLeft});
  ui.PopClip();
  // Portrait, and a square screen that letterboxes the canvas.
  for (auto [w, h] : {std::pair{kW, kH}, std::pair{600, 600}}) {
    double share = DrawBoth(w, h);
    EXPECT_GE(share, kUiShare) << w << "x" << h;
    EXPECT_LE(gl->stats().drawCalls, 2) << "the UI pass is one batch";
    if (share < kUiShare) KeepPictures("ui-" + std::to_string(w), soft, drawn);
  }
}

// The ad overlay and the review card darken the whole window with a rect
// "everywhere" (UiRect::Everything(), ±FLT_MAX/4): the GL pass covered only
// the left half with it, so the hub showed through on the right.
TEST_F(GlFixture, TheCoversBackdropsCoverTheWholeWindowAsInSoftware) {
  SKIP_WITHOUT_GL(gl, whyNot);
  testing_support::TestWorld tw;
  content::RegisterScenes(tw.world());
  tw.LoadScene("HomeScreen");
  tw.StepSeconds(1);
  WindowPresenters covers;
  covers.review().ShowRatingCard(nullptr);
  covers.ads().Present({ads::Network::A, ads::AdKind::Interstitial, "Game Screen"}, [](ads::AdResult) {});
  // Portrait, and a wide window whose bands beside the canvas the backdrop covers too.
  for (auto [w, h] : {std::pair{kW, kH}, std::pair{960, 540}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    DescribeFrame(tw.world(), frame);
    covers.Layout(w, h);
    covers.Paint(frame.ui);
    const double share = DrawBoth(w, h);
    EXPECT_GE(share, kSceneShare);
    if (share < kSceneShare) KeepPictures("covers-" + std::to_string(w), soft, drawn);
  }
}

TEST_F(GlFixture, TextsBeyondOneAtlasPageAllShowFrameAfterFrame) {
  SKIP_WITHOUT_GL(gl, whyNot);
  testing_support::TestWorld tw;
  // Forty texts between forty large ones fill more than one atlas page: the frame's runs switch pages,
  // and the frames after it find them all again.
  DrawList& ui = frame.ui;
  ui.FillRect({0, 0, 1080, 1920}, Color::Hex(0x102030));
  for (int i = 0; i < 40; ++i) {
    const float y = 1920 - 48.0f * (i + 1);
    ui.DrawText({0, y, 1080, 48}, "Line " + std::to_string(i) + " of the texts that fill the atlas",
                {.fontSize = 44, .color = Color(1, 1 - i / 40.0f, 0.3f), .alignment = TextAlignment::MiddleLeft});
    // A far larger text clipped to one corner pixel, only to take up atlas room.
    ui.PushClip({0, 0, 1, 1});
    ui.DrawText({0, 0, 1080, 500}, "Filler " + std::to_string(i), {.fontSize = 300, .color = Color(1, 1, 1, 0.01f)});
    ui.PopClip();
  }
  for (int pass = 0; pass < 3; ++pass) {
    double share = DrawBoth(1080, 1920);
    EXPECT_GE(share, kUiShare) << "frame " << pass;
    if (share < kUiShare) KeepPictures("pages-" + std::to_string(pass), soft, drawn);
  }
}

TEST_F(GlFixture, DepthDecidesWhereShapesIntersectAndGroundLayersStack) {
  SKIP_WITHOUT_GL(gl, whyNot);
  testing_support::TestWorld tw;
  GameObject& cam = CreateObject("Camera");
  cam.transform().position({0, 3, -4});
  cam.transform().eulerAngles({30, 0, 0});
  cam.Add<Camera>().backgroundColor = Color::black();
  auto shape = [](PrimitiveType type, Vec3 position, Vec3 scale, Color color) {
    testing_support::AddShape(type, position, scale, color);
  };
  // A field, a track a centimetre above it, and a rod through a wall standing on the track.
  shape(PrimitiveType::Plane, {0, 0, 5}, {2, 1, 2}, Color(0, 1, 0));
  shape(PrimitiveType::Plane, {0, 0.01f, 5}, {0.3f, 1, 2}, Color(0, 0, 1));
  shape(PrimitiveType::Box, {0, 0.7f, 4}, {3, 1.4f, 0.2f}, Color(1, 0, 0));
  shape(PrimitiveType::Box, {1, 0.5f, 4}, {0.3f, 0.3f, 3}, Color(1, 1, 0));
  tw.StepFrames(1);
  DescribeFrame(tw.world(), frame);
  DrawBoth(kW, kH);

  struct Probe {
    const char* what;
    Vec3 point;
    int channel;  // the one that must be bright: 0 red, 1 green, 2 blue; 3 red and green (yellow)
  };
  const Probe probes[] = {
      {"the field beside the track", {-2.5f, 0, 8}, 1},
      {"the track over the field", {0, 0.01f, 12}, 2},
      {"the wall", {-1, 1, 3.9f}, 0},
      {"the rod in front of the wall", {1, 0.65f, 3}, 3},
      {"the wall over the rod behind it", {1, 0.65f, 5}, 0},
  };
  const CameraView& view = *frame.camera;
  const float focal = (kH * 0.5f) / std::tan(view.fieldOfView * 0.5f * kDeg2Rad);
  for (const Probe& p : probes) {
    Vec3 v = view.rotation.Inverse() * (p.point - view.position);
    int x = static_cast<int>(kW * 0.5f + v.x / v.z * focal), y = static_cast<int>(kH * 0.5f - v.y / v.z * focal);
    ASSERT_TRUE(x >= 0 && y >= 0 && x < kW && y < kH) << p.what;
    auto c = GlAt(x, y);
    bool bright = p.channel == 3 ? c[0] > 100 && c[1] > 100 && c[2] < 60 : c[p.channel] > 100;
    int others = 0;
    for (int k = 0; k < 3; ++k)
      if (p.channel != 3 && k != p.channel) others = std::max(others, c[k]);
    EXPECT_TRUE(bright && others < 60) << p.what << ": " << c[0] << "," << c[1] << "," << c[2];
  }
}

TEST(GlWindow, ResizingMidRunKeepsDrawing) {
  testing_support::VideoDriver driver{"offscreen"};
  testing_support::TestWorld tw;
  content::RegisterScenes(tw.world());
  tw.LoadScene("Game");
  GameWindow window(kW, kH, "Bling Road test", true);
  SKIP_WITHOUT_GL(window.gl(), window.glError());
  GlRenderer gl(*window.gl());
  SoftwareRenderer software;
  SDL_Window* sdlWindow = SDL_GL_GetCurrentWindow();
  ASSERT_NE(sdlWindow, nullptr);
  FrameDescription frame;
  Texture drawn(0, 0);
  struct Size {
    int width, height;
  };
  const Size sizes[] = {{kW, kH}, {450, 1000}, {1200, 900}, {720, 1280}};
  for (const Size& s : sizes) {
    SDL_SetWindowSize(sdlWindow, s.width, s.height);
    window.PumpEvents();
    tw.StepFrames(2);
    // The game's screen fills the window, or as much of it as its layout takes.
    ASSERT_TRUE(window.screenWidth() <= s.width && window.screenHeight() <= s.height &&
                (window.screenWidth() == s.width || window.screenHeight() == s.height))
        << s.width << "x" << s.height << ": " << window.screenWidth() << "x" << window.screenHeight();
    DescribeFrame(tw.world(), frame);
    gl.Draw(frame, window.pixelWidth(), window.pixelHeight());
    window.Present(gl);
    gl.ReadFrame(drawn);
    ASSERT_EQ(drawn.width(), window.pixelWidth());
    ASSERT_EQ(drawn.height(), window.pixelHeight());
    Texture soft(window.screenWidth(), window.screenHeight());
    software.Draw(frame, soft);
    double share = AgreeingShare(soft, drawn, kLevels);
    EXPECT_GE(share, kSceneShare) << s.width << "x" << s.height;
    if (share < kSceneShare) KeepPictures("resized-" + std::to_string(s.width), soft, drawn);
  }
}

// Meshes wholly outside the view (beside it, behind the camera, beyond the far
// plane) or wholly transparent are not submitted; one that reaches into the
// view by a hand's width is, and shows where it reaches in.
TEST_F(GlFixture, MeshesOutsideTheViewAreNotSubmittedAndEdgeOnesStillShow) {
  SKIP_WITHOUT_GL(gl, whyNot);
  CameraView view;
  view.fieldOfView = 60;
  view.nearClip = 0.3f;
  view.farClip = 50;
  view.background = Color::black();
  frame.camera = view;
  // The view's left and right edges at 10 m: x = ±10 · tan(30°) · kW / kH.
  const float edge = 10 * std::tan(30 * kDeg2Rad) * kW / kH;
  struct Case {
    const char* what;
    Vec3 position;  // of a unit box
    float alpha;
    bool submitted;
    int probeX, probeY;  // a pixel the box must cover, or -1
  };
  const Case cases[] = {
      {"straddling the left edge, 10 cm in view", {-edge - 0.4f, 0, 10}, 1, true, 2, kH / 2},
      {"straddling the right edge, 10 cm in view", {edge + 0.4f, 0, 10}, 1, true, kW - 3, kH / 2},
      {"straddling the far plane", {0, 0, 50.3f}, 1, true, kW / 2, kH / 2},
      {"wholly beside the view", {-edge - 1.5f, 0, 10}, 1, false, -1, -1},
      {"wholly behind the camera", {0, 0, -2}, 1, false, -1, -1},
      {"wholly beyond the far plane", {0, 0, 51}, 1, false, -1, -1},
      {"in view but wholly transparent", {0, 0, 10}, 0, false, -1, -1},
  };
  for (const Case& c : cases) {
    MeshDraw box;
    box.mesh = &Mesh::Primitive(PrimitiveType::Box);
    box.position = c.position;
    box.color = Color(1, 0, 0, c.alpha);
    frame.meshes = {box};
    gl->Draw(frame, kW, kH);
    gl->ReadFrame(drawn);
    EXPECT_EQ(gl->stats().meshes, c.submitted ? 1 : 0) << c.what;
    EXPECT_EQ(gl->stats().meshTriangles, c.submitted ? 12 : 0) << c.what;
    if (c.probeX >= 0) {
      auto px = GlAt(c.probeX, c.probeY);
      EXPECT_TRUE(px[0] > 100 && px[1] < 60) << c.what << ": " << px[0] << "," << px[1] << "," << px[2];
    }
  }
}

// The driver is asked to run GL on a thread of its own only while the window
// and context are made: programs the game starts later do not inherit the
// request, and a player's own setting of it is never changed.
TEST(GlThreadedDriver, IsAskedForOnlyUntilTheContextIsMadeAndThePlayersSettingWins) {
  testing_support::VideoDriver driver{"offscreen"};
  const char* before = getenv("mesa_glthread");
  const std::string kept = before ? before : "";
  unsetenv("mesa_glthread");

  GlContext::AskForThreadedDriver();
  ASSERT_NE(getenv("mesa_glthread"), nullptr);
  EXPECT_STREQ(getenv("mesa_glthread"), "true");
  GlContext::WithdrawThreadedDriverRequest();
  EXPECT_EQ(getenv("mesa_glthread"), nullptr);
  std::string whyNot;
  if (auto context = GlContext::CreateHidden(whyNot)) {
    EXPECT_EQ(getenv("mesa_glthread"), nullptr) << "after a context";
  }

  setenv("mesa_glthread", "false", 1);  // the player's
  GlContext::AskForThreadedDriver();
  GlContext::WithdrawThreadedDriverRequest();
  EXPECT_STREQ(getenv("mesa_glthread"), "false");
  if (auto context = GlContext::CreateHidden(whyNot)) {
    EXPECT_STREQ(getenv("mesa_glthread"), "false") << "after a context";
  }

  if (before)
    setenv("mesa_glthread", kept.c_str(), 1);
  else
    unsetenv("mesa_glthread");
}
