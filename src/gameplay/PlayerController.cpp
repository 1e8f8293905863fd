// PlayerController: the tweened walk, the steering toward the pointer and the
// camera follow; raises the press events. Depends on platform/tween and
// platform/input. Main thread.
#include "gameplay/PlayerController.h"

#include <algorithm>
#include <exception>

#include "gameplay/GameManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/tween/Tween.h"

using platform::Input;
using platform::Routine;
using platform::WaitFrame;

// Walks the character through a self-renewing chain of tweens: each PlayerMove step calls
// PlayerMove again when it completes, and its updates drive OnUpdate and then the camera. OnUpdate
// reads the input, steers sideways and sets workingSpeed, which becomes the length of the next
// step, not of the one under way. Releasing sets that length to zero but does not end the chain,
// so input is still read while standing. Press changes go out through two events held in the run
// state.
void PlayerController::RegisterOnPressedChange(platform::Action<bool> listener) {
  onPressedChange.Add(std::move(listener));
}
void PlayerController::DeFRegisterOnPressedChange(const platform::Action<bool>& listener) {
  onPressedChange.Remove(listener);
}
void PlayerController::RegisterOnPressedChange(platform::Action<bool, float> listener) {
  onPressedChangeSpeed.Add(std::move(listener));
}
void PlayerController::DeRegisterOnPressedChange(const platform::Action<bool, float>& listener) {
  onPressedChangeSpeed.Remove(listener);
}

void PlayerController::OnCreation() {
  platform::Time::fixedDeltaTime(1.0f / 60.0f);
  // A frame at this cap spans five fixed steps of 1/60 s.
  platform::Time::maximumDeltaTime(1.0f / 12.0f);
  platform::World::Get().Service<platform::TweenSystem>();
}

void PlayerController::OnStart() { StartRoutine(WaitForFirstTouch()); }

// OnUpdate runs only from a step's tween, so the first press has to be polled here, once a frame,
// to get the chain going.
Routine PlayerController::WaitForFirstTouch() {
  while (!WalkHeld()) co_await WaitFrame();
  StartTheGame();
}

void PlayerController::StartTheGame() {
  // A second chain would tween the same object against the first.
  if (gameIsStarted) return;
  PlayerMove();
  gameIsStarted = true;
}

void PlayerController::PlayerMove() {
  if (!playerParent) return;
  // From 0.3 the floor of 0.15 is reached after 75 steps. Step length does not depend on this, so
  // shorter steps mean a faster walk.
  speedBounceInSeconds = std::max(speedBounceInSeconds - 0.002f, 0.15f);
  platform::Transform& moved = playerParent->transform();
  platform::Vec3 p = moved.position();
  // Snaps z to the planned end of the previous step, so tween error cannot build up along the
  // track. The first call likewise puts the object at the initial posZTarget.
  moved.position({p.x, p.y, posZTarget});
  posZTarget = posZTarget + workingSpeed;
  platform::Tween::MoveZ(*playerParent, posZTarget, 2 * speedBounceInSeconds)
      .SetEase(platform::Ease::Linear)
      .OnUpdate([this] {
        OnUpdate();
        UpdateCamPosZ();
      })
      .OnComplete([this] { PlayerMove(); })
      .SetOwner(*this);
}

void PlayerController::OnUpdate() {
  // Compared before the input is read below, so a change is reported one update later, together
  // with the workingSpeed set for it. The differing initial values make the first update report a
  // release.
  if (isPressed != lastPressedState) {
    try {
      if (!onPressedChange.Empty()) onPressedChange.Invoke(isPressed);
      if (!onPressedChangeSpeed.Empty()) onPressedChangeSpeed.Invoke(isPressed, workingSpeed);
    } catch (const std::exception& e) {
      // A listener's exception stops here, so steering and the step chain carry on; the state is
      // still recorded below and the change is not reported again.
      platform::Log::Info(e.what());
    }
  }
  lastPressedState = isPressed;
  if (!GameManager::isControllerOn || GameManager::isGameOver || !WalkHeld()) {
    // The step under way still runs to its end; the next one has zero length.
    workingSpeed = 0;
    isPressed = false;
    return;
  }
  isPressed = true;
  auto status = static_cast<size_t>(GameManager::welthStatus());
  if (status >= speedWalk.size()) {
    // Content fault: every status needs its speed. Walk on the last one given rather than stand still.
    platform::Log::Error("PlayerController: speedWalk has no entry for status " + std::to_string(status));
    workingSpeed = speedWalk.empty() ? 0.0f : speedWalk.back();
  } else {
    workingSpeed = speedWalk[status];
  }
  if (!gameIsStarted) {
    PlayerMove();
    gameIsStarted = true;
  }
  if (!playerParent) return;
  platform::Transform& moved = playerParent->transform();
  platform::Vec3 p = moved.position();
  float target = SteeringTarget();
  // At 60 frames a second this closes about a sixth of the remaining gap per update. The cap at 1
  // prevents overshooting the target on long frames.
  float factor = std::min(platform::Time::deltaTime() * 10.0f, 1.0f);
  float x = std::clamp(platform::Lerp(p.x, target, factor), -5.5f, 5.5f);
  // Only x changes here; z belongs to the running tween.
  moved.position({x, p.y, p.z});
}

float PlayerController::GetPositionTouchX() const {
  float width = static_cast<float>(std::max(1, Input::screenWidth()));
  // On a screen 1000 wide, a pointer at 750 gives 0.25, which a swipeSensibility of 7 turns into
  // 1.75 metres.
  float raw = Input::pointerX() / width - 0.5f;
  return std::clamp(raw, -0.5f, 0.5f) * swipeSensibility;
}

bool PlayerController::WalkHeld() {
  using platform::Key;
  return Input::pointerHeld() || Input::KeyHeld(Key::Space) || Input::KeyHeld(Key::Up) || Input::gamepadAHeld();
}

// Every device writes keyTarget, so the keys take over from the last target without a sideways
// jump.
float PlayerController::SteeringTarget() {
  using platform::Key;
  const float half = swipeSensibility * 0.5f;
  switch (Input::lastDevice()) {
    case platform::InputDevice::Pointer:
      keyTarget = GetPositionTouchX();
      break;
    case platform::InputDevice::Gamepad:
      keyTarget = std::clamp(Input::gamepadStickX(), -1.0f, 1.0f) * half;
      break;
    case platform::InputDevice::Keyboard: {
      const int right = Input::KeyHeld(Key::Right) || Input::KeyHeld(Key::D) ? 1 : 0;
      const int left = Input::KeyHeld(Key::Left) || Input::KeyHeld(Key::A) ? 1 : 0;
      // Opposite keys cancel out and the target holds. One key moves it 0.1 metres per frame at 60
      // frames a second.
      keyTarget = std::clamp(
          keyTarget + static_cast<float>(right - left) * kKeySteerSpeed * platform::Time::deltaTime(), -half, half);
      break;
    }
  }
  return keyTarget;
}

void PlayerController::UpdateCamPosZ() {
  if (!camGame || !playerParent) return;
  platform::Transform& cam = camGame->transform();
  platform::Vec3 c = cam.position();
  // Subtracting means a positive offset trails: with z 6 and the character at 22, the camera sits
  // at 16. Its x and y stay as they are, so steering does not sway it.
  cam.position({c.x, c.y, playerParent->transform().position().z - CameraOfSet.z});
}
