// DemoScene: builder of the "Demo" scene, a showcase of the engine's pieces
// (shapes, sprites, physics, particles, trails, an animator, the overlay).
// Main thread, inside a scene build.
#include "content/DemoScene.h"

#include "content/AdObject.h"
#include "content/ContentKit.h"
#include "content/DemoOverlay.h"
#include "content/NotificationObject.h"
#include "gameplay/battle/BallHome.h"
#include "gameplay/battle/OffScreen.h"
#include "gameplay/battle/ball.h"
#include "platform/core/World.h"
#include "platform/media/Animator.h"
#include "platform/media/Camera.h"
#include "platform/media/MeshRenderer.h"
#include "platform/media/ParticleSystem.h"
#include "platform/media/SpriteRenderer.h"
#include "platform/media/TrailRenderer.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace content {

using namespace platform;

namespace {

/// A white disc on a clear square, `size` pixels across, for tinted round sprites.
std::shared_ptr<Sprite> DiscSprite(int size) {
  auto texture = std::make_shared<Texture>(size, size);
  texture->Fill(Color::clear());
  float r = size / 2.0f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float dx = x + 0.5f - r, dy = y + 0.5f - r;
      if (dx * dx + dy * dy <= r * r) texture->SetPixel(x, y, Color::white());
    }
  return Sprite::Create(texture, "Disc");
}

/// A 2D ball of `radius` metres at `at` (its z is the plane it moves in).
GameObject& Ball2D(const char* name, Transform* parent, Vec3 at, float radius, std::shared_ptr<Sprite> disc,
                   Color color) {
  GameObject& o = CreateObject(name, parent);
  o.transform().position(at);
  auto& sprite = o.Add<SpriteRenderer>();
  sprite.sprite = disc;
  sprite.color = color;
  sprite.size = {2 * radius, 2 * radius};
  o.Add<Rigidbody2D>();
  auto& circle = o.Add<CircleCollider2D>();
  circle.radius = radius;
  return o;
}

/// One wall of the ball's box: a 2D box collider with a thin box to show it.
void Wall(const char* name, Transform* parent, Vec3 centre, Vec2 size) {
  GameObject& o = Shape(name, PrimitiveType::Box, nullptr, centre, {size.x, size.y, 0.15f}, Color::Hex(0x3d3b5c));
  o.transform().SetParent(parent);
  auto& box = o.Add<BoxCollider2D>();
  box.bounciness = 1;
  box.friction = 0;
}

/// The decorative ball bouncing in a box of 2D walls, and a few balls that
/// drop past it into the off-screen sensor below the view.
void BuildBallCorner() {
  auto disc = DiscSprite(32);
  GameObject& corner = CreateObject("Ball Corner");
  const float z = 0.5f, left = 0.3f, right = 2.1f, bottom = 2.4f, top = 4.0f, t = 0.1f;
  Transform* c = &corner.transform();
  Wall("Wall Bottom", c, {(left + right) / 2, bottom, z}, {right - left + t, t});
  Wall("Wall Top", c, {(left + right) / 2, top, z}, {right - left + t, t});
  Wall("Wall Left", c, {left, (bottom + top) / 2, z}, {t, top - bottom + t});
  Wall("Wall Right", c, {right, (bottom + top) / 2, z}, {t, top - bottom + t});

  GameObject& home = Ball2D("Home Ball", c, {1.1f, 3.1f, z}, 0.16f, disc, Color::Hex(0xff5fd0));
  auto* body = home.Get<Rigidbody2D>();
  body->gravityScale = 0;
  body->freezeRotation = true;
  body->velocity({2.6f, 1.9f});
  auto* circle = home.Get<CircleCollider2D>();
  circle->bounciness = 1;
  circle->friction = 0;
  auto& sound = home.Add<AudioSource>();
  sound.clip = AudioClip::Tone("Boing", 660, 0.08f, 0.25f, Waveform::Triangle);
  home.Add<BallHome>().veocity = 3.2f;
  GameObject& trail = CreateObject("Trail", &home.transform());
  trail.Add<TrailRenderer>();

  GameObject& sensor = CreateObject("Off Screen", c);
  sensor.transform().position({0, -2.5f, z});
  auto& edge = sensor.Add<BoxCollider2D>();
  edge.size = {12, 1};
  edge.isTrigger = true;
  sensor.Add<OffScreen>();

  GameObject& drops = CreateObject("Drops", c);
  const Color colours[] = {Color::Hex(0xffd23f), Color::Hex(0x22d3c5), Color::Hex(0xff3b3b)};
  for (int i = 0; i < 3; ++i) {
    GameObject& drop =
        Ball2D("Drop", &drops.transform(), {-1.6f + 0.5f * i, 5.5f + 2.5f * i, z}, 0.12f, disc, colours[i]);
    drop.Get<Rigidbody2D>()->gravityScale = 0.35f;
    drop.Add<ball>();
  }
}

}  // namespace

