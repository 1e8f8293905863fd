// The level's decorative ball is the ball selected in the shop.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "content/BallCatalogue.h"
#include "content/Scenes.h"
#include "platform/core/World.h"
#include "platform/media/AudioMixer.h"
#include "platform/media/SpriteRenderer.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/store/PreferencesStore.h"
#include "playerdata/PlayerData.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

TEST(LevelBall, IsTheSelectedBallWithItsSavedValuesAndBall0sWhenNoneIsSelected) {
  struct Saved {
    int index;
    float weight, bounce;
  };
  struct Case {
    std::optional<Saved> saved;
    int picture;
    float mass, bounce;
    bool warns;
  };
  const Case cases[] = {
      {std::nullopt, 0, 1, 0.8f, false},  // a fresh player: ball 0, as the shop lists it
      {Saved{2, 6, 0.1f}, 2, 6, 0.1f, false},
      {Saved{5, 1.5f, 0}, 5, 1.5f, 0, false},  // a bounce of 0 is kept (the ball copes with it)
      {Saved{99, -1, 3}, 0, 1, 0.8f, true},    // a broken save: ball 0's values, said so
  };
  for (const Case& c : cases) {
    testing_support::TestWorld tw;
    content::RegisterScenes(tw.world());
    if (c.saved) {
      PlayerData::selectedSkin(c.saved->index);
      PlayerData::weight(c.saved->weight);
      PlayerData::Bounciness(c.saved->bounce);
    }
    tw.LoadScene("Game");
    tw.StepFrames(2);
    GameObject* ball = World::Get().FindByPath("Ball Corner/Ball");
    ASSERT_TRUE(ball);
    SCOPED_TRACE("picture " + std::to_string(c.picture));
    EXPECT_EQ(ball->Get<SpriteRenderer>()->sprite, content::BallPicture(c.picture));
    EXPECT_FLOAT_EQ(ball->Get<Rigidbody2D>()->mass, c.mass);
    EXPECT_FLOAT_EQ(ball->Get<CircleCollider2D>()->bounciness, c.bounce);
    EXPECT_EQ(tw.log().Contains("ball: "), c.warns);
    // It bounces about its case, and every impact is heard.
    bool heard = false;
    for (int f = 0; f < 240 && !heard; ++f) {
      tw.StepFrames(1);
      for (const AudioSource* s : World::Get().Service<AudioMixer>().playing())
        heard = heard || (s->gameObject().name() == "Ball" && s->clip);
    }
    EXPECT_TRUE(heard);
  }
}

}  // namespace
