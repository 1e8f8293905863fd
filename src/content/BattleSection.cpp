// BattleSection: builder of the battle stretch. Sizes are metres; the giant
// templates are modelled in hundredths because a giant's scale is its health
// (100 small, 300 big).
#include "content/BattleSection.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/BattleSound.h"
#include "content/ContentKit.h"
#include "content/WholeLabelsOnly.h"
#include "gameplay/battle/AnemySpawner.h"
#include "gameplay/battle/Cannon.h"
#include "gameplay/battle/Giant.h"
#include "gameplay/battle/Spawner.h"
#include "gameplay/battle/multiplaier.h"
#include "platform/core/World.h"
#include "platform/media/Animator.h"
#include "platform/media/MeshRenderer.h"
#include "platform/media/SpriteRenderer.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text3D.h"

namespace content {

using namespace platform;

namespace {

GameObject& Point(const char* name, Transform* parent, Vec3 localPosition) {
  GameObject& o = CreateObject(name, parent);
  o.transform().localPosition(localPosition);
  return o;
}

// A gate's sign: the dark plate behind its factor (the factors are "X3" to
// "X9", and "X0"), narrower than its gate, so that neighbours' signs stay
// apart. A plain rectangle: the scene draws a sprite in cells, too coarse
// for round corners.
constexpr Color kSignPlate = Color(0.08f, 0.05f, 0.2f, 0.82f);
constexpr Vec2 kSignLines = WholeLabelsOnly::kPlateLines;
// The sign's centre above the ground, just over its 2.4 m gate.
constexpr float kSignHeight = 2.85f;

/// Hangs a plate under `label`'s object and lists both with `labels`.
void Sign(Text3D& label, WholeLabelsOnly& labels) {
  GameObject& plateObject = CreateObject("Plate", &label.transform());
  auto& plate = plateObject.Add<SpriteRenderer>();
  plate.size = {kSignLines.x * label.lineHeight, kSignLines.y * label.lineHeight};
  plate.color = kSignPlate;
  labels.labels.push_back(label);
  labels.plates.push_back(plate);
}

constexpr Color kPlayerBody = Color::Hex(0x1e9bff);
constexpr Color kPlayerHead = Color::Hex(0xffd34d);
constexpr Color kEnemyBody = Color::Hex(0xd62839);
constexpr Color kEnemyHead = Color::Hex(0x4a1020);

}  // namespace

Prefab GiantTemplate(const char* name, const char* tag, int layer, Color body, Color head, float speed, float reach) {
  std::string tagName = tag;
  return Prefab{
      name, [tagName, layer, body, head, speed, reach](GameObject& root) {
        root.tag(tagName);
        root.layer(layer);
        auto& nav = root.Add<NavAgent>();
        nav.speed = speed;
        root.Add<Rigidbody>();
        auto& box = root.Add<BoxCollider>();
        box.isTrigger = true;
        // `reach` wide (0.8 m, the giant's own width, by default) and 1.5 m
        // tall at scale 100, standing on the ground.
        box.size = {reach / 100, 0.015f, 0.008f};
        box.center = {0, 0.0075f, 0};
        // Its thump when it meets the other side, heard before its rules settle the contact.
        if (tagName == "MyGiant") root.Add<BattleSound>().place = BattleSound::Place::PlayerGiant;
        root.Add<Giant>();
        // Metres at scale 100, written as hundredths.
        const float u = 0.01f;
        Transform* t = &root.transform();
        Color legs = Color::Lerp(body, Color::black(), 0.35f);
        Shape("Leg L", PrimitiveType::Box, t, Vec3{-0.13f, 0.3f, 0} * u, Vec3{0.2f, 0.6f, 0.24f} * u, legs);
        Shape("Leg R", PrimitiveType::Box, t, Vec3{0.13f, 0.3f, 0} * u, Vec3{0.2f, 0.6f, 0.24f} * u, legs);
        Shape("Torso", PrimitiveType::Box, t, Vec3{0, 0.88f, 0} * u, Vec3{0.56f, 0.58f, 0.32f} * u, body);
        Shape("Arm L", PrimitiveType::Box, t, Vec3{-0.36f, 0.86f, 0} * u, Vec3{0.15f, 0.54f, 0.18f} * u, body);
        Shape("Arm R", PrimitiveType::Box, t, Vec3{0.36f, 0.86f, 0} * u, Vec3{0.15f, 0.54f, 0.18f} * u, body);
        Shape("Head", PrimitiveType::Sphere, t, Vec3{0, 1.33f, 0} * u, Vec3{0.34f, 0.34f, 0.34f} * u, head);
        root.SetActive(false);  // SpawnObject activates it once it is set up
      }};
}

BattleSection BuildBattleSection(Transform* parent, const BattleSectionOptions& options) {
  BattleSection out;
  Physics::IgnoreLayerCollision(kPlayerGiantLayer, kPlayerGiantLayer);
  Physics::IgnoreLayerCollision(kEnemyGiantLayer, kEnemyGiantLayer);
  out.playerGiant =
      GiantTemplate("My Giant", "MyGiant", kPlayerGiantLayer, kPlayerBody, kPlayerHead, options.giantSpeed);
  out.enemyGiant = GiantTemplate("Enemy Giant", "Enemy", kEnemyGiantLayer, kEnemyBody, kEnemyHead,
                                 options.enemyGiantSpeed, options.enemyReach);

  const float w = std::max(options.halfWidth, 1.5f);
  const float len = std::max(options.length, 8.0f);
  GameObject& root = CreateObject("Battle", parent);
  root.transform().position(options.origin);
  out.root = root;
  out.halfWidth = w;
  out.length = len;
  Transform* r = &root.transform();

  // The field the giants walk on, a little wider and longer than their path.
  auto& field = Shape("Battle Field", PrimitiveType::Plane, r, {0, 0.01f, len / 2},
                      {(2 * w + 2) / 10, 1, (len + 6) / 10}, Color::Hex(0xc9a46a));
  field.Get<MeshRenderer>()->ground = true;
  Shape("Rail", PrimitiveType::Box, r, {0, 0.15f, 0}, {2 * w + 1, 0.3f, 0.6f}, Color::Hex(0x5b5f6b));

  // The enemy base at the far end, with its spawner in front of it.
  GameObject& base = CreateObject("Enemy Base", r);
  base.transform().localPosition({0, 0, len});
  Shape("Tower", PrimitiveType::Box, &base.transform(), {0, 1.5f, 0.5f}, {3.2f, 3, 2}, Color::Hex(0x8e1b2b));
  Shape("Roof", PrimitiveType::Box, &base.transform(), {0, 3.25f, 0.5f}, {3.6f, 0.5f, 2.4f}, Color::Hex(0x3d0c14));
  Shape("Door", PrimitiveType::Box, &base.transform(), {0, 0.7f, -0.52f}, {1.1f, 1.4f, 0.1f}, Color::Hex(0x1b0508));
  auto& baseVolume = base.Add<BoxCollider>();
  baseVolume.isTrigger = true;
  baseVolume.size = {3.4f, 3, 2.4f};
  baseVolume.center = {0, 1.5f, 0.3f};
  GameObject& enemyDoor = Point("Enemy Spawn Point", &base.transform(), {0, 0, -1.6f});

  // The cannon: a carriage that its clip slides along the rail, firing from
  // the muzzle at a steady beat while the screen is held.
  GameObject& cannonObj = CreateObject("Cannon", r);
  GameObject& cannonTarget = Point("Cannon Target", r, {0, 0, 0.2f});
  auto& cannonVolume = cannonObj.Add<BoxCollider>();
  cannonVolume.isTrigger = true;
  cannonVolume.size = {2 * w + 1, 2, 1.6f};
  cannonVolume.center = {0, 1, 0};
  GameObject& carriage = Point("Carriage", &cannonObj.transform(), {0, 0, 0});
  Shape("Carriage Body", PrimitiveType::Box, &carriage.transform(), {0, 0.55f, 0}, {1.1f, 0.5f, 1},
        Color::Hex(0x2b2d42));
  Shape("Wheel L", PrimitiveType::Sphere, &carriage.transform(), {-0.6f, 0.35f, 0}, {0.5f, 0.5f, 0.5f},
        Color::Hex(0x8d5a2b));
  Shape("Wheel R", PrimitiveType::Sphere, &carriage.transform(), {0.6f, 0.35f, 0}, {0.5f, 0.5f, 0.5f},
        Color::Hex(0x8d5a2b));
  GameObject& barrel = Shape("Barrel", PrimitiveType::Cylinder, &carriage.transform(), {0, 1.0f, 0.45f},
                             {0.5f, 0.65f, 0.5f}, Color::Hex(0x40444f));
  barrel.transform().localEulerAngles({80, 0, 0});  // the cylinder's axis tipped from +y toward +z
  GameObject& muzzle = Point("Muzzle", &carriage.transform(), {0, 0, 1.6f});  // on the ground ahead of the barrel
  out.muzzle = muzzle;
  out.carriage = carriage;

  auto& cannonSpawner = cannonObj.Add<Spawner>();
  cannonSpawner.smallGaint = out.playerGiant;
  cannonSpawner.cannonSpawnPoint = muzzle;
  cannonSpawner.target = base;
  cannonSpawner.giantRotation = {0, 0, 0};
  cannonSpawner.isEnenmy = false;
  auto& animator = cannonObj.Add<Animator>();
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "Fire";
  // Five shots per pass, half a beat off the loop point; the sweep's period
  // is the pass, so the five shots leave from five places across the rail.
  const float beat = 1.0f / std::max(options.firesPerSecond, 0.1f);
  clip->length = 5 * beat;
  clip->loop = true;
  Ref<Spawner> fire = cannonSpawner;
  for (int i = 0; i < 5; ++i)
    clip->events.push_back({(i + 0.5f) * beat, [fire] {
                              if (fire) fire->SpawnObject();
                            }});
  Ref<GameObject> slide = carriage;
  const float sweep = w - 0.4f, period = clip->length;
  if (!options.aimedByCharacter)
    clip->sample = [slide, sweep, period](GameObject&, float time) {
      if (slide) slide->transform().localPosition({sweep * std::sin(2 * kPi * time / period), 0, 0});
    };
  animator.AddState(clip);
  animator.enabled(false);  // stands still until the first press
  auto& cannon = cannonObj.Add<Cannon>();
  cannon.anim = animator;
  out.cannon = cannon;
  out.cannonSpawner = cannonSpawner;

  auto& enemySpawner = base.Add<Spawner>();
  enemySpawner.smallGaint = out.enemyGiant;
  enemySpawner.cannonSpawnPoint = enemyDoor;
  enemySpawner.target = cannonTarget;
  enemySpawner.giantRotation = {0, 180, 0};
  enemySpawner.isEnenmy = true;
  enemySpawner.BigGiantAfter = options.bigGiantAfter;
  base.Add<BattleSound>().place = BattleSound::Place::EnemyBase;
  auto& enemyBase = base.Add<AnemySpawner>();
  enemyBase.spawner = enemySpawner;
  enemyBase.maxHealth = options.maxHealth;
  enemyBase.timeBetweenEnemySpawn = options.timeBetweenEnemySpawn;
  out.enemyBase = enemyBase;
  out.enemySpawner = enemySpawner;

  // A row of gates across the stretch, a third of the way to the base, side
  // by side so that each giant passes at most one of them.
  const int gateCount = static_cast<int>(options.gateIds.size());
  const float gateWidth = gateCount > 0 ? 2 * w / gateCount : 0;
  const float gateZ = len * 0.33f;
  auto& wholeLabels = root.Add<WholeLabelsOnly>();
  for (int i = 0; i < gateCount; ++i) {
    float x = -w + gateWidth * (i + 0.5f);
    std::string label = "Gate " + std::to_string(options.gateIds[i]);
    GameObject& gate = CreateObject(label, r);
    gate.transform().localPosition({x, 1.2f, gateZ});
    auto& frame = gate.Add<MeshRenderer>();
    frame.primitive = PrimitiveType::Box;
    frame.material.color = Color(0.35f, 0.75f, 1.0f, 0.45f);
    gate.transform().localScale({gateWidth - 0.15f, 2.4f, 0.25f});
    auto& volume = gate.Add<BoxCollider>();
    volume.isTrigger = true;
    // Before the gate's rules: it hears a giant's gates as they were before the contact.
    auto& gateSound = gate.Add<BattleSound>();
    auto& mul = gate.Add<multiplaier>();
    gateSound.place = BattleSound::Place::Gate;
    gateSound.gate = mul;
    mul.id = options.gateIds[i];
    mul.canDelete = i == options.deleteGate;
    // Children of the scaled gate live in a sibling holder so their sizes stay metres.
    GameObject& extras = CreateObject(label + " Marks", r);
    extras.transform().localPosition({x, 0, gateZ});
    GameObject& text = CreateObject("Factor", &extras.transform());
    text.transform().localPosition({0, kSignHeight, 0});
    auto& t3 = text.Add<Text3D>();
    // Sized so that "X9" stays narrower than its gate and neighbours never run together.
    t3.lineHeight = std::min(0.9f, 0.5f * gateWidth);
    t3.bold = true;
    t3.color = Color::white();
    mul.text = t3;
    Sign(t3, wholeLabels);
    if (mul.canDelete) {
      // The gate hides its factor; it says what it does instead: none come out.
      GameObject& mark = CreateObject("Delete Mark", &extras.transform());
      mark.transform().localPosition({0, kSignHeight, 0});
      auto& deletes = mark.Add<Text3D>();
      deletes.text = "X0";
      deletes.lineHeight = t3.lineHeight;
      deletes.bold = true;
      deletes.color = Color::Hex(0xff5a5a);
      Sign(deletes, wholeLabels);
    }
    mul.spawnerPose = Point("Copies", &extras.transform(), {0, 0, 1.3f});
    out.gates.push_back(mul);
  }
  return out;
}

}  // namespace content
