// ToastPresenter: timed notification banners, their texts held to the banner's size.
// Depends on platform/core (Format) and platform/media (DrawList). Main thread.
#include "platform/backend/ToastPresenter.h"

#include <algorithm>

#include "platform/core/Format.h"

namespace platform {

void ToastPresenter::ShowToast(const ScheduledNotification& notification) {
  // The texts come from the schedule's file, which anyone may edit: a banner
  // of two lines gets at most that much, or laying out the text could hold a
  // frame for minutes.
  ScheduledNotification shown = notification;
  shown.notification.title = Format::Shortened(shown.notification.title, kTitleCharacters);
  shown.notification.text = Format::Shortened(shown.notification.text, kTextCharacters);
  queue_.push_back(std::move(shown));
}

void ToastPresenter::ShowNotice(const std::string& title, const std::string& text) {
  ScheduledNotification notice;
  notice.id = -1;  // no notification has a negative id
  notice.notification.title = title;
  notice.notification.text = text;
  notice.shown = true;
  queue_.push_back(std::move(notice));
}

void ToastPresenter::Advance(double seconds) {
  if (seconds <= 0) return;
  elapsed_ += seconds;
  while (!queue_.empty() && elapsed_ >= kSeconds - 1e-9) {
    queue_.pop_front();
    elapsed_ = queue_.empty() ? 0 : elapsed_ - kSeconds;
  }
}

void ToastPresenter::Paint(DrawList& list) const {
  if (!showing()) return;
  const Notification& n = current().notification;
  // Fades out over its last quarter second.
  float alpha = static_cast<float>(std::clamp((kSeconds - elapsed_) / 0.25, 0.0, 1.0));
  const UiRect r = kPortraitRect;  // its parts are laid out from its portrait place, then placed with it
  list.FillRect(Place(r), Color(0.12f, 0.12f, 0.18f, 0.94f * alpha));
  list.FillRect(Place({r.x, r.y, 16, r.height}), Color(1.0f, 0.82f, 0.25f, alpha));
  TextStyle title;
  title.fontSize = frame_.Size(50);
  title.bold = true;
  title.color = Color(1, 1, 1, alpha);
  title.alignment = TextAlignment::MiddleLeft;
  list.DrawText(Place({r.x + 50, r.y + 110, r.width - 80, 90}), n.title, title);
  TextStyle text = title;
  text.fontSize = frame_.Size(40);
  text.bold = false;
  text.wrap = true;
  text.color = Color(0.85f, 0.85f, 0.9f, alpha);
  list.DrawText(Place({r.x + 50, r.y + 15, r.width - 80, 95}), n.text, text);
}

}  // namespace platform
