// WindowPresenters: installs the presenters and gates the game's frames.
#include "platform/backend/WindowPresenters.h"

#include <algorithm>

#include "platform/input/InputBackend.h"
#include "platform/services/AdNetworks.h"
#include "platform/services/Notifications.h"
#include "platform/services/Review.h"
#include "platform/store/PreferencesStore.h"

namespace platform {

WindowPresenters::~WindowPresenters() { Uninstall(); }

void WindowPresenters::Install(World& world) {
  world_ = &world;
  world.Service<ads::AdNetworkA>().presenter(&ads_);
  world.Service<ads::AdNetworkB>().presenter(&ads_);
  world.Service<ReviewService>().presenter(&review_);
  auto& notifications = world.Service<NotificationService>();
  notifications.presenter(&toasts_);
  // A store that cannot be written was reported in the log at open; the
  // player learns it here, once, before playing a session that will be lost.
  if (Prefs::Store().sessionOnly() || notifications.sessionOnly())
    toasts_.ShowNotice("Progress is not being saved",
                       "The save file can't be written. This session's progress is lost when the game closes.");
}

void WindowPresenters::Uninstall() {
  if (!world_ || !World::Exists() || &World::Get() != world_) {
    world_ = nullptr;
    return;
  }
  // The window closes over a rewarded video the player has watched to its
  // end without pressing its close button yet: it counts as watched, so that
  // the screen that asked for it pays it as it goes with the World.
  ads_.FinishWatchedVideo();
  if (auto* a = world_->FindService<ads::AdNetworkA>()) a->presenter(nullptr);
  if (auto* b = world_->FindService<ads::AdNetworkB>()) b->presenter(nullptr);
  if (auto* r = world_->FindService<ReviewService>()) r->presenter(nullptr);
  if (auto* n = world_->FindService<NotificationService>()) n->presenter(nullptr);
  world_ = nullptr;
}

std::optional<double> WindowPresenters::FrameTime(double realSeconds) {
  if (covering()) {
    // A toast under a cover waits: nobody could read it.
    ads_.Advance(realSeconds);
    wasCovered_ = true;
    return std::nullopt;
  }
  if (wasCovered_) {
    // The time the cover was up is not game time.
    wasCovered_ = false;
    toasts_.Advance(kResumeFrame);
    return kResumeFrame;
  }
  toasts_.Advance(realSeconds);
  return realSeconds;
}

void WindowPresenters::Layout(int screenWidth, int screenHeight) {
  const PanelFrame frame = PanelFrame::For(static_cast<float>(screenWidth), static_cast<float>(screenHeight));
  ads_.Layout(frame);
  toasts_.Layout(frame);
  review_.Layout(frame);
}

std::optional<double> WindowPresenters::Pass(double realSeconds, int screenWidth, int screenHeight) {
  Layout(screenWidth, screenHeight);
  if (covering()) {
    InputFeed::BeginFrame();
    Vec2 at = ScreenToCanvas(Input::pointerX(), Input::pointerY(), screenWidth, screenHeight);
    HandleInput(Input::pointerDown(), at, Input::KeyPressed(Key::Escape));
  }
  return FrameTime(realSeconds);
}

void WindowPresenters::HandleInput(bool pointerDown, Vec2 canvas, bool escape) {
  // The cover's press stays the cover's, also once a tap closes it.
  if (pointerDown && covering()) InputFeed::HoldBackPointerUntilRelease();
  // The review card opens only from a launch, after any ad has closed; an ad
  // on screen takes the hands first.
  if (ads_.showing()) {
    if (pointerDown) ads_.PointerDown(canvas);
    if (escape) ads_.Escape();
  } else if (review_.showing()) {
    if (pointerDown) review_.PointerDown(canvas);
    if (escape) review_.Escape();
  }
}

void WindowPresenters::Paint(DrawList& list) const {
  toasts_.Paint(list);
  review_.Paint(list);
  ads_.Paint(list);
}

Vec2 WindowPresenters::ScreenToCanvas(float x, float y, int width, int height) {
  float scale = std::min(width / kCanvasWidth, height / kCanvasHeight);
  if (scale <= 0) return {0, 0};
  float offsetX = (width - kCanvasWidth * scale) / 2, offsetY = (height - kCanvasHeight * scale) / 2;
  return {(x - offsetX) / scale, (y - offsetY) / scale};
}

Vec2 WindowPresenters::CanvasToScreen(Vec2 canvas, int width, int height) {
  float scale = std::min(width / kCanvasWidth, height / kCanvasHeight);
  float offsetX = (width - kCanvasWidth * scale) / 2, offsetY = (height - kCanvasHeight * scale) / 2;
  return {offsetX + canvas.x * scale, offsetY + canvas.y * scale};
}

}  // namespace platform
