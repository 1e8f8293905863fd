// WindowPresenters: what the window puts over the game for the platform
// services — the ad overlay, notification toasts and the review card — and
// the rule that no game frames run while an ad or the review card covers
// the game: game time stands still and resumes with a normal frame time
// when the cover closes, as when a phone app is covered.
//
// The app's loop, once per pass:
//   if (auto dt = p.Pass(realSeconds, screenW, screenH)) world.Frame(*dt);
//   render; p.Paint(list) on top
// A press that lands on a cover belongs to it for its whole length: the game
// never sees it, nor its hold or its release, even when the cover closes on
// the press. Toasts take no input and block none.
// Headless runs install none: the sandboxes then apply scripted outcomes at once.
// Installs itself into the World's services and removes itself on destruction.
// Dependencies: platform/services, platform/input, platform/media (DrawList).
// Threading: main thread.
#pragma once

#include <optional>

#include "platform/backend/AdOverlay.h"
#include "platform/backend/ReviewCard.h"
#include "platform/backend/ToastPresenter.h"
#include "platform/core/World.h"

namespace platform {

class WindowPresenters {
 public:
  /// The frame time the first game frame after a cover gets (seconds).
  static constexpr double kResumeFrame = 1.0 / 60.0;

  WindowPresenters() = default;
  ~WindowPresenters();
  WindowPresenters(const WindowPresenters&) = delete;
  WindowPresenters& operator=(const WindowPresenters&) = delete;

  /// Becomes the presenter of the ad networks, the review flow and the
  /// notifications of `world` (the current World). When the preferences
  /// store or the schedule keeps this run in memory only, a toast says so.
  void Install(World& world);
  /// Hands the services back to headless behaviour. Safe to call twice.
  void Uninstall();

  /// An ad or the review card covers the game.
  bool covering() const { return ads_.showing() || review_.showing(); }
  /// Advances the presenters by `realSeconds`. Returns the frame time for the
  /// next game frame, or none while covered (no frame must run then).
  std::optional<double> FrameTime(double realSeconds);
  /// This pass's hands, for the cover: a pointer press at `canvas` (canvas
  /// units) and Escape. Ignored when nothing covers the game.
  void HandleInput(bool pointerDown, Vec2 canvas, bool escape);
  /// One pass of the app's loop: the panels laid out for a
  /// `screenWidth`×`screenHeight` screen; while covered, the cover takes
  /// this pass's pointer and keys from Input; then FrameTime(realSeconds).
  std::optional<double> Pass(double realSeconds, int screenWidth, int screenHeight);
  /// Lays the panels out for a `screenWidth`×`screenHeight` screen (Pass does, each pass).
  void Layout(int screenWidth, int screenHeight);
  /// Draws toasts, banner and cover over the game's frame, laid out for the last screen size.
  void Paint(DrawList& list) const;

  /// Screen pixels (origin bottom-left) of a `width`×`height` screen to
  /// canvas units, with the renderer's letterboxing.
  static Vec2 ScreenToCanvas(float x, float y, int width, int height);
  /// The other way: canvas units to screen pixels (origin bottom-left).
  static Vec2 CanvasToScreen(Vec2 canvas, int width, int height);

  AdOverlay& ads() { return ads_; }
  ToastPresenter& toasts() { return toasts_; }
  ReviewCard& review() { return review_; }

 private:
  AdOverlay ads_;
  ToastPresenter toasts_;
  ReviewCard review_;
  World* world_ = nullptr;
  bool wasCovered_ = false;
};

}  // namespace platform
