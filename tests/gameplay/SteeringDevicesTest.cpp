// Keyboard and gamepad play: synthetic SDL key and controller events, through
// the backend's translation into Input, walk and steer the runner as the
// pointer does; the device that moved last steers.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>

#include "gameplay/GameManager.h"
#include "gameplay/PlayerController.h"
#include "platform/backend/SdlInputEvents.h"
#include "platform/input/InputBackend.h"
#include "platform/media/Camera.h"
#include "support/TestWorld.h"

namespace {

void Key(SDL_Keycode key, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = key;
  ASSERT_TRUE(platform::FeedKeyEvent(e));
}

void Stick(int raw) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
  e.caxis.value = static_cast<Sint16>(raw);
  ASSERT_TRUE(platform::GamepadInput::Feed(e));
}

void PadA(bool down) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.button = SDL_CONTROLLER_BUTTON_A;
  ASSERT_TRUE(platform::GamepadInput::Feed(e));
}

class SteeringDevicesTest : public ::testing::Test {
 protected:
  SteeringDevicesTest() {
    GameManager::isControllerOn = true;
    GameManager::isGameOver = false;
    GameManager::welthStatus = welthStatus::Normal;
    parent = &platform::CreateObject("PlayerParent");
    auto& cam = platform::CreateObject("Camera");
    controller = &platform::CreateObject("Controller").Add<PlayerController>();
    controller->playerParent = *parent;
    controller->speedWalk = {0.5f, 0.6f, 1.0f, 1.2f, 1.4f, 1.6f, 2.0f};
    controller->camGame = cam.Add<platform::Camera>();
    controller->CameraOfSet = {0, 0, 8};
  }
  float X() const { return parent->transform().position().x; }
  float Z() const { return parent->transform().position().z; }

  testing_support::TestWorld tw;
  platform::GameObject* parent = nullptr;
  PlayerController* controller = nullptr;
};

TEST_F(SteeringDevicesTest, EachDeviceWalksAndSteersAcrossTheWholeTrack) {
  struct Case {
    const char* what;
    std::function<void(bool)> walk, left, right;
  };
  const Case cases[] = {
      {"space and the arrows", [](bool d) { Key(SDLK_SPACE, d); }, [](bool d) { Key(SDLK_LEFT, d); },
       [](bool d) { Key(SDLK_RIGHT, d); }},
      {"up and A/D", [](bool d) { Key(SDLK_UP, d); }, [](bool d) { Key(SDLK_a, d); }, [](bool d) { Key(SDLK_d, d); }},
      {"the gamepad", PadA, [](bool d) { Stick(d ? -32768 : 0); }, [](bool d) { Stick(d ? 32767 : 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const float z0 = Z();
    c.walk(true);
    tw.StepSeconds(1);
    EXPECT_GT(Z(), z0 + 0.5f);
    c.left(true);
    tw.StepSeconds(2);
    EXPECT_NEAR(X(), -3.5f, 0.05f);
    c.left(false);
    c.right(true);
    tw.StepSeconds(2);
    EXPECT_NEAR(X(), 3.5f, 0.05f);
    c.right(false);
    c.walk(false);
    tw.StepSeconds(1);  // the step under way ends
    const float stopped = Z();
    tw.StepSeconds(1);
    EXPECT_EQ(Z(), stopped);
  }
}

TEST_F(SteeringDevicesTest, TheDeviceThatMovedLastSteers) {
  tw.Hold(0.0f);  // the pointer walks and steers to the left edge
  tw.StepSeconds(2);
  EXPECT_NEAR(X(), -3.5f, 0.05f);
  Stick(32767);  // the stick, moved while the finger stays, takes over
  tw.StepSeconds(2);
  EXPECT_NEAR(X(), 3.5f, 0.05f);
  Stick(0);       // let go of the stick ...
  tw.Move(0.5f);  // ... and move the finger: back to it
  tw.StepSeconds(2);
  EXPECT_NEAR(X(), 0.0f, 0.05f);
  Key(SDLK_LEFT, true);  // the keys start from where the finger left the runner
  tw.StepSeconds(0.25);
  EXPECT_LT(X(), -0.5f);
  EXPECT_GT(X(), -2.0f);
  Key(SDLK_LEFT, false);
  tw.Release();
  Key(SDLK_SPACE, true);  // walk on with the keys
  tw.StepSeconds(1);
  const float keysLeftIt = X();
  EXPECT_LT(keysLeftIt, -0.5f);
  // A stick resting inside its dead zone and a mouse moved with no button
  // held move nothing: the keys keep the steering.
  Stick(3000);
  platform::InputFeed::SetPointer(false, static_cast<float>(platform::Input::screenWidth()), 0);
  tw.StepSeconds(1);
  EXPECT_NEAR(X(), keysLeftIt, 0.01f);
}

}  // namespace