void BuildDemoScene(Scene&) {
  AddAdObject();
  AddNotificationObject();
  // Seen from behind and above, as the level camera looks along +z.
  GameObject& cam = CreateObject("Main Camera");
  cam.transform().position({0, 5.5f, -7});
  cam.transform().eulerAngles({22, 0, 0});
  auto& camera = cam.Add<Camera>();
  camera.fieldOfView = 60;
  camera.backgroundColor = Color::Hex(0x7ad0ff);

  Shape("Ground", PrimitiveType::Plane, nullptr, {0, 0, 25}, {0.6f, 1, 6}, Color::Hex(0xe9e4f2));
  Shape("Grass", PrimitiveType::Plane, nullptr, {0, -0.05f, 30}, {8, 1, 8}, Color::Hex(0x6ccf5f));
  Shape("Red Box", PrimitiveType::Box, nullptr, {0, 0.5f, 2}, {1, 1, 1}, Color::Hex(0xff3b3b));
  Shape("Blue Box", PrimitiveType::Box, nullptr, {-1.8f, 0.75f, 8}, {1.5f, 1.5f, 1.5f}, Color::Hex(0x3b7bff));
  Shape("Gold Sphere", PrimitiveType::Sphere, nullptr, {1.6f, 0.6f, 5}, {1.2f, 1.2f, 1.2f}, Color::Hex(0xffd23f));
  Shape("Pink Sphere", PrimitiveType::Sphere, nullptr, {-1.2f, 0.5f, 4}, {1, 1, 1}, Color::Hex(0xff5fd0));
  Shape("Cylinder", PrimitiveType::Cylinder, nullptr, {2, 1, 11}, {1, 1, 1}, Color::Hex(0x22d3c5));
  Shape("Capsule", PrimitiveType::Capsule, nullptr, {-0.3f, 1, 13}, {0.8f, 0.8f, 0.8f}, Color::Hex(0xa855f7));
  Shape("Gate", PrimitiveType::Box, nullptr, {0, 1.5f, 17}, {3, 3, 0.2f}, Color(0.53f, 0.02f, 0.03f, 0.74f));

  // A box that turns, driven by an animator clip.
  GameObject& spinner =
      Shape("Spinner", PrimitiveType::Box, nullptr, {1.2f, 1.2f, 9}, {0.9f, 0.9f, 0.9f}, Color::Hex(0xff9f1c));
  auto& animator = spinner.Add<Animator>();
  auto spin = std::make_shared<AnimationClip>();
  spin->name = "Spin";
  spin->length = 4;
  spin->sample = [](GameObject& o, float t) { o.transform().localEulerAngles({20, t * 90, 0}); };
  animator.AddState(spin);

  GameObject& fx = CreateObject("Sparkles");
  fx.transform().position({0, 1.2f, 6});
  auto& ps = fx.Add<ParticleSystem>();
  ps.looping = true;
  ps.duration = 1.5f;
  ps.playOnAwake = true;
  ps.firstBurstCount(40);
  ps.startSpeed = 3;
  ps.startLifetime = 1.2f;
  ps.gravityModifier = 0.4f;
  ps.startSize = 0.18f;

  BuildBallCorner();

  GameObject& ui = CreateObject("Canvas");
  ui.Add<DemoOverlay>().labelPosition = {-1.8f, 2.2f, 8};
}

}  // namespace content
