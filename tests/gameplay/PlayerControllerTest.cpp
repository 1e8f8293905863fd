/*
 * Drives a PlayerController frame by frame with a scripted finger and checks how the runner walks,
 * steers and reports presses. The fixture sets the static GameManager state and wires a parent
 * object, a camera and the controller together; the parent's position counts as the runner's
 * place. Walking goes in steps: posZTarget jumps to a step's end as the step begins and Z catches
 * up, so the tests watch posZTarget for starts and Z for arrivals. Press changes arrive through a
 * static event in PressLog.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gameplay/GameManager.h"
#include "gameplay/PlayerController.h"
#include "platform/media/Camera.h"
#include "support/TestWorld.h"

namespace {

struct PressLog {
  std::vector<std::pair<bool, float>> seen;
  void OnPress(bool pressed, float speed) { seen.emplace_back(pressed, speed); }
};

class PlayerControllerTest : public ::testing::Test {
 protected:
  PlayerControllerTest() {
    GameManager::isControllerOn = true;
    GameManager::isGameOver = false;
    GameManager::welthStatus = welthStatus::Normal;
    parent = &platform::CreateObject("PlayerParent");
    auto& cam = platform::CreateObject("Camera");
    camera = &cam.Add<platform::Camera>();
    controller = &platform::CreateObject("Controller").Add<PlayerController>();
    controller->playerParent = *parent;
    // Step lengths by status: the tests below count on 1.0 for Normal and 2.0 for Bling.
    controller->speedWalk = {0.5f, 0.6f, 1.0f, 1.2f, 1.4f, 1.6f, 2.0f};
    controller->camGame = *camera;
    controller->CameraOfSet = {0, 0, 8};
    PlayerController::RegisterOnPressedChange(platform::Action<bool, float>(&presses, &PressLog::OnPress));
  }
  // The event is static and outlives the fixture, so the listener has to go here, before the
  // member it points to is destroyed.
  ~PlayerControllerTest() override {
    PlayerController::DeRegisterOnPressedChange(platform::Action<bool, float>(&presses, &PressLog::OnPress));
  }
  float X() const { return parent->transform().position().x; }
  float Z() const { return parent->transform().position().z; }

  testing_support::TestWorld tw;
  platform::GameObject* parent = nullptr;
  platform::Camera* camera = nullptr;
  PlayerController* controller = nullptr;
  PressLog presses;
};

TEST_F(PlayerControllerTest, NothingMovesBeforeTheFirstTouch) {
  tw.StepFrames(60);
  EXPECT_FALSE(controller->gameIsStarted);
  EXPECT_EQ(Z(), 0.0f);
}

TEST_F(PlayerControllerTest, StepsShortenAndCoverTheSpeedOfTheirStatus) {
  tw.Hold(0.5f);
  std::vector<int> stepStarts;  // frames at which a step of non-zero length began
  float lastTarget = 0;
  for (int f = 1; f <= 600; ++f) {
    tw.StepFrames(1);
    if (controller->posZTarget != lastTarget) {
      EXPECT_NEAR(controller->posZTarget - lastTarget, 1.0f, 1e-5f);  // speedWalk[Normal]
      lastTarget = controller->posZTarget;
      stepStarts.push_back(f);
    }
  }
  ASSERT_GE(stepStarts.size(), 8u);
  // Step k lasts 2 × (0.3 − 0.002 k) seconds: 0.596 s, 0.592 s, ...
  for (size_t i = 1; i < stepStarts.size(); ++i) {
    // For i = 1 this gives 2 × 0.296 × 60 = 35.52 frames; starts are seen only on whole frames,
    // hence the tolerance of about one.
    double expected = 2 * (0.3 - 0.002 * static_cast<double>(i + 1)) * 60;
    EXPECT_NEAR(stepStarts[i] - stepStarts[i - 1], expected, 1.01) << "step " << i;
  }
  // The camera stays CameraOfSet.z behind.
  EXPECT_NEAR(camera->transform().position().z, Z() - 8, 1e-4f);
}

TEST_F(PlayerControllerTest, SteersTowardTheFingerAndStopsSteeringOnRelease) {
  tw.Hold(0.0f);  // left edge: target −3.5
  tw.StepSeconds(3);
  EXPECT_NEAR(X(), -3.5f, 0.01f);
  tw.Move(1.0f);
  // Short enough to catch the runner still on its way to the right edge, so the release has a
  // movement to stop.
  tw.StepSeconds(0.1);
  float moving = X();
  EXPECT_GT(moving, -3.5f);
  tw.Release();
  tw.StepFrames(2);
  float released = X();
  tw.StepSeconds(1);
  EXPECT_EQ(X(), released);
  EXPECT_LT(released, 3.5f);
}

TEST_F(PlayerControllerTest, ReleaseLetsTheStepFinishAndTheNextStepHasNoLength) {
  tw.Hold(0.5f);
  tw.StepSeconds(2);
  tw.Release();
  float target = controller->posZTarget;
  // Longer than the longest step, 0.596 s, so the step ends wherever in it the release fell.
  tw.StepSeconds(0.7);  // the current step ends at `target`
  EXPECT_NEAR(Z(), target, 1e-4f);
  tw.StepSeconds(2);
  EXPECT_NEAR(Z(), target, 1e-4f);
  EXPECT_EQ(controller->posZTarget, target);
}

TEST_F(PlayerControllerTest, PauseStopsSteeringAtOnce) {
  tw.Hold(0.5f);
  tw.StepSeconds(1);
  GameManager::isControllerOn = false;
  // The finger now asks for the left edge; X staying at exactly 0 shows that the pause wins over
  // it.
  tw.Move(0.0f);
  tw.StepSeconds(1);
  EXPECT_EQ(X(), 0.0f);
  EXPECT_EQ(controller->workingSpeed, 0.0f);
}

TEST_F(PlayerControllerTest, PressEventsReportChangesOneUpdateLateStartingWithARelease) {
  tw.Hold(0.5f);
  tw.StepFrames(3);
  ASSERT_FALSE(presses.seen.empty());
  EXPECT_EQ(presses.seen[0], (std::pair<bool, float>{false, 0.0f}));  // lastPressedState starts true
  ASSERT_EQ(presses.seen.size(), 2u);
  EXPECT_EQ(presses.seen[1], (std::pair<bool, float>{true, 1.0f}));
  tw.Release();
  tw.StepFrames(3);
  ASSERT_EQ(presses.seen.size(), 3u);
  EXPECT_EQ(presses.seen[2].first, false);
}

TEST_F(PlayerControllerTest, AStatusChangeDuringAStepLengthensTheNextOne) {
  tw.Hold(0.5f);
  // Steps end at about 0.6, 1.19 and 1.78 s, so the status changes inside the third, with room for
  // the two frames checked below.
  tw.StepSeconds(1.5);
  float before = controller->posZTarget;
  GameManager::welthStatus = welthStatus::Bling;
  tw.StepFrames(2);
  EXPECT_EQ(controller->posZTarget, before);  // the step under way keeps its end
  float next = 0;
  // Stops at the first new target; 120 frames are 2 s, more than any step lasts.
  for (int f = 0; f < 120 && next == 0; ++f) {
    tw.StepFrames(1);
    if (controller->posZTarget != before) next = controller->posZTarget - before;
  }
  EXPECT_NEAR(next, 2.0f, 1e-5f);
}

}  // namespace
