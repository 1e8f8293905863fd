// ResultCard: how the result card tells the run's story, over what
// GameCompleteUIPanel decides (its form, its reward, its one payment). A win
// shows the level choice's two star places, which fill one by one with a
// ding, and a line on earning the next star; the score's bonus line shows how
// the score became the reward. Once a reward is paid, the greyed "Collected"
// steps back: on a lost run Replay takes its place as the card's main
// button, on a won one it shrinks under "Next level". Lives on the card's
// body; main thread only.
#pragma once

#include <array>

#include "gameplay/CanvasController.h"
#include "gameplay/GameCompleteUIPanel.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content {

class ResultCard : public platform::Component {
 public:
  platform::Ref<GameCompleteUIPanel> panel;
  platform::Ref<CanvasController> controller;
  /// The stars' row (both places and the line under them), shown on a win.
  platform::Ref<platform::GameObject> starsRow;
  std::array<platform::Ref<platform::Image>, 2> stars;
  platform::Ref<platform::Text> starLine;
  /// "Bonus : +N", shown with the score.
  platform::Ref<platform::Text> bonusLine;
  platform::Ref<platform::GameObject> collectButton;
  /// The big Replay that stands in Collect's place once a lost run is paid,
  /// the small one among the ways out that it replaces, and the ways out beside it.
  platform::Ref<platform::GameObject> mainReplay;
  platform::Ref<platform::GameObject> wayOutReplay;
  platform::Ref<platform::RectTransform> wayOutLevels;
  platform::Ref<platform::RectTransform> wayOutHome;
  /// Seconds after the card opens when the first star fills, and between two stars.
  float firstStarSeconds = 0.5f;
  float starGapSeconds = 0.45f;

  /// Stars this card gives: those of the win, 0 for a loss.
  int earned() const { return earned_; }
  /// Stars filled so far.
  int filled() const { return filled_; }

  void OnActivation() override;
  void LateEveryFrame() override;

 private:
  void SetUp();
  void FillStars();
  void StepBackCollected();
  bool setUp_ = false;
  int earned_ = 0;
  int filled_ = 0;
  float age_ = 0;
  float sinceFill_ = 1e9f;
  platform::Vec2 collectSize_{};
  platform::Vec2 levelsAt_{}, homeAt_{};
};

/// The line under the stars: how to earn the next one, or praise for both.
const char* StarLine(int earned);

}  // namespace content
