// ClosesUpWhenHidden: a card whose rows below an optional one move up into
// its place while game code has it hidden, and whose plate gives up the room
// at its bottom, instead of showing a hole where the row would be (the
// result card's score line, which a lost run has none of; its video offer,
// when no video is ready; its "Next level", which a lost run does not
// offer). Several optional rows add up. Lives on the card's plate. Main
// thread only.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/ui/RectTransform.h"

namespace content {

class ClosesUpWhenHidden : public platform::Component {
 public:
  struct Fold {
    /// The optional row.
    platform::Ref<platform::GameObject> row;
    /// What stands below it, moved up by `by` while it is hidden.
    std::vector<platform::Ref<platform::RectTransform>> below;
    /// Canvas units the row takes, with its gap; the plate loses as much.
    float by = 0;
  };
  std::vector<Fold> folds;
  /// The card's container (none: the card keeps its top): in a tall window,
  /// moved down by half of what the card gave up, at its own scale, so that
  /// the card stays centred. A wide window keeps the card's top, so that its
  /// bottom keeps clear of what lies along the screen's bottom (the battle map).
  platform::Ref<platform::RectTransform> container;

  void OnActivation() override;
  /// After the frame's updates, which show or hide the rows.
  void LateEveryFrame() override;

 private:
  bool placed_ = false;  // the built places are kept
  std::vector<platform::Ref<platform::RectTransform>> moved_;
  std::vector<float> builtY_;  // of moved_
  platform::Vec2 plateSize_{}, plateAt_{};
};

}  // namespace content
