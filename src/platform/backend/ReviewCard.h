// ReviewCard: the window's presenter of the store's in-app review flow: a
// rating card with five stars and "Not now", over a dimmed game, at most
// once per run. Tapping a star or "Not now" (or Escape) dismisses it, which
// ends the review flow's launch. While it shows, the app runs no game
// frames (WindowPresenters).
// Driven by the app's loop with canvas-space pointer input; tests drive it
// directly and render it into a Texture.
// Dependencies: platform/services (ReviewPresenter), platform/media (DrawList).
// Threading: main thread.
#pragma once

#include <functional>

#include "platform/media/DrawList.h"
#include "platform/services/Review.h"
#include "platform/ui/PanelFrame.h"

namespace platform {

class ReviewCard : public ReviewPresenter {
 public:
  /// Shows the card; a second card in one run is dismissed at once.
  void ShowRatingCard(std::function<void()> closed) override;

  bool showing() const { return showing_; }
  /// Cards shown this run (0 or 1).
  int shownCount() const { return shown_; }
  /// Stars the player gave (1-5); 0 for "Not now" or no card yet.
  int rating() const { return rating_; }
  /// The primary pointer went down at `canvas` (canvas units).
  void PointerDown(Vec2 canvas);
  void Escape();
  void Paint(DrawList& list) const;

  /// Lays the card out for the window's shape (see PanelFrame).
  void Layout(const PanelFrame& frame) { frame_ = frame; }
  /// Card, star `i` (0-4) and "Not now" button, in canvas units, centred in the window.
  UiRect Card() const { return Place({110, 640, 860, 640}); }
  UiRect Star(int i) const { return Place({160 + i * 156.0f, 930, 136, 136}); }
  UiRect NotNow() const { return Place({340, 700, 400, 120}); }

 private:
  /// A rect of the card as laid out on the portrait reference, kept at the centre.
  UiRect Place(UiRect portrait) const { return frame_.Place(portrait, {0.5f, 0.5f}); }
  PanelFrame frame_;
  void Dismiss(int rating);
  bool showing_ = false;
  int shown_ = 0;
  int rating_ = 0;
  std::function<void()> closed_;
};

}  // namespace platform
