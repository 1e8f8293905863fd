// Session: holds, installs and removes a run's state around one World (see
// the header for the order). Depends on core, store and the notification
// service. Main thread only.
#include "platform/services/Session.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"
#include "platform/services/Notifications.h"
#include "platform/services/WaitingSaves.h"
#include "platform/store/PreferencesStore.h"

namespace platform {
namespace {
// Which Sessions live (in the order they were made) and which is installed;
// the Sessions own everything else.
Session* installed = nullptr;
std::vector<Session*>& LiveSessions() {
  static std::vector<Session*> sessions;
  return sessions;
}
}  // namespace

Session& Session::Current() {
  BL_ASSERT(installed != nullptr, "no Session is running: a run's state needs one (tests: TestWorld)");
  return *installed;
}

bool Session::Exists() { return installed != nullptr; }

Session::Scope::Scope(Session& session) : previous_(installed) { session.Install(); }

Session::Scope::~Scope() {
  auto& live = LiveSessions();
  if (std::find(live.begin(), live.end(), previous_) != live.end())
    previous_->Install();
  else if (!live.empty())
    live.back()->Install();
}

void Session::Install() {
  installed = this;
  if (world_) World::MakeCurrent(*world_);
  if (store_) Prefs::Install(*store_);
  WallClockControl::MakeCurrent(&clock_);
}

void Session::Frame(double deltaSeconds) {
  Scope stepping(*this);
  world_->Frame(deltaSeconds);
}

Session::Session(const SessionOptions& options) : options_(options), savedSeparator_(Format::GroupSeparator()) {
  LiveSessions().push_back(this);
  installed = this;
  WallClockControl::MakeCurrent(&clock_);
  try {
    // The World first: its frame clock is the one a fake wall clock follows.
    world_ = std::make_unique<World>();
    if (options_.seed) Random::Seed(*options_.seed);
    if (options_.groupSeparator) Format::GroupSeparator(*options_.groupSeparator);
    if (options_.clock) WallClock::SetFake(*options_.clock);
    OpenStore();
    world_->Service<WaitingSaves>();
    world_->Service<NotificationService>().Open(options_.dataDir + "/notifications.sqlite");
  } catch (...) {
    TearDown();
    throw;
  }
}

Session::~Session() { TearDown(); }

void Session::EndWorld() {
  Scope ending(*this);  // what ends on the way out reaches this Session's store
  while (!atEnd_.empty()) {
    auto fn = std::move(atEnd_.back());
    atEnd_.pop_back();
    fn();
  }
  world_.reset();
}

void Session::TearDown() {
  Install();  // what ends on the way out reaches this Session's World and store
  EndWorld();
  if (store_) store_->FinishSaving(options_.saveWaitAtEnd);
  if (store_) Prefs::Uninstall();
  store_.reset();
  WallClock::ClearFake();
  if (options_.groupSeparator) Format::GroupSeparator(savedSeparator_);
  kept_.clear();
  auto& live = LiveSessions();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
  WallClockControl::MakeCurrent(nullptr);
  installed = nullptr;
  if (!live.empty()) live.back()->Install();
  // The log sinks and the clock control go with the members, last.
}

void Session::OpenStore() { ReplaceStore(PreferencesStore::Open(options_.dataDir + "/prefs.sqlite")); }

void Session::ReopenStore() {
  // The file is closed before it is opened again.
  if (store_) Prefs::Uninstall();
  store_.reset();
  OpenStore();
}

void Session::ReplaceStore(std::unique_ptr<PreferencesStore> store) {
  store_ = std::move(store);
  Prefs::Install(*store_);
}

void Session::AddLogSink(Log::Sink sink) { logs_.Add(std::move(sink)); }

void Session::AtEnd(std::function<void()> fn) { atEnd_.push_back(std::move(fn)); }

}  // namespace platform
