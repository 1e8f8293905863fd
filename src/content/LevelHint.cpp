// LevelHint: steps from waiting to "Hold to walk" to "Move to steer" to done,
// on the player's hold and steer. The hand's motion is worked out from the
// step's age each frame, so a paused run resumes it where it was.
#include "content/LevelHint.h"

#include <cmath>

#include "gameplay/GameManager.h"
#include "gameplay/PlayerController.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace content {

using namespace platform;

namespace {
constexpr float kTau = 6.2831853f;
constexpr const char* kHoldLine = "Hold to walk";
constexpr const char* kSteerLine = "Move to steer";
// The hand's motion: a press a second (it sinks and shrinks), and a sweep of this many canvas units each way.
constexpr float kPressDepth = 40, kPressShrink = 0.15f, kSweepUnits = 220, kSweepSeconds = 1.6f;
}  // namespace

void LevelHint::OnStart() {
  if (hand) handHome_ = hand->anchoredPosition;
  Show(false);
}

void LevelHint::EveryFrame() {
  if (step_ == Step::Done) return;
  if (GameManager::isGameOver || GameManager::outcome != RunOutcome::Open) {
    step_ = Step::Done;
    Show(false);
    return;
  }
  // Paused, or the level-start offer up: the character cannot move, and nothing is taught.
  if (!GameManager::isControllerOn) {
    Show(false);
    return;
  }
  movable_ += Time::deltaTime();
  const bool held = PlayerController::WalkHeld();
  switch (step_) {
    case Step::Waiting:
      if (held) {
        // Held in time on a level past the first ones: the player knows how.
        step_ = levelNumber <= taughtLevels ? Step::Steer : Step::Done;
      } else if (levelNumber <= taughtLevels || movable_ >= idleSeconds) {
        step_ = Step::Hold;
        animation_ = 0;
      }
      if (step_ == Step::Steer) holdX_ = Input::pointerX();
      break;
    case Step::Hold:
      if (held) {
        step_ = Step::Steer;
        animation_ = 0;
        holdX_ = Input::pointerX();
      }
      break;
    case Step::Steer:
      if (!held) holdX_ = Input::pointerX();
      if (held && Steered()) step_ = Step::Done;
      break;
    case Step::Done:
      break;
  }
  // "Move to steer" is for a walking character: it rests while the screen is let go.
  const bool onShow = step_ == Step::Hold || (step_ == Step::Steer && held);
  Show(onShow);
  if (!onShow) return;
  animation_ += Time::deltaTime();
  if (line) line->text = step_ == Step::Hold ? kHoldLine : kSteerLine;
  Animate();
}

bool LevelHint::Steered() const {
  const float width = static_cast<float>(std::max(1, Input::screenWidth()));
  switch (Input::lastDevice()) {
    case InputDevice::Pointer:
      return std::fabs(Input::pointerX() - holdX_) >= steerShare * width;
    case InputDevice::Keyboard:
      return Input::KeyHeld(Key::Left) || Input::KeyHeld(Key::Right) || Input::KeyHeld(Key::A) ||
             Input::KeyHeld(Key::D);
    case InputDevice::Gamepad:
      return std::fabs(Input::gamepadStickX()) >= 0.3f;
  }
  return false;
}

void LevelHint::Animate() {
  if (!hand) return;
  if (step_ == Step::Hold) {
    // Down quickly, up slowly: a finger pressing and holding.
    const float press = 0.5f - 0.5f * std::cos(kTau * std::fmod(animation_, 1.0f));
    hand->anchoredPosition = {handHome_.x, handHome_.y - kPressDepth * press};
    hand->transform().localScale({1 - kPressShrink * press, 1 - kPressShrink * press, 1});
  } else {
    hand->anchoredPosition = {handHome_.x + kSweepUnits * std::sin(kTau * animation_ / kSweepSeconds), handHome_.y};
    hand->transform().localScale({1, 1, 1});
  }
}

void LevelHint::Show(bool shown) {
  if (panel && panel->activeSelf() != shown) panel->SetActive(shown);
}

}  // namespace content
