// AdOverlay: the window's presenter of the sandbox ad networks. An ad covers
// the whole canvas until the player closes it: an interstitial can be closed
// (close button or Escape) once it has been up for 2 s; a rewarded video
// counts down 5 s and may be closed at any time, closing early being a skip.
// Closing hands the outcome back to the network, which then raises its
// callbacks; a window that closes over a video watched to its end closes it
// as finished. While it shows, the app runs no game frames (WindowPresenters).
// Also draws the banner strip of network B while one is shown.
// Driven by the app's loop with real seconds and canvas-space pointer input,
// so tests drive it with fake time and render it into a Texture.
// Dependencies: platform/services (AdPresenter), platform/media (DrawList).
// Threading: main thread.
#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "platform/media/DrawList.h"
#include "platform/services/AdNetworks.h"
#include "platform/ui/PanelFrame.h"

namespace platform {

class AdOverlay : public ads::AdPresenter {
 public:
  /// Seconds an interstitial stays up before it can be closed.
  static constexpr double kInterstitialLockSeconds = 2.0;
  /// Seconds a rewarded video plays; closing before then is a skip.
  static constexpr double kRewardedSeconds = 5.0;

  /// Queues `ad`; a second ad asked for while one shows follows it.
  void Present(const ads::AdPresentation& ad, std::function<void(ads::AdResult)> done) override;
  void ShowBanner(ads::BannerPosition position) override { banner_ = position; }
  void HideBanner() override { banner_.reset(); }

  bool showing() const { return !queue_.empty(); }
  /// The ad on screen; valid while showing().
  const ads::AdPresentation& current() const { return queue_.front().ad; }
  /// Seconds the current ad has been up.
  double elapsed() const { return elapsed_; }
  /// The close button works now (and Escape with it).
  bool closable() const;
  /// Real seconds pass for the ad on screen.
  void Advance(double seconds);
  /// The primary pointer went down at `canvas` (canvas units): the close
  /// button closes when closable(); anywhere else on the ad is a click on it.
  void PointerDown(Vec2 canvas);
  /// Escape: closes when closable().
  void Escape();
  /// Closes the ad on screen as finished when it is a rewarded video that has
  /// played its whole length (the window is closing over it); else nothing.
  void FinishWatchedVideo();
  /// Draws the ad (or only the banner) over what is there.
  void Paint(DrawList& list) const;

  /// Lays the ad out for the window's shape (see PanelFrame).
  void Layout(const PanelFrame& frame) { frame_ = frame; }
  /// Where the close button sits, in canvas units: the window's top right.
  UiRect CloseButton() const { return Parts().close; }
  /// Where a shown banner sits.
  UiRect BannerRect(ads::BannerPosition position) const;

 private:
  /// An ad's parts, in canvas units, for the frame's shape.
  struct PartRects {
    UiRect label, close, panel, network, kind, where, progress, line;
  };
  PartRects Parts() const;
  void Close();
  PanelFrame frame_;
  struct Entry {
    ads::AdPresentation ad;
    std::function<void(ads::AdResult)> done;
  };
  std::deque<Entry> queue_;
  double elapsed_ = 0;
  bool clicked_ = false;
  std::optional<ads::BannerPosition> banner_;
};

}  // namespace platform
