// A rewarded video asked for through the mediator plays as the window's
// overlay: watched to the end it sets the adapter's flag, left early it does not.
#include <memory>

#include "ads/AdsFixture.h"
#include "platform/backend/WindowPresenters.h"

using namespace ads_test;
using namespace platform;

TEST(AdOverlayFlow, OnlyAVideoWatchedToTheEndInTheOverlaySetsTheFlag) {
  struct Case {
    Sequence network;
    double watched;     // seconds before the player closes it
    bool windowCloses;  // the window closes over it instead
    bool flag;
  };
  for (Case c :
       {Case{Sequence::LocationNetwork, 5.0, false, true}, Case{Sequence::LocationNetwork, 3.0, false, false},
        Case{Sequence::PlacementNetwork, 5.0, false, true}, Case{Sequence::PlacementNetwork, 1.0, false, false},
        // Watched to its end, the game closed before the video's own close button: still watched.
        Case{Sequence::LocationNetwork, 5.0, true, true}, Case{Sequence::PlacementNetwork, 5.0, true, true},
        Case{Sequence::LocationNetwork, 4.5, true, false}}) {
    AdWorld w;
    auto presenters = std::make_unique<WindowPresenters>();
    presenters->Install(w.tw.world());
    w.Start(true, true);
    AdManager& m = w.manager();
    m.priority = {c.network, c.network};
    m.ShowRewardedVideoAd(w.asker());
    ASSERT_TRUE(presenters->covering());
    const int64_t frame = Time::frameCount();
    for (double t = 0; t < c.watched - 1e-9; t += 1.0 / 60)
      if (auto dt = presenters->FrameTime(1.0 / 60)) w.tw.world().Frame(*dt);
    EXPECT_EQ(Time::frameCount(), frame);  // the scene stood still
    EXPECT_FALSE(m.canGiveReward(w.asker()));
    if (c.windowCloses) {
      presenters.reset();
    } else {
      presenters->HandleInput(false, {}, true);
      EXPECT_FALSE(presenters->covering());
    }
    EXPECT_EQ(m.canGiveReward(w.asker()), c.flag) << int(c.network) << " " << c.watched;
  }
}
