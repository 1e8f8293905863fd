// The pointer as the window feeds it reaches the UI, and buttons show it.
#include <gtest/gtest.h>

#include "platform/backend/SoftwareRenderer.h"
#include "platform/input/Input.h"
#include "platform/input/InputBackend.h"
#include "platform/input/InputSystem.h"
#include "platform/media/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "support/TestWorld.h"

namespace {

using namespace platform;

class PointerInput : public ::testing::Test {
 protected:
  PointerInput() {
    InputFeed::SetScreenSize(540, 960);
    CreateObject("Camera").Add<Camera>().backgroundColor = Color::black();
    GameObject& canvas = CreateObject("Canvas");
    canvas.Add<Canvas>();
    canvas.Add<RectTransform>().Stretch();
    GameObject& b = CreateObject("Button", &canvas.transform());
    auto& rt = b.Add<RectTransform>();
    rt.anchorMin = rt.anchorMax = {0.25f, 0.25f};  // centred at a quarter of the screen
    rt.sizeDelta = {200, 100};
    b.Add<Image>().color = Color(1, 1, 1, 1);
    button = &b.Add<Button>();
    button->onClick.AddListener([this] { ++clicks; });
    // The input service comes after the UI's: the frame table, not the order
    // of creation, makes the UI see this frame's pointer.
    EXPECT_NE(tw.world().FindService<UiSystem>(), nullptr);
    tw.world().Service<InputSystem>();
    tw.StepFrames(1);
  }
  Color PixelAtButton() {
    Texture frame(540, 960);
    SoftwareRenderer().RenderFrame(tw.world(), frame);
    return frame.GetPixel(135, 960 - 240);  // a quarter from the left and from the bottom
  }
  testing_support::TestWorld tw;
  Button* button = nullptr;
  int clicks = 0;
};

TEST_F(PointerInput, AClickAtTheButtonRaisesItAndOneOutsideDoesNot) {
  tw.Tap(0.25f, 0.25f);
  EXPECT_EQ(clicks, 1);
  tw.Tap(0.75f, 0.75f);
  tw.Tap(0.25f, 0.35f);  // just above it
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerInput, AButtonLooksPressedWhileHeldAndFadedWhenItCannotBeUsed) {
  Color idle = PixelAtButton();
  EXPECT_GT(idle.r, 0.95f);
  InputFeed::SetPointer(true, 135, 240);
  tw.StepFrames(1);
  Color held = PixelAtButton();
  EXPECT_LT(held.r, 0.85f);
  EXPECT_GT(held.r, 0.6f);
  InputFeed::SetPointer(false, 135, 240);
  tw.StepFrames(1);
  button->interactable = false;
  EXPECT_LT(PixelAtButton().r, 0.7f);
}

}  // namespace
