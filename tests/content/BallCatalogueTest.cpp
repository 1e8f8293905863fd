// The shop's catalogue: the six first balls as they always were (their keys
// are their indexes), eighteen more after them, no two playing alike, and
// each dearer than the one before.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "content/BallCatalogue.h"

namespace {

TEST(BallCatalogue, TheFirstSixStayAndEighteenMoreFollowEachPlayingItsOwnWay) {
  const auto balls = content::Balls();
  ASSERT_GE(balls.size(), 24u);
  struct Kept {
    const char* name;
    float weight, bounce;
    int price;
  } kept[] = {{"Rubber", 1, 0.8f, 0},      {"Tennis", 0.5f, 0.7f, 500},  {"Bowling", 6, 0.1f, 1000},
              {"Beach", 0.3f, 0.9f, 1500}, {"Golden", 2.5f, 0.5f, 2500}, {"Diamond", 1.5f, 0.95f, 5000}};
  for (size_t i = 0; i < std::size(kept); ++i) {
    EXPECT_STREQ(balls[i].name, kept[i].name);
    EXPECT_FLOAT_EQ(balls[i].weight, kept[i].weight);
    EXPECT_FLOAT_EQ(balls[i].bounce, kept[i].bounce);
    EXPECT_EQ(balls[i].price, kept[i].price);
    EXPECT_EQ(balls[i].free, i == 0);
  }
  std::set<std::string> names;
  std::set<std::pair<float, float>> plays;
  for (size_t i = 0; i < balls.size(); ++i) {
    SCOPED_TRACE(balls[i].name);
    EXPECT_TRUE(names.insert(balls[i].name).second);
    EXPECT_TRUE(plays.insert({balls[i].weight, balls[i].bounce}).second) << "plays like another";
    EXPECT_GT(balls[i].weight, 0);
    EXPECT_GE(balls[i].bounce, 0);
    EXPECT_LE(balls[i].bounce, 1);
    if (i > 0) {
      EXPECT_GT(balls[i].price, balls[i - 1].price);
    }
    if (i >= 6) {
      EXPECT_NE(balls[i].marks, content::BallMarks::Own);
    }
  }
}

}  // namespace
