// LevelBall: builds the level's decorative ball from the shop's selection
// (BallCatalogue): sprite, 2D body and collider, impact sound, trail, and
// the BallHome that recolours it as a tint; its case of four 2D walls that
// give no bounce of their own (Box2D keeps the larger restitution of a pair,
// so the ball's bounce is the one that counts). Main thread, inside a scene
// build.
#include "content/LevelBall.h"

#include "content/BallCatalogue.h"
#include "content/ContentKit.h"
#include "content/FollowAlongTrack.h"
#include "content/SoundEffects.h"
#include "gameplay/battle/BallHome.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/media/AudioSource.h"
#include "platform/media/SpriteRenderer.h"
#include "platform/media/TrailRenderer.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace content {

using namespace platform;

namespace {

constexpr float kWall = 0.08f;  // metres thick
constexpr float kSpeed = 3.2f;  // m/s, the speed BallHome restores

void Wall(const char* name, Transform& parent, Vec2 centre, Vec2 size) {
  GameObject& o = Shape(name, PrimitiveType::Box, &parent, {centre.x, centre.y, 0}, {size.x, size.y, 0.1f},
                        Color(0.85f, 0.95f, 1, 0.9f));
  auto& box = o.Add<BoxCollider2D>();
  box.bounciness = 0;
  box.friction = 0;
}

}  // namespace

LevelBallPlace LevelBallPlace::For(Vec2 screenSize) {
  if (screenSize.x <= screenSize.y) return {};
  // Landscape: room enough on the left for a larger case, nearer the camera,
  // still clear of the trees that line the meadow at x = -8.5.
  return {.ahead = 11, .left = -7.2f, .right = -4.6f, .bottom = 1.0f, .top = 3.6f, .ballRadius = 0.45f};
}

GameObject& BuildLevelBall(GameObject& camera) {
  const Vec2 screen{static_cast<float>(Input::screenWidth()), static_cast<float>(Input::screenHeight())};
  return BuildLevelBall(camera, LevelBallPlace::For(screen));
}

GameObject& BuildLevelBall(GameObject& camera, const LevelBallPlace& place) {
  GameObject& corner = CreateObject("Ball Corner");
  auto& follow = corner.Add<FollowAlongTrack>();
  follow.target = camera;
  follow.ahead = place.ahead;
  corner.transform().position({0, 0, camera.transform().position().z + place.ahead});
  Transform& c = corner.transform();
  const float midX = (place.left + place.right) / 2, midY = (place.bottom + place.top) / 2;
  const float width = place.right - place.left, height = place.top - place.bottom;
  // On a post from the ground (y -0.45 in every look of the level).
  const float postBottom = -0.45f;
  Shape("Post", PrimitiveType::Cylinder, &c, {midX, (postBottom + place.bottom) / 2, 0.12f},
        {0.12f, (place.bottom - postBottom) / 2, 0.12f}, Color::Hex(0x8d7cc4));
  Shape("Back", PrimitiveType::Box, &c, {midX, midY, 0.1f}, {width, height, 0.02f}, Color(0.15f, 0.1f, 0.3f, 0.55f));
  Wall("Wall Bottom", c, {midX, place.bottom}, {width + kWall, kWall});
  Wall("Wall Top", c, {midX, place.top}, {width + kWall, kWall});
  Wall("Wall Left", c, {place.left, midY}, {kWall, height + kWall});
  Wall("Wall Right", c, {place.right, midY}, {kWall, height + kWall});

  const SelectedBall selected = CurrentBall();
  GameObject& ball = CreateObject("Ball", &c);
  ball.transform().localPosition({midX, midY, 0});
  auto& sprite = ball.Add<SpriteRenderer>();
  sprite.sprite = BallPicture(selected.index);
  sprite.size = {2 * place.ballRadius, 2 * place.ballRadius};
  auto& body = ball.Add<Rigidbody2D>();
  body.gravityScale = 0;
  body.freezeRotation = true;
  body.mass = selected.weight;
  body.velocity(Vec2{0.81f, 0.59f} * kSpeed);
  auto& circle = ball.Add<CircleCollider2D>();
  circle.radius = place.ballRadius;
  circle.bounciness = selected.bounce;
  circle.friction = 0;
  auto& sound = ball.Add<AudioSource>();
  sound.clip = BallImpactClip(selected.weight);
  // A knock twice a second all through the level: well under the pick-ups and the battle.
  sound.volume = 0.25f;
  auto& home = ball.Add<BallHome>();
  home.veocity = kSpeed;
  home.tint = 0.45f;
  GameObject& trail = CreateObject("Trail", &ball.transform());
  trail.Add<TrailRenderer>();
  return ball;
}

}  // namespace content
