// NotificationService: the SQLite schedule (open, check, move aside), posting,
// withdrawal, firing by wall-clock time and the opening notification.
// Depends on SQLite and platform/core. Main thread.
#include "platform/services/Notifications.h"

#include <sqlite3.h>

#include <algorithm>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/store/StoreFile.h"

namespace platform {
namespace {

// Runs on new and existing files alike, since IF NOT EXISTS leaves a table that is already there
// untouched. Flags are stored as 0 or 1 and fire_time as text, which Load parses back. The primary
// keys are what make INSERT OR REPLACE overwrite a row with the same id instead of adding a second
// one.
const char* kSchema =
    "CREATE TABLE IF NOT EXISTS channels(id TEXT PRIMARY KEY, name TEXT NOT NULL, description TEXT NOT NULL,"
    " importance INTEGER NOT NULL, bypass_dnd INTEGER NOT NULL, show_badge INTEGER NOT NULL,"
    " lights INTEGER NOT NULL, vibration INTEGER NOT NULL, lock_screen INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS notifications(id INTEGER PRIMARY KEY, channel TEXT NOT NULL, title TEXT NOT NULL,"
    " text TEXT NOT NULL, fire_time TEXT NOT NULL, number INTEGER NOT NULL, data TEXT NOT NULL,"
    " shown INTEGER NOT NULL);";

/// A prepared statement, finalized when it goes out of scope.
struct Statement {
  sqlite3_stmt* s = nullptr;
  Statement(sqlite3* db, const char* sql) {
    // A failed prepare leaves `s` null, and callers test it before binding or stepping. Finalizing
    // null is a no-op, so the destructor needs no check.
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) s = nullptr;
  }
  ~Statement() { sqlite3_finalize(s); }
  Statement& Bind(int i, const std::string& v) {
    // SQLITE_TRANSIENT makes SQLite take its own copy, so a temporary such as the result of
    // `fireTime.ToString()` may be bound. Bind indexes start at 1, while the column indexes read
    // by Text start at 0.
    sqlite3_bind_text(s, i, v.c_str(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Statement& Bind(int i, int v) {
    sqlite3_bind_int(s, i, v);
    return *this;
  }
  std::string Text(int col) const {
    // The text is fetched before its byte count, so the count describes the UTF-8 form just
    // returned. Using the count keeps embedded zero bytes, and a NULL column reads as an empty
    // string.
    auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, col));
    return t ? std::string(t, static_cast<size_t>(sqlite3_column_bytes(s, col))) : std::string();
  }
};

}  // namespace

NotificationService::NotificationService() { Open(""); }

// Only the database handle is released here; `presenter_` is a borrowed pointer that its owner
// must keep alive while it is set.
NotificationService::~NotificationService() {
  if (db_) sqlite3_close(db_);
}

bool NotificationService::Open(const std::string& path) {
  // Every Statement lives inside one method call, so none is still open on the old handle when it
  // is closed here.
  if (db_) sqlite3_close(db_);
  path_.clear();
  channels_.clear();
  items_.clear();
  static const StoreFileSetup setup{"notifications", "the schedule", kSchema};
  StoreFile file = OpenStoreFile(path, setup);
  db_ = file.db;
  sessionOnly_ = file.sessionOnly;
  if (file.onFile) path_ = path;
  // Load appends to the lists cleared above and sets `nextDue_`, which MarkDueShown tests first,
  // so it has to run before that call.
  Load();
  MarkDueShown(false);  // came due while the game was closed: already in the tray
  // An empty path asks for a memory schedule and so counts as success; a named path succeeds only
  // when the file itself is in use.
  return file.onFile || path.empty();
}

// Runs SQL that takes no parameters and returns no rows. A failure is logged but not reported to
// the caller, and the message SQLite allocated has to go back through sqlite3_free.
void NotificationService::Exec(const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    Log::Error(std::string("notifications: ") + (message ? message : "statement failed"));
    sqlite3_free(message);
  }
}

