// WebPage: the browser build's page services (see WebPage.h). The JavaScript
// side keeps its state on Module (blSaves); the game asks it how things stand
// once per frame, so the browser's events never call into the game.
#include "platform/backend/WebPage.h"

#include <emscripten.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

namespace platform {
namespace {

// clang-format off
EM_JS(int, bl_open_url, (const char* url), {
  try {
    return window.open(UTF8ToString(url), "_blank", "noopener") ? 1 : 0;
  } catch (e) {
    return 0;
  }
});

EM_JS(void, bl_vibrate, (int ms), {
  try {
    // Before the player's first touch the browser refuses (and says so on the console).
    const active = !navigator.userActivation || navigator.userActivation.hasBeenActive;
    if (navigator.vibrate && active) navigator.vibrate(ms);
  } catch (e) {
  }
});

EM_JS(void, bl_notify, (const char* title, const char* text), {
  try {
    if (typeof Notification === "undefined" || Notification.permission !== "granted") return;
    new Notification(UTF8ToString(title), {body: UTF8ToString(text), icon: "icons/blingroad-256.png"});
  } catch (e) {
  }
});

/// Asks for the permission to show notifications, where the browser has them and has not been told yet.
EM_JS(void, bl_ask_notifications, (), {
  try {
    if (typeof Notification === "undefined" || Notification.permission !== "default") return;
    const asked = Notification.requestPermission();
    if (asked && asked.catch) asked.catch(function() {});
  } catch (e) {
  }
});

EM_JS(void, bl_console, (int level, const char* text), {
  const line = UTF8ToString(text);
  if (level == 2) console.error(line);
  else if (level == 1) console.warn(line);
  else console.log(line);
});

EM_JS(char*, bl_query, (), {
  const text = location.search.startsWith("?") ? location.search.substring(1) : location.search;
  const size = lengthBytesUTF8(text) + 1;
  const out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});

EM_JS(int, bl_hidden, (), { return document.visibilityState === "hidden" ? 1 : 0; });

/// Mounts the folder on IDBFS and reads it back; flushes on pagehide and when the tab is hidden.
EM_JS(void, bl_saves_begin, (const char* path), {
  const folder = UTF8ToString(path);
  const saves = Module.blSaves = {ready: false, refused: "", flushing: false, again: false, failed: ""};
  try {
    FS.mkdirTree(folder);
    FS.mount(IDBFS, {}, folder);
  } catch (e) {
    saves.refused = "cannot mount the saves: " + e;
    saves.ready = true;
    return;
  }
  saves.flush = function() {
    if (saves.refused) return;
    if (saves.flushing) { saves.again = true; return; }
    saves.flushing = true;
    FS.syncfs(false, function(err) {
      saves.flushing = false;
      if (err && !saves.failed) saves.failed = String(err && err.message ? err.message : err);
      if (saves.again) { saves.again = false; saves.flush(); }
    });
  };
  const flushNow = function() { if (saves.ready) saves.flush(); };
  addEventListener("pagehide", flushNow);
  document.addEventListener("visibilitychange", function() {
    if (document.visibilityState === "hidden") flushNow();
  });
  if (typeof indexedDB === "undefined" || !indexedDB) {
    saves.refused = "this browser has no IndexedDB";
    saves.ready = true;
    return;
  }
  FS.syncfs(true, function(err) {
    if (err) saves.refused = String(err && err.message ? err.message : err);
    saves.ready = true;
  });
});

EM_JS(int, bl_saves_ready, (), { return Module.blSaves && Module.blSaves.ready ? 1 : 0; });

/// "" while storage works; otherwise why not (malloc'd).
EM_JS(char*, bl_saves_trouble, (), {
  const saves = Module.blSaves;
  const text = !saves ? "" : saves.refused ? saves.refused : saves.failed;
  const size = lengthBytesUTF8(text) + 1;
  const out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});

EM_JS(void, bl_saves_flush, (), { if (Module.blSaves && Module.blSaves.flush) Module.blSaves.flush(); });
// clang-format on

std::string TakeString(char* raw) {
  std::string text = raw ? raw : "";
  std::free(raw);
  return text;
}

// Changes seen within this long are flushed together, seconds.
constexpr double kFlushDelay = 0.5;

}  // namespace

bool WebUrlOpener::Open(const std::string& url) { return bl_open_url(url.c_str()) != 0; }

void WebVibration::Pulse() { bl_vibrate(40); }

void WebNotifications::ShowToast(const ScheduledNotification& notification) {
  toasts_.ShowToast(notification);
  bl_notify(notification.notification.title.c_str(), notification.notification.text.c_str());
}

void WebNotifications::Watch(bool remindersOn) {
  // Asked as they turn on, in the frame of the player's tap (the browser wants a gesture close by);
  // never at the start, whatever the saved setting says.
  if (wasOn_ && !*wasOn_ && remindersOn) bl_ask_notifications();
  wasOn_ = remindersOn;
}

void WebSaves::BeginLoading(const std::string& folder) {
  folder_ = folder;
  bl_saves_begin(folder.c_str());
}

bool WebSaves::Ready() {
  if (!bl_saves_ready()) return false;
  lastSeen_ = Scan();
  const std::string trouble = TakeString(bl_saves_trouble());
  if (!trouble.empty() && !reported_) {
    reported_ = true;
    Log::Warning("saves: this browser keeps no saves (" + trouble +
                 "); play goes on, and what is won stays only until the page closes");
  }
  return true;
}

std::map<std::string, std::pair<int64_t, int64_t>> WebSaves::Scan() const {
  std::map<std::string, std::pair<int64_t, int64_t>> files;
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(folder_, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec)) {
    struct stat st {};
    if (::stat(it->path().c_str(), &st) != 0) continue;
    files[it->path().filename().string()] = {static_cast<int64_t>(st.st_size),
                                             static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
  }
  return files;
}

void WebSaves::Watch(double nowSeconds) {
  auto now = Scan();
  if (now != lastSeen_) {
    lastSeen_ = std::move(now);
    if (changedAt_ < 0) changedAt_ = nowSeconds;
  }
  if (changedAt_ >= 0 && nowSeconds - changedAt_ >= kFlushDelay) {
    changedAt_ = -1;
    bl_saves_flush();
  }
  if (!reported_) {
    const std::string trouble = TakeString(bl_saves_trouble());
    if (!trouble.empty()) {
      reported_ = true;
      Log::Warning("saves: the browser refused to keep them (" + trouble +
                   "); play goes on, and what is won stays only until the page closes");
    }
  }
}

void WebSaves::FlushNow() {
  changedAt_ = -1;
  bl_saves_flush();
}

void WriteToConsole(LogLevel level, const std::string& text) {
  const std::string line = std::string(LogLevelName(level)) + "\t" + text;
  bl_console(level == LogLevel::Error ? 2 : level == LogLevel::Warning ? 1 : 0, line.c_str());
}

void WriteLineToConsole(const std::string& line) { bl_console(0, line.c_str()); }

std::string PageQuery() { return TakeString(bl_query()); }

bool PageHidden() { return bl_hidden() != 0; }

}  // namespace platform
