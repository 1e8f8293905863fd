// DemoScene: builder of the "Demo" scene.
#include "content/DemoScene.h"

#include "content/AdObject.h"
#include "content/DemoOverlay.h"
#include "platform/core/World.h"
#include "platform/media/Animator.h"
#include "platform/media/Camera.h"
#include "platform/media/MeshRenderer.h"
#include "platform/media/ParticleSystem.h"

namespace content {

using namespace platform;

namespace {

GameObject& Shape(const char* name, PrimitiveType type, Vec3 position, Vec3 scale, Color color) {
  GameObject& o = CreateObject(name);
  o.transform().position(position);
  o.transform().localScale(scale);
  auto& mr = o.Add<MeshRenderer>();
  mr.primitive = type;
  mr.material.color = color;
  return o;
}

}  // namespace

void BuildDemoScene(Scene&) {
  AddAdObject();
  // Seen from behind and above, as the level camera looks along +z.
  GameObject& cam = CreateObject("Main Camera");
  cam.transform().position({0, 5.5f, -7});
  cam.transform().eulerAngles({22, 0, 0});
  auto& camera = cam.Add<Camera>();
  camera.fieldOfView = 60;
  camera.backgroundColor = Color::Hex(0x7ad0ff);

  Shape("Ground", PrimitiveType::Plane, {0, 0, 25}, {0.6f, 1, 6}, Color::Hex(0xe9e4f2));
  Shape("Grass", PrimitiveType::Plane, {0, -0.05f, 30}, {8, 1, 8}, Color::Hex(0x6ccf5f));
  Shape("Red Box", PrimitiveType::Box, {0, 0.5f, 2}, {1, 1, 1}, Color::Hex(0xff3b3b));
  Shape("Blue Box", PrimitiveType::Box, {-1.8f, 0.75f, 8}, {1.5f, 1.5f, 1.5f}, Color::Hex(0x3b7bff));
  Shape("Gold Sphere", PrimitiveType::Sphere, {1.6f, 0.6f, 5}, {1.2f, 1.2f, 1.2f}, Color::Hex(0xffd23f));
  Shape("Pink Sphere", PrimitiveType::Sphere, {-1.2f, 0.5f, 4}, {1, 1, 1}, Color::Hex(0xff5fd0));
  Shape("Cylinder", PrimitiveType::Cylinder, {2, 1, 11}, {1, 1, 1}, Color::Hex(0x22d3c5));
  Shape("Capsule", PrimitiveType::Capsule, {-0.3f, 1, 13}, {0.8f, 0.8f, 0.8f}, Color::Hex(0xa855f7));
  Shape("Gate", PrimitiveType::Box, {0, 1.5f, 17}, {3, 3, 0.2f}, Color(0.53f, 0.02f, 0.03f, 0.74f));

  // A box that turns, driven by an animator clip.
  GameObject& spinner = Shape("Spinner", PrimitiveType::Box, {1.2f, 1.2f, 9}, {0.9f, 0.9f, 0.9f}, Color::Hex(0xff9f1c));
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

  GameObject& ui = CreateObject("Canvas");
  ui.Add<DemoOverlay>().labelPosition = {-1.8f, 2.2f, 8};
}

}  // namespace content
