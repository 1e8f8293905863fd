// Device: the phone-like services the game reaches statically — one device
// vibration, opening a web address, and the app's display name and version.
//
// Vibration goes to a VibrationOutput (the window's backend makes it a
// gamepad rumble where a controller is connected; headless there is none).
// Every vibration is counted, so tests can check the pattern, and a failure
// can be injected to exercise the game's catch site.
// The URL opener accepts http and https addresses only and hands them to a
// UrlOpener: in the window, the backend's (the desktop's browser); in tests
// and headless runs, one that records the address and opens nothing.
// Dependencies: platform/core. Threading: main thread.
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

/// Where a checked web address goes. The backend's opens it in the
/// desktop's browser.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  /// `url` is an http or https address without spaces or control
  /// characters. False when it could not be handed on.
  virtual bool Open(const std::string& url) = 0;
  /// Called at the end of every frame: room to collect finished work.
  virtual void EndFrame() {}
};

/// The opener of tests and headless runs: keeps every address, opens none.
class RecordingUrlOpener : public UrlOpener {
 public:
  bool Open(const std::string& url) override {
    opened_.push_back(url);
    return true;
  }
  /// The addresses handed on, oldest first.
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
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
  /// A RecordingUrlOpener until one is set (the app sets the backend's).
  void urlOpener(std::unique_ptr<UrlOpener> opener) { opener_ = std::move(opener); }
  UrlOpener& urlOpener() { return *opener_; }

  void EndFrame() override;

 private:
  int vibrations_ = 0;
  std::optional<std::string> failure_;
  std::unique_ptr<VibrationOutput> output_;
  std::unique_ptr<UrlOpener> opener_;
};

struct Device {
  /// One vibration. Throws Error when a failure is injected (the game's
  /// haptics catch it and log it).
  static void Vibrate() { World::Get().Service<DeviceService>().Vibrate(); }
  /// Hands an http or https address to the opener. Anything else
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
