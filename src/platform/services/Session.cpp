// Session: installs and removes a run's state around one World (see the
// header for the order). Depends on core, input, store and the notification
// service. Main thread only.
#include "platform/services/Session.h"

#include <exception>
#include <utility>

#include "platform/core/Format.h"
#include "platform/core/Random.h"
#include "platform/input/InputBackend.h"
#include "platform/services/Notifications.h"
#include "platform/store/PreferencesStore.h"

namespace platform {

Session::Session(const SessionOptions& options) : options_(options), savedSeparator_(Format::GroupSeparator()) {
  try {
    // The World first: it resets the frame clock, which a fake wall clock follows.
    world_ = std::make_unique<World>();
    InputFeed::Reset();
    if (options_.seed) Random::Seed(*options_.seed);
    if (options_.groupSeparator) Format::GroupSeparator(*options_.groupSeparator);
    if (options_.clock) WallClock::SetFake(*options_.clock);
    OpenStore();
    world_->Service<NotificationService>().Open(options_.dataDir + "/notifications.sqlite");
  } catch (...) {
    TearDown();
    throw;
  }
}

Session::~Session() { TearDown(); }

void Session::TearDown() {
  while (!atEnd_.empty()) {
    auto fn = std::move(atEnd_.back());
    atEnd_.pop_back();
    fn();
  }
  world_.reset();
  if (storeInstalled_) Prefs::Uninstall();
  storeInstalled_ = false;
  WallClock::ClearFake();
  if (options_.groupSeparator) Format::GroupSeparator(savedSeparator_);
  for (int id : sinks_) Log::RemoveSink(id);
  sinks_.clear();
  InputFeed::Reset();
}

void Session::OpenStore() {
  Prefs::Install(PreferencesStore::Open(options_.dataDir + "/prefs.sqlite"));
  storeInstalled_ = true;
}

void Session::ReopenStore() {
  if (storeInstalled_) Prefs::Uninstall();
  storeInstalled_ = false;
  OpenStore();
}

void Session::AddLogSink(Log::Sink sink) { sinks_.push_back(Log::AddSink(std::move(sink))); }

void Session::AtEnd(std::function<void()> fn) { atEnd_.push_back(std::move(fn)); }

}  // namespace platform
