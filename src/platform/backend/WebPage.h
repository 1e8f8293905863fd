// WebPage: what the page gives the game in place of the desktop's services:
// the saves' folder on IndexedDB (emscripten's IDBFS), the URL opener
// (window.open), one vibration (navigator.vibrate), the console for the log,
// and the tab's visibility. Only the browser build has it (WebPage.cpp).
//
// Saves: the data folder lives in memory and is copied to IndexedDB. It is
// read back before the first frame (BeginLoadingSaves, then SavesReady in
// the frames that follow); afterwards a change to any file of the folder
// (a committed store transaction writes its file) is flushed within about
// half a second, many changes in one flush, and at once when the tab is
// hidden or the page goes away (pagehide, visibilitychange). A browser that
// refuses storage (private mode, a full quota) is said once in the log; play
// goes on and nothing is kept past the page.
// Dependencies: emscripten, platform/services (UrlOpener, VibrationOutput).
// Threading: the page's one thread.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/services/Device.h"
#include "platform/services/Notifications.h"

namespace platform {

/// Opens an address in a new tab of the browser (a popup blocker may refuse it: false then).
class WebUrlOpener : public UrlOpener {
 public:
  bool Open(const std::string& url) override;
};

/// One pulse through navigator.vibrate where the browser has it; nothing elsewhere.
class WebVibration : public VibrationOutput {
 public:
  void Pulse() override;
};

/// Reminders through the browser's notifications (the Notification API), beside the page's own toasts:
/// one that falls due while the page is open is shown by the browser too, once the player allowed it. The
/// permission is asked for only when the player turns reminders on.
class WebNotifications : public NotificationPresenter {
 public:
  explicit WebNotifications(NotificationPresenter& toasts) : toasts_(toasts) {}
  void ShowToast(const ScheduledNotification& notification) override;
  /// Called once per frame with whether reminders are on: asks for the permission as they turn on.
  void Watch(bool remindersOn);

 private:
  NotificationPresenter& toasts_;
  std::optional<bool> wasOn_;
};

/// The saves' folder on IndexedDB.
class WebSaves {
 public:
  /// Mounts `folder` on IndexedDB and starts reading it back.
  void BeginLoading(const std::string& folder);
  /// True once the folder holds what IndexedDB had (or storage was refused:
  /// the game then starts with an empty folder).
  bool Ready();
  /// Called once per frame: notices changed files and flushes them soon.
  void Watch(double nowSeconds);
  /// Flushes now (the run ended).
  void FlushNow();

 private:
  std::map<std::string, std::pair<int64_t, int64_t>> Scan() const;  // file -> (size, mtime)
  std::string folder_;
  std::map<std::string, std::pair<int64_t, int64_t>> lastSeen_;
  double changedAt_ = -1;  // when a change was first seen and not flushed yet
  bool reported_ = false;
};

/// Writes a log line to the browser's console as LEVEL<TAB>text (errors as
/// console.error, warnings as console.warn).
void WriteToConsole(LogLevel level, const std::string& text);
/// Writes one plain line to the console (console.log).
void WriteLineToConsole(const std::string& line);

/// The page's query string, without the '?'.
std::string PageQuery();

/// True while the tab is hidden.
bool PageHidden();

}  // namespace platform
