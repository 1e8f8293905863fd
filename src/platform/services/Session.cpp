// Session: holds, installs and removes a run's state around one World (see
// the header for the order). Depends on core, store and the notification
// service. Main thread only.
#include "platform/services/Session.h"

#include <exception>
#include <utility>

#include "platform/core/Format.h"
#include "platform/core/Random.h"
#include "platform/services/Notifications.h"
#include "platform/services/WaitingSaves.h"
#include "platform/store/PreferencesStore.h"

namespace platform {

Session::Session(const SessionOptions& options) : options_(options), savedSeparator_(Format::GroupSeparator()) {
  try {
    // The World first: it resets the frame clock, which a fake wall clock follows.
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
  while (!atEnd_.empty()) {
    auto fn = std::move(atEnd_.back());
    atEnd_.pop_back();
    fn();
  }
  world_.reset();
}

void Session::TearDown() {
  EndWorld();
  if (store_) store_->FinishSaving(options_.saveWaitAtEnd);
  if (store_) Prefs::Uninstall();
  store_.reset();
  WallClock::ClearFake();
  if (options_.groupSeparator) Format::GroupSeparator(savedSeparator_);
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
