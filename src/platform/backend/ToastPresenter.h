// ToastPresenter: the window's presenter of local notifications that come
// due while the game runs: a banner across the top of the screen for a few
// seconds, one after another. The game keeps running under it.
// Driven by the app's loop with real seconds; tests drive it with fake time.
// Dependencies: platform/services (NotificationPresenter), platform/media
// (DrawList). Threading: main thread.
#pragma once

#include <cstddef>
#include <deque>

#include "platform/media/DrawList.h"
#include "platform/services/Notifications.h"
#include "platform/ui/PanelFrame.h"

namespace platform {

class ToastPresenter : public NotificationPresenter {
 public:
  /// Seconds each toast stays up.
  static constexpr double kSeconds = 4.0;
  /// The most characters a notification's title and text show; longer ones
  /// are cut with "…" (a title is one line, the text two).
  static constexpr size_t kTitleCharacters = 40, kTextCharacters = 120;

  /// Queues the notification's toast.
  void ShowToast(const ScheduledNotification& notification) override;
  /// Queues a toast of the game's own (not a notification), such as the
  /// warning that this session's progress cannot be saved.
  void ShowNotice(const std::string& title, const std::string& text);

  bool showing() const { return !queue_.empty(); }
  /// The toast on screen; valid while showing().
  const ScheduledNotification& current() const { return queue_.front(); }
  /// Real seconds pass; a toast whose time is up gives way to the next.
  void Advance(double seconds);
  void Paint(DrawList& list) const;

  /// Lays the toast out for the window's shape (see PanelFrame).
  void Layout(const PanelFrame& frame) { frame_ = frame; }
  /// Where the toast sits, in canvas units: across the top of a tall window,
  /// at the top centre of a wide one.
  UiRect Rect() const { return Place(kPortraitRect); }

 private:
  static constexpr UiRect kPortraitRect{40, kCanvasHeight - 250, kCanvasWidth - 80, 210};
  UiRect Place(UiRect portrait) const { return frame_.Place(portrait, {0.5f, 1}); }
  PanelFrame frame_;
  std::deque<ScheduledNotification> queue_;
  double elapsed_ = 0;
};

}  // namespace platform