void NotificationService::Load() {
  Statement c(db_,
              "SELECT id, name, description, importance, bypass_dnd, show_badge, lights, vibration, lock_screen "
              "FROM channels ORDER BY id");
  while (c.s && sqlite3_step(c.s) == SQLITE_ROW) {
    NotificationChannel ch;
    ch.id = c.Text(0);
    ch.name = c.Text(1);
    ch.description = c.Text(2);
    ch.importance = static_cast<NotificationImportance>(sqlite3_column_int(c.s, 3));
    ch.canBypassDnd = sqlite3_column_int(c.s, 4) != 0;
    ch.canShowBadge = sqlite3_column_int(c.s, 5) != 0;
    ch.enableLights = sqlite3_column_int(c.s, 6) != 0;
    ch.enableVibration = sqlite3_column_int(c.s, 7) != 0;
    ch.lockScreenVisibility = sqlite3_column_int(c.s, 8);
    channels_.push_back(ch);
  }
  // Sorting by id here gives `items_` the order that the binary search in Post relies on.
  Statement n(db_, "SELECT id, channel, title, text, fire_time, number, data, shown FROM notifications ORDER BY id");
  while (n.s && sqlite3_step(n.s) == SQLITE_ROW) {
    ScheduledNotification item;
    item.id = sqlite3_column_int(n.s, 0);
    item.channelId = n.Text(1);
    item.notification.title = n.Text(2);
    item.notification.text = n.Text(3);
    auto when = LocalDateTime::Parse(n.Text(4));
    if (!when) {
      Log::Warning("notifications: notification " + std::to_string(item.id) + " has a bad fire time '" + n.Text(4) +
                   "'; it is kept and treated as due");
    }
    // With unreadable text the item gets a default time but keeps its id, so it can still be
    // found, replaced or cancelled.
    item.notification.fireTime = when.value_or(LocalDateTime{});
    item.notification.number = sqlite3_column_int(n.s, 5);
    item.notification.intentData = n.Text(6);
    item.shown = sqlite3_column_int(n.s, 7) != 0;
    items_.push_back(item);
  }
  RecomputeNextDue();
}

// Saves one row and leaves `items_` alone; Post and MarkDueShown update the list themselves.
void NotificationService::Write(const ScheduledNotification& item) {
  Statement s(db_,
              "INSERT OR REPLACE INTO notifications(id, channel, title, text, fire_time, number, data, shown) "
              "VALUES(?,?,?,?,?,?,?,?)");
  if (!s.s) return Log::Error(std::string("notifications: ") + sqlite3_errmsg(db_));
  s.Bind(1, item.id).Bind(2, item.channelId).Bind(3, item.notification.title).Bind(4, item.notification.text);
  s.Bind(5, item.notification.fireTime.ToString()).Bind(6, item.notification.number);
  s.Bind(7, item.notification.intentData).Bind(8, item.shown ? 1 : 0);
  if (sqlite3_step(s.s) != SQLITE_DONE)
    Log::Error("notifications: cannot save notification " + std::to_string(item.id) + ": " + sqlite3_errmsg(db_));
}

// Removes the row and the list entry together. An unknown id matches nothing in either place and
// is not an error.
void NotificationService::Erase(int id) {
  Statement s(db_, "DELETE FROM notifications WHERE id = ?");
  if (!s.s) return;
  s.Bind(1, id);
  if (sqlite3_step(s.s) != SQLITE_DONE)
    Log::Error("notifications: cannot withdraw notification " + std::to_string(id) + ": " + sqlite3_errmsg(db_));
  std::erase_if(items_, [id](const ScheduledNotification& n) { return n.id == id; });
  RecomputeNextDue();
}

void NotificationService::RegisterChannel(const NotificationChannel& channel) {
  Statement s(db_,
              "INSERT OR REPLACE INTO channels(id, name, description, importance, bypass_dnd, show_badge, lights,"
              " vibration, lock_screen) VALUES(?,?,?,?,?,?,?,?,?)");
  if (s.s) {
    s.Bind(1, channel.id).Bind(2, channel.name).Bind(3, channel.description);
    s.Bind(4, static_cast<int>(channel.importance)).Bind(5, channel.canBypassDnd ? 1 : 0);
    s.Bind(6, channel.canShowBadge ? 1 : 0).Bind(7, channel.enableLights ? 1 : 0);
    s.Bind(8, channel.enableVibration ? 1 : 0).Bind(9, channel.lockScreenVisibility);
    if (sqlite3_step(s.s) != SQLITE_DONE) Log::Error(std::string("notifications: ") + sqlite3_errmsg(db_));
  }
  // A new channel goes at the end, so `channels_` is not kept sorted; FindChannel scans it from
  // the start and needs no order.
  auto it = std::find_if(channels_.begin(), channels_.end(), [&](auto& c) { return c.id == channel.id; });
  if (it != channels_.end())
    *it = channel;
  else
    channels_.push_back(channel);
}

// The pointer refers into `channels_`, so a later RegisterChannel or Open can invalidate it. Use
// it at once or copy the channel.
const NotificationChannel* NotificationService::FindChannel(const std::string& id) const {
  for (auto& c : channels_)
    if (c.id == id) return &c;
  return nullptr;
}

