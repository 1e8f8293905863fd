// PlayerController: walks the character forward in a chain of tweened steps
// while the screen is held (or Space or Up, or a gamepad's A), steers it
// toward the finger's x (or by Left/Right and A/D, or the left stick: the
// device that moved last steers) and keeps the camera behind it. Two static events report press changes to the cannon
// and to the character's behaviour.
#pragma once

#include <vector>

#include "gameplay/RunState.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/WorldField.h"
#include "platform/media/Camera.h"

class PlayerController : public platform::Component {
 public:
  /// The object that is moved: the character and what rides with it.
  platform::Ref<platform::GameObject> playerParent;
  /// Forward metres per step for each welthStatus, Poor first; needs all 7.
  std::vector<float> speedWalk;
  /// Half a step's duration in seconds; shrinks by 0.002 per step down to 0.15.
  float speedBounceInSeconds = 0.3f;
  bool gameIsStarted = false;
  float posZTarget = 0;
  platform::Ref<platform::Camera> camGame;
  bool isPressed = false;
  /// Only z is used: the camera stays this far behind the character.
  platform::Vec3 CameraOfSet{};
  float workingSpeed = 0;
  bool lastPressedState = true;

  static void RegisterOnPressedChange(platform::Action<bool> listener);
  static void DeFRegisterOnPressedChange(const platform::Action<bool>& listener);
  static void RegisterOnPressedChange(platform::Action<bool, float> listener);
  static void DeRegisterOnPressedChange(const platform::Action<bool, float>& listener);

  /// Starts the step chain if it has not started yet.
  void StartTheGame();
  /// One forward step of `workingSpeed` metres, tweened over 2 × speedBounceInSeconds.
  void PlayerMove();
  void OnUpdate();
  /// Lateral target in metres: the pointer's x across the screen mapped to ±swipeSensibility/2.
  float GetPositionTouchX() const;
  /// True while the player asks to walk: the pointer held, Space or Up held, or the gamepad's A.
  static bool WalkHeld();
  /// Lateral target in metres from the device that moved last (platform::Input::lastDevice()):
  /// the pointer's as GetPositionTouchX; the stick across mapped the same way; the keys move
  /// the target at kKeySteerSpeed from where the last device left it.
  float SteeringTarget();
  /// How fast held steering keys move the lateral target, in metres per second.
  static constexpr float kKeySteerSpeed = 6.0f;
  void UpdateCamPosZ();

  void OnCreation() override;
  void OnStart() override;

 private:
  platform::Routine WaitForFirstTouch();

  float swipeSensibility = 7.0f;
  float keyTarget = 0;  // metres; where the steering keys have brought the target
  // The run's (RunState), named here as the player's.
  static constexpr platform::WorldEvent<&RunState::onPressedChange> onPressedChange{};
  static constexpr platform::WorldEvent<&RunState::onPressedChangeSpeed> onPressedChangeSpeed{};
};
