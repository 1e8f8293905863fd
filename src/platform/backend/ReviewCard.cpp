// ReviewCard: the rating card and its buttons.
#include "platform/backend/ReviewCard.h"

#include <string>

namespace platform {

void ReviewCard::ShowRatingCard(std::function<void()> closed) {
  if (shown_ > 0 || showing_) {
    // Stores ration their dialog: the flow ends without a card.
    if (closed) closed();
    return;
  }
  // Never lowered again, so every later call takes the branch above and runs its callback before
  // returning.
  ++shown_;
  showing_ = true;
  closed_ = std::move(closed);
}

void ReviewCard::PointerDown(Vec2 canvas) {
  if (!showing_) return;
  // Star i rates i + 1. On the portrait reference star 2 spans x 472 to 608 and gives 3; taps in
  // the 20-unit gaps between stars do nothing.
  for (int i = 0; i < 5; ++i)
    if (Star(i).Contains(canvas.x, canvas.y)) return Dismiss(i + 1);
  if (NotNow().Contains(canvas.x, canvas.y)) Dismiss(0);
}

void ReviewCard::Escape() {
  if (showing_) Dismiss(0);
}

void ReviewCard::Dismiss(int rating) {
  showing_ = false;
  rating_ = rating;
  // The callback is moved out and the state settled before it runs, so it can read rating() or
  // call ShowRatingCard again without touching a half-closed card.
  auto closed = std::move(closed_);
  closed_ = nullptr;
  if (closed) closed();
}

void ReviewCard::Paint(DrawList& list) const {
  if (!showing_) return;
  list.FillRect(UiRect::Everything(), Color(0, 0, 0, 0.6f));  // the whole window, whatever its shape
  list.FillRect(Card(), Color::Hex(0xfbfbfd));
  TextStyle title;
  title.fontSize = frame_.Size(60);
  title.bold = true;
  title.color = Color::Hex(0x1d1d28);
  list.DrawText(Place({110, 1140, 860, 110}), std::string("Enjoying ") + BLINGROAD_DISPLAY_NAME + "?", title);
  TextStyle hint = title;
  hint.fontSize = frame_.Size(42);
  hint.bold = false;
  hint.color = Color::Hex(0x5a5a6a);
  list.DrawText(Place({110, 1060, 860, 80}), "Tap a star to rate it", hint);
  TextStyle star = title;
  star.fontSize = frame_.Size(120);
  star.color = Color::Hex(0xf5b400);
  // Drawn from the same Star(i) rects that PointerDown tests, so what is seen and what can be
  // tapped stay aligned.
  for (int i = 0; i < 5; ++i) {
    list.FillRect(Star(i), Color::Hex(0xfff4cc));
    list.DrawText(Star(i), "\xE2\x98\x85", star);  // U+2605 black star
  }
  list.FillRect(NotNow(), Color::Hex(0xe4e4ec));
  TextStyle button = hint;
  button.color = Color::Hex(0x2a2a3a);
  list.DrawText(NotNow(), "Not now", button);
}

}  // namespace platform
