// TestWorld: a headless engine for tests, on a Session of its own: 1/60 s
// frames, a fake wall clock, a temporary data dir with its own preferences
// store and notification schedule, empty sandbox ad networks and a log
// capture. The run's state (GameManager's, the addresses) belongs to the
// World and the Session, so each test starts from the game's own start.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/WallClock.h"
#include "platform/core/World.h"
#include "platform/services/Session.h"
#include "platform/store/PreferencesStore.h"

namespace testing_support {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

class TestWorld {
 public:
  static constexpr double kFrame = 1.0 / 60.0;
  /// The fake wall clock starts here unless a test sets another.
  static platform::LocalDateTime DefaultClock() { return {2026, 12, 22, 12, 0, 0}; }

  TestWorld();
  ~TestWorld();

  platform::World& world() { return session_->world(); }
  platform::Session& session() { return *session_; }
  platform::LogCapture& log() { return log_; }
  const std::string& dataDir() const { return dataDir_; }

  /// Runs n frames of 1/60 s.
  void StepFrames(int n);
  /// Runs frames of 1/60 s until `seconds` more game time has passed.
  void StepSeconds(double seconds);
  /// The primary pointer, for the next frame: down at x (0 left edge .. 1
  /// right edge of the screen), moved while held, and up.
  void Hold(float x);
  void Move(float x);
  void Release();
  /// Presses and releases the primary pointer at (x, y), fractions of the
  /// screen from its bottom-left corner, one frame each.
  void Tap(float x, float y);
  /// Loads a registered scene now.
  void LoadScene(const std::string& name);
  /// Plays an automation script (docs/automation.md) from now on, with every
  /// command the game offers; its times count from the world's start.
  void RunScript(const std::string& text);
  /// Closes and reopens the preferences store on the same file.
  void ReopenStore();

 private:
  TempDir dir_;
  std::string dataDir_;
  platform::LogCapture log_;
  std::unique_ptr<platform::Session> session_;
  bool held_ = false;  // the pointer as fed, ahead of the next frame's latch
};

}  // namespace testing_support
