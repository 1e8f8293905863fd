// LevelHint: the level's own lesson. A hand that presses the screen, with
// "Hold to walk", shows from the moment the character can move on the first
// levels, and on any other level once the player has not held for a while;
// the first hold turns it into a hand sweeping sideways with "Move to steer"
// while the character walks, and the first steer ends it for the level.
// Reads the input and the run's state each frame. Main thread only.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content {

class LevelHint : public platform::Component {
 public:
  enum class Step { Waiting, Hold, Steer, Done };

  /// The hint's root (hand, plate and line), shown only while a step is on show.
  platform::Ref<platform::GameObject> panel;
  platform::Ref<platform::RectTransform> hand;
  platform::Ref<platform::Text> line;
  /// The level as its button numbers it (1 for the first).
  int levelNumber = 1;
  /// Levels up to this one teach at once.
  int taughtLevels = 3;
  /// Seconds the character may stand still on a later level before the hint shows.
  float idleSeconds = 4;
  /// The share of the screen's width the finger must move, held, to count as a steer.
  float steerShare = 0.04f;

  Step step() const { return step_; }

  void OnStart() override;
  void EveryFrame() override;

 private:
  void Show(bool shown);
  void Animate();
  bool Steered() const;
  Step step_ = Step::Waiting;
  float movable_ = 0;    // seconds the character could move so far
  float animation_ = 0;  // seconds the current step has been on show
  float holdX_ = 0;      // pointer x (pixels) when the hold began
  platform::Vec2 handHome_{};
};

}  // namespace content
