// CoverPlayer: picks the button a player would use on the cover that is up
// and taps it once it is of use, through InputFeed's pointer in screen
// pixels. Depends on WindowPresenters (its ad overlay and review card) and
// platform/input. Main thread only.
#include "platform/backend/CoverPlayer.h"

#include <optional>

#include "platform/input/InputBackend.h"

namespace platform {

void CoverPlayer::Feed(WindowPresenters& presenters, double realSeconds, int screenWidth, int screenHeight) {
  if (pressing_) {
    // A tap is a press and its release, one pass apart, as a finger makes it.
    InputFeed::SetPointer(false, at_.x, at_.y);
    pressing_ = false;
    return;
  }
  const AdOverlay& ads = presenters.ads();
  const ReviewCard& review = presenters.review();
  reviewShownFor_ = review.showing() ? reviewShownFor_ + realSeconds : 0;
  std::optional<UiRect> button;
  if (ads.showing()) {
    // A video is watched to its end, for its reward; an interstitial is closed as soon as it lets itself be.
    const bool video = ads.current().kind == ads::AdKind::RewardedVideo;
    const double usable = video ? AdOverlay::kRewardedSeconds : AdOverlay::kInterstitialLockSeconds;
    if (ads.elapsed() >= usable + kReactionSeconds) button = ads.CloseButton();
  } else if (review.showing()) {
    // A bot has no opinion of the game to give.
    if (reviewShownFor_ >= kReactionSeconds) button = review.NotNow();
  }
  if (!button) return;
  at_ = WindowPresenters::CanvasToScreen({button->x + button->width / 2, button->y + button->height / 2}, screenWidth,
                                         screenHeight);
  // A finger already on the screen (the bot's, on the game) lifts first, so that this is a fresh press.
  InputFeed::SetPointer(false, at_.x, at_.y);
  InputFeed::SetPointer(true, at_.x, at_.y);
  pressing_ = true;
  ++taps_;
}

}  // namespace platform
