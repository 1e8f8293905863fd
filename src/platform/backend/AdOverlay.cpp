// AdOverlay: full-screen sandbox ads with their close rules.
#include "platform/backend/AdOverlay.h"

#include <cmath>
#include <string>

namespace platform {
namespace {

// Keeps ads in a queue whose front is the one on screen; the elapsed time and the click flag
// belong to that front ad alone. Advance adds real time, pointer and Escape input ask closable()
// before closing, and Close works out the result, resets the shared state and calls back. Paint
// only reads this state, and it takes its rectangles from the same layout that the close button's
// hit test uses.
const Color kBackdrop = Color::Hex(0x101018);
const Color kCloseFace = Color::Hex(0xf2f2f2);
const Color kCloseMark = Color::Hex(0x202020);

Color NetworkColor(ads::Network n) { return n == ads::Network::A ? Color::Hex(0xff8a1c) : Color::Hex(0x1cc8b8); }

TextStyle Style(float size, Color color, bool bold = false) {
  TextStyle s;
  s.fontSize = size;
  s.color = color;
  s.bold = bold;
  s.wrap = true;
  return s;
}

}  // namespace

// Positions other than TopCenter fall to the bottom strip.
UiRect AdOverlay::BannerRect(ads::BannerPosition position) const {
  return position == ads::BannerPosition::TopCenter ? frame_.Place({140, kCanvasHeight - 170, 800, 150}, {0.5f, 1})
                                                    : frame_.Place({140, 20, 800, 150}, {0.5f, 0});
}

// Rectangles are written in reference units with y growing upwards, one set per window shape, and
// mapped to the canvas at the end.
AdOverlay::PartRects AdOverlay::Parts() const {
  PartRects l;
  if (!frame_.wide) {
    // A column: the label and the close button on top, the creative, the progress and the line under it.
    l.label = {0, 1740, 880, 140};
    l.close = {900, 1740, 140, 140};
    l.panel = {90, 560, 900, 1000};
    l.network = {90, 1180, 900, 200};
    l.kind = {90, 990, 900, 160};
    l.where = {90, 860, 900, 110};
    l.progress = {90, 460, 900, 36};
    l.line = {60, 260, 960, 160};
  } else {
    // A wide window: the same parts on the landscape reference, the creative wider than tall.
    l.label = {60, 920, 1640, 140};
    l.close = {1740, 920, 140, 140};
    l.panel = {360, 330, 1200, 560};
    l.network = {360, 680, 1200, 170};
    l.kind = {360, 540, 1200, 130};
    l.where = {360, 420, 1200, 100};
    l.progress = {360, 250, 1200, 36};
    l.line = {160, 90, 1600, 140};
  }
  // Maps each part in place; a part added to PartRects must join this list or it stays in
  // reference units.
  for (UiRect* r : {&l.label, &l.close, &l.panel, &l.network, &l.kind, &l.where, &l.progress, &l.line})
    *r = frame_.Map(*r);
  return l;
}

void AdOverlay::Present(const ads::AdPresentation& ad, std::function<void(ads::AdResult)> done) {
  queue_.push_back({ad, std::move(done)});
}

bool AdOverlay::closable() const {
  // current() reads the queue's front, which must not happen on an empty queue.
  if (!showing()) return false;
  // The small tolerance lets frame times that add up to a hair under 2 seconds still count as 2.
  return current().kind == ads::AdKind::RewardedVideo || elapsed_ >= kInterstitialLockSeconds - 1e-9;
}

void AdOverlay::Advance(double seconds) {
  // The whole step goes to the front ad; nothing carries over to the next one.
  if (showing() && seconds > 0) elapsed_ += seconds;
}

void AdOverlay::PointerDown(Vec2 canvas) {
  if (!showing()) return;
  // A press on the button while the ad is still locked is swallowed: it neither closes the ad nor
  // counts as a click.
  if (CloseButton().Contains(canvas.x, canvas.y)) {
    if (closable()) Close();
    return;
  }
  // Only remembered here; it is reported in the result when the ad closes.
  clicked_ = true;
}

void AdOverlay::Escape() {
  if (closable()) Close();
}

void AdOverlay::FinishWatchedVideo() {
  // An interstitial or a half-watched video stays open, and its callback does not run from here.
  if (showing() && current().kind == ads::AdKind::RewardedVideo && elapsed_ >= kRewardedSeconds - 1e-9) Close();
}

void AdOverlay::Close() {
  // The entry is moved out before the pop because its callback is still needed afterwards.
  Entry entry = std::move(queue_.front());
  queue_.pop_front();
  ads::AdResult result;
  result.clicked = clicked_;
  // Must be read before elapsed_ is reset: a video closed at 3 seconds is a Skip, one at 5 a
  // Finish, and an interstitial is a Finish whenever it closes.
  result.outcome = entry.ad.kind == ads::AdKind::RewardedVideo && elapsed_ < kRewardedSeconds - 1e-9
                       ? ads::AdOutcome::Skip
                       : ads::AdOutcome::Finish;
  elapsed_ = 0;
  clicked_ = false;
  // The network raises its callbacks from here; the next queued ad (if any)
  // is already the current one.
  if (entry.done) entry.done(result);
}

void AdOverlay::Paint(DrawList& list) const {
  const float size = frame_.scale;  // text sizes below are reference units
  if (!showing()) {
    // The banner gives way to a full-screen ad but stays set, so it shows again once the queue is
    // empty.
    if (banner_) {
      UiRect r = BannerRect(*banner_);
      list.FillRect(r, Color::Hex(0x1cc8b8));
      list.DrawText(r, "Banner ad", Style(56 * size, Color::white(), true));
    }
    return;
  }
  const ads::AdPresentation& ad = current();
  const bool video = ad.kind == ads::AdKind::RewardedVideo;
  const PartRects l = Parts();
  list.FillRect(UiRect::Everything(), kBackdrop);  // the whole window, whatever its shape
  list.DrawText(l.label, "Advertisement", Style(48 * size, Color::Hex(0x9a9aa8)));

  // The "creative": a panel in the network's colour.
  list.FillRect(l.panel, NetworkColor(ad.network));
  std::string network = ad.network == ads::Network::A ? "Network A" : "Network B";
  list.DrawText(l.network, network, Style(96 * size, Color::white(), true));
  list.DrawText(l.kind, video ? "Rewarded video" : "Interstitial", Style(72 * size, Color::white()));
  list.DrawText(l.where, ad.where, Style(48 * size, Color::Hex(0xfff3e0)));

  std::string line;
  if (video) {
    double left = kRewardedSeconds - elapsed_;
    list.FillRect(l.progress, Color::Hex(0x34343f));
    // The filled share is capped at 1 because a finished video keeps counting until it is closed;
    // 2.5 seconds fills half.
    list.FillRect(l.progress, Color::Hex(0xffd23f),
                  {FillMethod::Horizontal, 0, static_cast<float>(std::min(1.0, elapsed_ / kRewardedSeconds))});
    // Rounds up so the count never shows 0 while time remains: 1.8 seconds left reads as 2. Taking
    // off the tolerance first keeps a hair over 2 from reading as 3.
    line = left > 1e-9
               ? "Reward in " + std::to_string(static_cast<int>(std::ceil(left - 1e-9))) + " s - closing now skips it"
               : "Reward earned - close the video";
  } else {
    double left = kInterstitialLockSeconds - elapsed_;
    line = left > 1e-9 ? "You can close this ad in " + std::to_string(static_cast<int>(std::ceil(left - 1e-9))) + " s"
                       : "You can close this ad";
  }
  list.DrawText(l.line, line, Style(52 * size, Color::white()));

  // A locked interstitial shows no button at all, while a video shows it from the start.
  if (closable()) {
    UiRect b = l.close;
    list.FillRect(b, kCloseFace);
    list.DrawText(b, "X", Style(88 * size, kCloseMark, true));
  }
}

}  // namespace platform
