// Session: the one owner of a run's state, for the app's run and for each
// test. It holds what a run changes and installs it where the engine's static
// facades find it: its log sinks (Log), the wall clock's fake start and jumps
// (WallClock), the World (whose input service holds the input: Input), the
// preferences store (Prefs) and, in the World, the notification schedule; it
// seeds the random generator and sets the group separator when asked. Its
// destructor removes all of it in reverse order (the World and its services
// first, so that their last hooks still reach the store and the log), and
// with it what was handed over with AddLogSink and AtEnd; nothing of one
// Session is left for the next. Several Sessions may live in one process
// (two games played side by side in a test): each installs its World, store
// and wall clock around each of its frames (Frame) and for any look between
// frames (Enter), and the latest made is installed otherwise. Log lines go to
// the sinks of every living Session. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/WallClock.h"
#include "platform/core/World.h"
#include "platform/store/PreferencesStore.h"

namespace platform {

struct SessionOptions {
  /// Folder of the preferences store ("prefs.sqlite") and the notification
  /// schedule ("notifications.sqlite"); it must exist.
  std::string dataDir;
  /// Seeds the random generator; none leaves it as it is.
  std::optional<uint64_t> seed;
  /// A fake wall clock from this moment, moving with game time.
  std::optional<LocalDateTime> clock;
  /// The digit group separator; none keeps the locale's.
  std::optional<std::string> groupSeparator;
  /// As the session ends, how long saves that wait for another program's
  /// lock on the store may still wait before the keys not written are named.
  /// Seconds.
  double saveWaitAtEnd = 10;
};

class Session {
 public:
  explicit Session(const SessionOptions& options);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  World& world() { return *world_; }
  const std::string& dataDir() const { return options_.dataDir; }

  /// The Session whose state is installed (asserted to exist).
  static Session& Current();
  static bool Exists();

  /// Installs this Session's state for the scope's life, then puts back the
  /// Session that was installed before (or the latest still living).
  class Scope {
   public:
    explicit Scope(Session& session);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    Session* previous_;
  };
  [[nodiscard]] Scope Enter() { return Scope(*this); }
  /// One frame of this Session's World of `deltaSeconds`, with its state installed.
  void Frame(double deltaSeconds);

  /// What the game keeps for the run beside the World, made on first use and
  /// gone with the Session (content's network addresses, which are set
  /// before the first scene and read as scenes build).
  template <class T>
  T& Keep() {
    auto& slot = kept_[std::type_index(typeid(T))];
    if (!slot) slot = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
    return *static_cast<T*>(slot.get());
  }

  /// Closes the preferences store and opens it again on the same file.
  void ReopenStore();
  /// Closes the preferences store and uses `store` for the rest of the
  /// session (a test's store on another file).
  void ReplaceStore(std::unique_ptr<PreferencesStore> store);
  /// A log sink for the rest of the session.
  void AddLogSink(Log::Sink sink);
  /// Runs `fn` as the session ends, before the World goes; the latest first.
  void AtEnd(std::function<void()> fn);
  /// Ends the World now, as the end of the session would (the AtEnd functions
  /// first): its objects go and do what they do on the way out - a result
  /// panel pays a reward still owed - while the store stays open, so that the
  /// caller can read what the run saved. world() is gone after it.
  void EndWorld();

 private:
  void OpenStore();
  void TearDown();
  /// Puts this Session's World, store and wall clock where the facades find them.
  void Install();

  // In the order they are made; they end in reverse.
  LogSinks logs_;
  WallClockControl clock_;
  SessionOptions options_;
  std::string savedSeparator_;
  std::vector<std::function<void()>> atEnd_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> kept_;
  std::unique_ptr<PreferencesStore> store_;
  std::unique_ptr<World> world_;
};

}  // namespace platform
