// CoverPlayer: a stand-in player's hands at the window's covers, for bot
// runs in a window (--bot). No game time passes while an ad or the review
// card covers the game, so a bot that only plays the game would wait under
// one for ever. This one does what a player would: it watches a rewarded
// video to its end and closes it, closes an interstitial as soon as it can
// be closed, and answers the review card with "Not now" — each a short
// reaction after the button is of use. It taps through the pointer, as the
// mouse does, and only while a cover is up: the game's own frames are the
// bot's. Driven once per pass of the app's loop, before
// WindowPresenters::Pass, with the pass's real seconds.
// Dependencies: WindowPresenters, platform/input. Threading: main thread.
#pragma once

#include "platform/backend/WindowPresenters.h"

namespace platform {

class CoverPlayer {
 public:
  /// Real seconds between a cover's button being of use and the tap on it.
  static constexpr double kReactionSeconds = 0.5;

  /// Feeds this pass's pointer for the cover of `presenters` on a
  /// `screenWidth`×`screenHeight` screen: a press on the button to use, or
  /// the release of the last one. Nothing while no cover is up.
  void Feed(WindowPresenters& presenters, double realSeconds, int screenWidth, int screenHeight);

  /// Taps made so far.
  int taps() const { return taps_; }

 private:
  bool pressing_ = false;      // the last pass pressed; this one lets go
  Vec2 at_{};                  // screen pixels of the last press
  double reviewShownFor_ = 0;  // real seconds the review card has been up
  int taps_ = 0;
};

}  // namespace platform
