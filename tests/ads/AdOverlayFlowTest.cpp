// A rewarded video asked for through the mediator plays as the window's
// overlay: watched to the end it sets the adapter's flag, left early it does not.
#include "ads/AdsFixture.h"
#include "platform/backend/WindowPresenters.h"

using namespace ads_test;
using namespace platform;

TEST(AdOverlayFlow, OnlyAVideoWatchedToTheEndInTheOverlaySetsTheFlag) {
  struct Case {
    Sequence network;
    double watched;  // seconds before the player closes it
    bool flag;
  };
  for (Case c : {Case{Sequence::LocationNetwork, 5.0, true}, Case{Sequence::LocationNetwork, 3.0, false},
                 Case{Sequence::PlacementNetwork, 5.0, true}, Case{Sequence::PlacementNetwork, 1.0, false}}) {
    AdWorld w;
    WindowPresenters presenters;
    presenters.Install(w.tw.world());
    w.Start(true, true);
    AdManager& m = w.manager();
    m.priority = {c.network, c.network};
    m.ShowRewardedVideoAd(w.asker());
    ASSERT_TRUE(presenters.covering());
    const int64_t frame = Time::frameCount();
    for (double t = 0; t < c.watched - 1e-9; t += 1.0 / 60)
      if (auto dt = presenters.FrameTime(1.0 / 60)) w.tw.world().Frame(*dt);
    EXPECT_EQ(Time::frameCount(), frame);  // the scene stood still
    EXPECT_FALSE(m.canGiveReward(w.asker()));
    presenters.HandleInput(false, {}, true);
    EXPECT_FALSE(presenters.covering());
    EXPECT_EQ(m.canGiveReward(w.asker()), c.flag) << int(c.network) << " " << c.watched;
  }
}
