// ClosesUpWhenHidden: a card whose rows below an optional one move up into
// its place while game code has it hidden, and whose plate gives up the room
// at its bottom, instead of showing a hole where the row would be (the
// result card's "Next level", which a lost run does not offer). Lives on the
// card's plate. Main thread only.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/ui/RectTransform.h"

namespace content {

class ClosesUpWhenHidden : public platform::Component {
 public:
  /// The optional row.
  platform::Ref<platform::GameObject> row;
  /// What stands below it, moved up by `by` while it is hidden.
  std::vector<platform::Ref<platform::RectTransform>> below;
  /// Canvas units the row takes, with its gap.
  float by = 0;

  void OnActivation() override;
  /// After the frame's updates, which show or hide the row.
  void LateEveryFrame() override;

 private:
  bool placed_ = false;  // the built places below are kept
  std::vector<float> belowY_;
  platform::Vec2 plateSize_{}, plateAt_{};
};

}  // namespace content