bool NotificationService::Post(const Notification& notification, const std::string& channelId, int id) {
  if (!FindChannel(channelId)) {
    Log::Warning("notifications: no channel '" + channelId + "'; notification " + std::to_string(id) +
                 " was not posted");
    return false;
  }
  // A replacement starts as not shown, even if the old notification had been. Posting again with a
  // fire time already past therefore makes it due at the next Update.
  ScheduledNotification item{id, channelId, notification, false};
  Write(item);
  // Finds the first id not below the new one. With ids 3, 7 and 9, posting 7 overwrites that
  // entry, posting 8 inserts before 9, and posting 12 appends.
  auto it = std::lower_bound(items_.begin(), items_.end(), id, [](auto& n, int v) { return n.id < v; });
  if (it != items_.end() && it->id == id)
    *it = item;
  else
    items_.insert(it, item);
  // Recomputed from the whole list because a replacement may have moved the earliest fire time
  // later as well as earlier.
  RecomputeNextDue();
  return true;
}

void NotificationService::Cancel(int id) { Erase(id); }

void NotificationService::CancelAll() {
  Exec("DELETE FROM notifications");
  items_.clear();
  RecomputeNextDue();
}

// The table and the list can be filtered by the same flag because MarkDueShown sets it in both.
void NotificationService::CancelAllDisplayed() {
  Exec("DELETE FROM notifications WHERE shown != 0");
  std::erase_if(items_, [](const ScheduledNotification& n) { return n.shown; });
  RecomputeNextDue();
}

std::vector<ScheduledNotification> NotificationService::List() const { return items_; }

std::optional<ScheduledNotification> NotificationService::Find(int id) const {
  for (auto& n : items_)
    if (n.id == id) return n;
  return std::nullopt;
}

bool NotificationService::OpenFromNotification(int id) {
  auto found = Find(id);
  if (!found) {
    Log::Warning("notifications: there is no notification " + std::to_string(id) +
                 "; starting as if opened from the launcher");
    return false;
  }
  // Only a notification that has fired can have been tapped: one still
  // scheduled (its fire time, as the run that posted it saved it, is ahead of
  // the wall clock) opens nothing, and stays scheduled.
  if (found->notification.fireTime.ToEpochSeconds() > WallClock::Now().ToEpochSeconds()) {
    Log::Warning("notifications: notification " + std::to_string(id) + " has not fired yet (it fires at " +
                 found->notification.fireTime.ToString() + "); starting as if opened from the launcher");
    return false;
  }
  // Find returned a copy, so the opening notification outlives the Erase that follows.
  opened_ = found;
  Erase(id);  // a tapped notification leaves the tray
  return true;
}

void NotificationService::RecomputeNextDue() {
  // The maximum stands for nothing pending, which keeps MarkDueShown returning early until
  // something is posted.
  nextDue_ = INT64_MAX;
  for (auto& n : items_)
    if (!n.shown) nextDue_ = std::min(nextDue_, n.notification.fireTime.ToEpochSeconds());
}

// Usually ends at the `nextDue_` test, so the per-frame call does not walk the list. With now at
// 1000 and unshown items at 900, 1000 and 1200, the first two become shown and `nextDue_` moves to
// 1200. The flag is saved at once, so a restart does not toast them again.
void NotificationService::MarkDueShown(bool toast) {
  const int64_t now = WallClock::Now().ToEpochSeconds();
  if (now < nextDue_) return;
  // Holds copies so that toasts are drawn after the list and `nextDue_` are settled; a presenter
  // that posts or cancels then cannot disturb the loop over `items_`.
  std::vector<ScheduledNotification> due;
  for (auto& n : items_)
    if (!n.shown && n.notification.fireTime.ToEpochSeconds() <= now) {
      n.shown = true;
      Write(n);
      due.push_back(n);
    }
  RecomputeNextDue();
  // Without a presenter, due items are still marked shown and get no toast later.
  if (toast && presenter_)
    for (auto& n : due) presenter_->ShowToast(n);
}

void NotificationService::Update() { MarkDueShown(true); }

// The channel id and badge number are left out. The three free texts go through OneLine because a
// raw line break would split a record in two.
std::string FormatSchedule(const std::vector<ScheduledNotification>& list) {
  std::string out;
  for (auto& n : list) {
    out += std::to_string(n.id) + "\t" + n.notification.fireTime.ToString() + "\t" +
           Format::OneLine(n.notification.title) + "\t" + Format::OneLine(n.notification.text) + "\t" +
           Format::OneLine(n.notification.intentData) + "\t" + (n.shown ? "shown" : "scheduled") + "\n";
  }
  return out;
}

}  // namespace platform
