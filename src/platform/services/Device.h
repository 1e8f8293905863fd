// Device: the phone-like services the game reaches statically — one device
// vibration, opening a web address, and the app's display name and version.
//
// Vibration goes to a VibrationOutput (the window's backend makes it a
// gamepad rumble where a controller is connected; headless there is none).
// Every vibration is counted, so tests can check the pattern, and a failure
// can be injected to exercise the game's catch site.
// The URL opener accepts http and https addresses only and starts the
// desktop's opener (`xdg-open URL`) through a UrlLauncher without a shell:
// the URL is one argument that is never interpreted.
// Dependencies: platform/core; posix_spawn on Unix. Threading: main thread.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/World.h"

namespace platform {

/// Where a vibration is felt. Implemented by the backend.
class VibrationOutput {
 public:
  virtual ~VibrationOutput() = default;
  /// One pulse of the platform's default length.
  virtual void Pulse() = 0;
};

/// Starts a program with arguments, without a shell.
class UrlLauncher {
 public:
  virtual ~UrlLauncher() = default;
  /// `argv[0]` is the program, looked up on PATH. False when it could not start.
  virtual bool Launch(const std::vector<std::string>& argv) = 0;
};

/// The real launcher: posix_spawnp, children reaped without blocking.
class SpawnLauncher : public UrlLauncher {
 public:
  ~SpawnLauncher() override;
  bool Launch(const std::vector<std::string>& argv) override;
  /// Reaps children that have exited.
  void Reap();

 private:
  std::vector<int> children_;
};

/// State behind Device; one per World.
class DeviceService : public Subsystem {
 public:
  static constexpr FrameSlot kFrameSlot = FrameSlot::Device;
  DeviceService();
  ~DeviceService() override;

  void Vibrate();
  int vibrationCount() const { return vibrations_; }
  /// From now on every Vibrate throws Error(message); none clears it.
  void InjectVibrationFailure(std::optional<std::string> message) { failure_ = std::move(message); }
  void vibrationOutput(std::unique_ptr<VibrationOutput> output) { output_ = std::move(output); }

  bool OpenURL(const std::string& url);
  void urlLauncher(std::unique_ptr<UrlLauncher> launcher) { launcher_ = std::move(launcher); }
  UrlLauncher& urlLauncher() { return *launcher_; }

  void EndFrame() override;

 private:
  int vibrations_ = 0;
  std::optional<std::string> failure_;
  std::unique_ptr<VibrationOutput> output_;
  std::unique_ptr<UrlLauncher> launcher_;
};

struct Device {
  /// One vibration. Throws Error when a failure is injected (the game's
  /// haptics catch it and log it).
  static void Vibrate() { World::Get().Service<DeviceService>().Vibrate(); }
  /// Opens an http or https address in the desktop's browser. Anything else
  /// (another scheme, spaces or control characters) is refused with a
  /// warning line and false.
  static bool OpenURL(const std::string& url) { return World::Get().Service<DeviceService>().OpenURL(url); }
  /// True for an address OpenURL would pass on.
  static bool IsOpenableUrl(const std::string& url);
};

struct AppInfo {
  /// "Bling Road".
  static std::string DisplayName() { return BLINGROAD_DISPLAY_NAME; }
  /// "1.0".
  static std::string Version() { return BLINGROAD_VERSION_STRING; }
};

}  // namespace platform
