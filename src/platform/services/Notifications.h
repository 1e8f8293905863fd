// NotificationService: local notifications as a phone's notification service
// keeps them — channels, notifications posted under explicit ids (the same id
// replaces), withdrawal by id, all, or all shown, and the notification whose
// tap opened the app.
//
// The schedule lives in SQLite (`notifications.sqlite` in the data dir) and
// survives restarts. A notification whose fire time (local wall-clock time)
// has come becomes shown: during a run it is handed to the presenter (the
// window draws a toast); those that came due while the game was closed are
// marked shown when the schedule opens, as a phone's tray would hold them.
// The file is opened and checked as the preferences store's is (see
// platform/store/StoreFile.h): a damaged file is moved aside
// (`.corrupt-<time>`) and a fresh schedule starts with every notification
// that could still be read; a read-only or locked file is left as it is and
// the schedule lives in memory this run. Each case is one error line.
// Dependencies: SQLite, platform/store (StoreFile), platform/core (WallClock).
// Threading: main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/WallClock.h"
#include "platform/core/World.h"

struct sqlite3;

namespace platform {

enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  NotificationImportance importance = NotificationImportance::Default;
  bool canBypassDnd = false;
  bool canShowBadge = true;
  bool enableLights = false;
  bool enableVibration = false;
  int lockScreenVisibility = 1;  // public
};

/// What a caller posts.
struct Notification {
  std::string title;
  std::string text;
  LocalDateTime fireTime;  // local date and time
  int number = 0;          // badge count
  std::string intentData;  // handed back when a tap opens the game
};

/// A posted notification as the schedule holds it.
struct ScheduledNotification {
  int id = 0;
  std::string channelId;
  Notification notification;
  bool shown = false;
};

/// Draws a toast for a notification that came due while the game runs.
class NotificationPresenter {
 public:
  virtual ~NotificationPresenter() = default;
  virtual void ShowToast(const ScheduledNotification& notification) = 0;
};

class NotificationService : public Subsystem {
 public:
  static constexpr FrameSlot kFrameSlot = FrameSlot::Notifications;
  /// An in-memory schedule until Open is called.
  NotificationService();
  ~NotificationService() override;

  /// Opens (or creates) the schedule at `path`; the previous one is closed.
  /// False (with an error line) when the file cannot be used: the schedule
  /// then lives in memory (with what could be read from the file).
  bool Open(const std::string& path);
  /// The file behind the schedule ("" in memory).
  const std::string& path() const { return path_; }
  /// True when a file was asked for but this run's changes live in memory
  /// only (read-only, locked or unusable file); they are lost at exit.
  bool sessionOnly() const { return sessionOnly_; }

  /// Registers or updates a channel (same id: one channel).
  void RegisterChannel(const NotificationChannel& channel);
  const NotificationChannel* FindChannel(const std::string& id) const;

  /// Posts `notification` on `channelId` under `id`, replacing any notification
  /// with that id, scheduled or shown. An unknown channel is refused with a
  /// warning line.
  bool Post(const Notification& notification, const std::string& channelId, int id);
  /// Withdraws the notification `id`, scheduled or shown.
  void Cancel(int id);
  /// Withdraws every notification.
  void CancelAll();
  /// Withdraws the notifications on display; scheduled ones stay.
  void CancelAllDisplayed();

  /// The schedule, ordered by id.
  std::vector<ScheduledNotification> List() const;
  std::optional<ScheduledNotification> Find(int id) const;

  /// Starts the run as if notification `id` had been tapped: it becomes the
  /// opening notification and leaves the tray. False with a warning line when
  /// there is no such notification or it has not fired yet (its saved fire
  /// time is ahead of the wall clock); the game then starts as from the
  /// launcher, and a notification not yet fired stays scheduled.
  bool OpenFromNotification(int id);
  /// The notification whose tap opened the game, for the whole run.
  const std::optional<ScheduledNotification>& lastOpened() const { return opened_; }

  void presenter(NotificationPresenter* presenter) { presenter_ = presenter; }

  /// Marks due notifications shown and toasts them. Called every frame.
  void Update();
  void BeforeRoutines() override { Update(); }

 private:
  void Load();
  void Exec(const char* sql);
  void Write(const ScheduledNotification& n);
  void Erase(int id);
  void RecomputeNextDue();
  void MarkDueShown(bool toast);

  sqlite3* db_ = nullptr;
  std::string path_;
  std::vector<NotificationChannel> channels_;
  std::vector<ScheduledNotification> items_;  // ordered by id
  std::optional<ScheduledNotification> opened_;
  NotificationPresenter* presenter_ = nullptr;
  bool sessionOnly_ = false;
  int64_t nextDue_ = INT64_MAX;  // epoch seconds of the earliest unshown fire time
};

/// The schedule of a data dir as text, one line per notification:
/// `ID<TAB>YYYY-MM-DD HH:MM:SS<TAB>title<TAB>text<TAB>data<TAB>scheduled|shown`
/// (line breaks inside texts written as \n). Empty for an empty schedule.
std::string FormatSchedule(const std::vector<ScheduledNotification>& list);

}  // namespace platform
