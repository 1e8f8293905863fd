// AdOverlay: full-screen sandbox ads with their close rules.
#include "platform/backend/AdOverlay.h"

#include <cmath>
#include <string>

namespace platform {
namespace {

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

UiRect AdOverlay::BannerRect(ads::BannerPosition position) {
  return position == ads::BannerPosition::TopCenter ? UiRect{140, kCanvasHeight - 170, 800, 150}
                                                    : UiRect{140, 20, 800, 150};
}

void AdOverlay::Present(const ads::AdPresentation& ad, std::function<void(ads::AdResult)> done) {
  queue_.push_back({ad, std::move(done)});
}

bool AdOverlay::closable() const {
  if (!showing()) return false;
  return current().kind == ads::AdKind::RewardedVideo || elapsed_ >= kInterstitialLockSeconds - 1e-9;
}

void AdOverlay::Advance(double seconds) {
  if (showing() && seconds > 0) elapsed_ += seconds;
}

void AdOverlay::PointerDown(Vec2 canvas) {
  if (!showing()) return;
  if (CloseButton().Contains(canvas.x, canvas.y)) {
    if (closable()) Close();
    return;
  }
  clicked_ = true;
}

void AdOverlay::Escape() {
  if (closable()) Close();
}

void AdOverlay::FinishWatchedVideo() {
  if (showing() && current().kind == ads::AdKind::RewardedVideo && elapsed_ >= kRewardedSeconds - 1e-9) Close();
}

void AdOverlay::Close() {
  Entry entry = std::move(queue_.front());
  queue_.pop_front();
  ads::AdResult result;
  result.clicked = clicked_;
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
  if (!showing()) {
    if (banner_) {
      UiRect r = BannerRect(*banner_);
      list.FillRect(r, Color::Hex(0x1cc8b8));
      list.DrawText(r, "Banner ad", Style(56, Color::white(), true));
    }
    return;
  }
  const ads::AdPresentation& ad = current();
  const bool video = ad.kind == ads::AdKind::RewardedVideo;
  list.FillRect(UiRect::Everything(), kBackdrop);  // the whole window, whatever its shape
  list.DrawText({0, 1740, 880, 140}, "Advertisement", Style(48, Color::Hex(0x9a9aa8)));

  // The "creative": a panel in the network's colour.
  UiRect panel{90, 560, 900, 1000};
  list.FillRect(panel, NetworkColor(ad.network));
  std::string network = ad.network == ads::Network::A ? "Network A" : "Network B";
  list.DrawText({panel.x, panel.y + 620, panel.width, 200}, network, Style(96, Color::white(), true));
  list.DrawText({panel.x, panel.y + 430, panel.width, 160}, video ? "Rewarded video" : "Interstitial",
                Style(72, Color::white()));
  list.DrawText({panel.x, panel.y + 300, panel.width, 110}, ad.where, Style(48, Color::Hex(0xfff3e0)));

  std::string line;
  if (video) {
    double left = kRewardedSeconds - elapsed_;
    list.FillRect({90, 460, 900, 36}, Color::Hex(0x34343f));
    list.FillRect({90, 460, 900, 36}, Color::Hex(0xffd23f),
                  {FillMethod::Horizontal, 0, static_cast<float>(std::min(1.0, elapsed_ / kRewardedSeconds))});
    line = left > 1e-9
               ? "Reward in " + std::to_string(static_cast<int>(std::ceil(left - 1e-9))) + " s - closing now skips it"
               : "Reward earned - close the video";
  } else {
    double left = kInterstitialLockSeconds - elapsed_;
    line = left > 1e-9 ? "You can close this ad in " + std::to_string(static_cast<int>(std::ceil(left - 1e-9))) + " s"
                       : "You can close this ad";
  }
  list.DrawText({60, 260, 960, 160}, line, Style(52, Color::white()));

  if (closable()) {
    UiRect b = CloseButton();
    list.FillRect(b, kCloseFace);
    list.DrawText(b, "X", Style(88, kCloseMark, true));
  }
}

}  // namespace platform
