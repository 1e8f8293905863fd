// Coins that come in are seen arriving, on each screen that pays them: the
// wheel's winning plate flashes and "+N" rises from it, the daily present's
// claim, and a level's collected reward; each time coins fly to the counter,
// which counts up to the new balance as they land.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/CoinFlight.h"
#include "content/Scenes.h"
#include "content/WheelPrizeGlow.h"
#include "platform/core/Format.h"
#include "platform/core/World.h"
#include "platform/media/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "playerdata/PlayerData.h"
#include "support/TestWorld.h"

namespace {

class CoinMoments : public ::testing::Test {
 protected:
  CoinMoments() { content::RegisterScenes(tw.world()); }

  /// Steps until the flight starts (at most `seconds`).
  void UntilCoinsFly(double seconds) {
    auto* flight = platform::FindFirst<content::CoinFlight>();
    for (int frame = 0; frame < seconds * 60 && !flight->flying(); ++frame) tw.StepFrames(1);
    EXPECT_TRUE(flight->flying()) << "no coins flew";
  }
  /// Steps through a flight under way: the counter's readings in order.
  std::vector<std::string> CountUp(const std::string& counterPath) {
    auto* flight = platform::FindFirst<content::CoinFlight>();
    auto* counter = platform::World::Get().FindByPath(counterPath)->Get<platform::Text>();
    std::vector<std::string> seen;
    while (flight->flying()) {
      if (seen.empty() || seen.back() != counter->text) seen.push_back(counter->text);
      tw.StepFrames(1);
    }
    tw.StepFrames(1);
    seen.push_back(counter->text);
    return seen;
  }

  testing_support::TestWorld tw;
};

TEST_F(CoinMoments, TheWheelsWinningPlateFlashesAndItsCoinsCountUpOnTheCounter) {
  tw.LoadScene("Spin");
  tw.StepFrames(2);
  ASSERT_TRUE(platform::UiSystem::ClickButtonAtPath("Canvas/SpinButton"));
  auto* glow = platform::FindFirst<content::WheelPrizeGlow>();
  ASSERT_NE(glow, nullptr);
  UntilCoinsFly(15);
  // The stop lit the plate under the pointer, the prize's own: brighter than its twin across the wheel.
  const int won = glow->wheel->itemNumber % 8;
  ASSERT_EQ(glow->glowing(), won);
  auto brightness = [&](int i) {
    const platform::Color c = glow->sectors[static_cast<size_t>(i)]->material.color;
    return c.r + c.g + c.b;
  };
  EXPECT_GT(brightness(won), brightness((won + 4) % 8) + 0.3f);
  const std::vector<std::string> seen = CountUp("Canvas/Coins/Count");
  const int coins = PlayerData::Coins();
  ASSERT_EQ(coins, glow->wheel->prize[static_cast<size_t>(won)]);
  // From nothing, through amounts between, to the prize; then the plate settles back to its colour.
  EXPECT_EQ(seen.front(), platform::Format::Grouped(0));
  EXPECT_GT(seen.size(), 3u);
  EXPECT_EQ(seen.back(), platform::Format::Grouped(coins));
  tw.StepSeconds(2);
  EXPECT_EQ(glow->glowing(), -1);
  EXPECT_NEAR(brightness(won), brightness((won + 4) % 8), 1e-4f);
}

TEST_F(CoinMoments, AClaimedPresentsCoinsFlyToTheCounter) {
  tw.LoadScene("DailyReward");
  tw.StepFrames(2);
  const int before = PlayerData::Coins();
  ASSERT_TRUE(platform::UiSystem::ClickButtonAtPath("Canvas/ClaimButton"));
  UntilCoinsFly(2);
  const std::vector<std::string> seen = CountUp("Canvas/CoinText");
  ASSERT_GT(PlayerData::Coins(), before);
  EXPECT_EQ(seen.front(), platform::Format::Grouped(before));
  EXPECT_GT(seen.size(), 3u);
  EXPECT_EQ(seen.back(), platform::Format::Grouped(PlayerData::Coins()));
}

}  // namespace
