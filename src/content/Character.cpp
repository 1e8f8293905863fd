// Character: builder of the player's character (outfits, body, pick-up
// effects, trigger body) with ContentKit's shapes. Depends on gameplay's
// character components. Main thread, inside a scene build.
#include "content/Character.h"

#include <cmath>
#include <memory>

#include "content/ContentKit.h"
#include "gameplay/PlayerBehaviorController.h"
#include "gameplay/TriggerCaller.h"
#include "platform/core/World.h"
#include "platform/media/Animator.h"
#include "platform/media/ParticleSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace content {

using namespace platform;

namespace {

const Color kSkin = kCharacterSkin;

// A limb that swings about its top end: the piece sits at the joint and its
// mesh hangs below it, so the walk clip can turn the piece itself.
GameObject& Limb(const std::string& name, Transform& body, Vec3 joint, Vec3 size, Color color) {
  GameObject& piece = CreateObject(name, &body);
  piece.transform().localPosition(joint);
  Shape("Mesh", PrimitiveType::Box, &piece.transform(), {0, -size.y / 2, 0}, size, color);
  return piece;
}

using Outfit = PlayerBehaviorController::Objects;

// The pieces every outfit has: torso, two sleeves, two legs with shoes.
Outfit BasicOutfit(Transform& body, const std::string& tag, const OutfitColors& c) {
  Outfit o;
  o.push_back(Shape("Torso" + tag, PrimitiveType::Box, &body, {0, 1.08f, 0}, {0.56f, 0.62f, 0.32f}, c.shirt));
  o.push_back(Limb("ArmL" + tag, body, {-0.37f, 1.36f, 0}, {0.15f, 0.56f, 0.16f}, c.sleeves));
  o.push_back(Limb("ArmR" + tag, body, {0.37f, 1.36f, 0}, {0.15f, 0.56f, 0.16f}, c.sleeves));
  GameObject& legL = Limb("LegL" + tag, body, {-0.14f, 0.78f, 0}, {0.21f, 0.66f, 0.23f}, c.legs);
  GameObject& legR = Limb("LegR" + tag, body, {0.14f, 0.78f, 0}, {0.21f, 0.66f, 0.23f}, c.legs);
  Shape("Shoe", PrimitiveType::Box, &legL.transform(), {0, -0.72f, 0.05f}, {0.22f, 0.1f, 0.32f}, c.shoes);
  Shape("Shoe", PrimitiveType::Box, &legR.transform(), {0, -0.72f, 0.05f}, {0.22f, 0.1f, 0.32f}, c.shoes);
  o.push_back(legL);
  o.push_back(legR);
  return o;
}

void Add(Outfit& o, GameObject& piece) { o.push_back(piece); }

std::shared_ptr<AnimationClip> WalkClip() {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "Walk";
  clip->length = 0.7f;
  clip->sample = [](GameObject& body, float t) {
    float phase = std::sin(t / 0.7f * 2 * kPi);
    float swing = 32 * phase;
    for (Transform* child : body.transform().children()) {
      const std::string& n = child->gameObject().name();
      if (n.rfind("LegL", 0) == 0 || n.rfind("ArmR", 0) == 0) child->localEulerAngles({swing, 0, 0});
      if (n.rfind("LegR", 0) == 0 || n.rfind("ArmL", 0) == 0) child->localEulerAngles({-swing, 0, 0});
    }
    body.transform().localPosition({0, 0.05f * std::abs(phase), 0});
  };
  return clip;
}

std::shared_ptr<AnimationClip> DanceClip() {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "Dance";
  clip->length = 0.8f;
  clip->sample = [](GameObject& body, float t) {
    float phase = std::sin(t / 0.8f * 2 * kPi);
    body.transform().localPosition({0, 0.25f * std::abs(phase), 0});
    body.transform().localEulerAngles({0, 180 + 25 * phase, 0});
    for (Transform* child : body.transform().children()) {
      const std::string& n = child->gameObject().name();
      if (n.rfind("ArmL", 0) == 0) child->localEulerAngles({0, 0, -150 + 20 * phase});
      if (n.rfind("ArmR", 0) == 0) child->localEulerAngles({0, 0, 150 - 20 * phase});
    }
  };
  return clip;
}

ParticleSystem& Burst(const std::string& name, Transform& parent, Color color, int count) {
  GameObject& o = CreateObject(name, &parent);
  o.transform().localPosition({0, 1.2f, 0});
  auto& ps = o.Add<ParticleSystem>();
  ps.duration = 0.4f;
  ps.firstBurstCount(count);
  ps.startColor = color;
  ps.startSpeed = 3.5f;
  ps.startLifetime = 0.7f;
  ps.startSize = 0.16f;
  ps.gravityModifier = 0.8f;
  return ps;
}

}  // namespace

OutfitColors OutfitLook(welthStatus status) {
  switch (status) {
    case welthStatus::Poor:  // a torn brown sack of a shirt, patched shorts, bare feet
      return {Color::Hex(0x7a5a34), kSkin, Color::Hex(0x59504a), kSkin};
    case welthStatus::BelowNormal:  // a grey tee and brown trousers
      return {Color::Hex(0x9ca3af), kSkin, Color::Hex(0x6b4f36), Color::Hex(0x4b4b4b)};
    case welthStatus::Normal:  // a blue shirt, jeans and white trainers
      return {Color::Hex(0x3b82f6), Color::Hex(0x3b82f6), Color::Hex(0x1e3a8a), Color::white()};
    case welthStatus::BelewRich:  // a green polo and khakis
      return {Color::Hex(0x10b981), Color::Hex(0x10b981), Color::Hex(0xc8b27a), Color::Hex(0x7c4a1e)};
    case welthStatus::Rich:  // a navy suit
      return {Color::Hex(0x1e2b4d), Color::Hex(0x1e2b4d), Color::Hex(0x1e2b4d), Color::black()};
    case welthStatus::Business:  // a black suit
      return {Color::Hex(0x18181b), Color::Hex(0x18181b), Color::Hex(0x18181b), Color::Hex(0x5a2e0e)};
    case welthStatus::Bling:  // a gold suit
      return {Color::Hex(0xffd23f), Color::Hex(0xffd23f), Color::Hex(0xe9b824), Color::Hex(0xfff1a8)};
  }
  return OutfitLook(welthStatus::Normal);
}

CharacterParts BuildCharacter() {
  GameObject& root = CreateObject("Player");
  root.Add<Rigidbody>();
  auto& body = root.Add<SphereCollider>();
  body.radius = 0.45f;
  body.center = {0, 0.9f, 0};
  root.Add<TriggerCaller>();

  GameObject& character = CreateObject("Character", &root.transform());
  auto& behaviour = character.Add<PlayerBehaviorController>();

  GameObject& bodyObj = CreateObject("Body", &character.transform());
  auto& anim = bodyObj.Add<Animator>();
  anim.speedParameter = "Speed";
  anim.speed = 2.2f;
  anim.AddState(WalkClip());
  anim.AddState(DanceClip());
  anim.AddTriggerTransition("Win", "Dance");
  behaviour.anim = anim;
  behaviour.speedModifire = 0.5f;
  Transform& b = bodyObj.transform();

  // Worn in every status: head, hair and hands.
  behaviour.mustOnObjects.push_back(
      Shape("Head", PrimitiveType::Sphere, &b, {0, 1.62f, 0}, {0.4f, 0.42f, 0.4f}, kSkin));
  behaviour.mustOnObjects.push_back(
      Shape("Hair", PrimitiveType::Sphere, &b, {0, 1.74f, -0.03f}, {0.38f, 0.22f, 0.38f}, kCharacterHair));
  behaviour.mustOnObjects.push_back(
      Shape("Ponytail", PrimitiveType::Sphere, &b, {0, 1.56f, -0.2f}, {0.15f, 0.3f, 0.15f}, kCharacterHair));
  behaviour.mustOnObjects.push_back(
      Shape("Neck", PrimitiveType::Cylinder, &b, {0, 1.42f, 0}, {0.14f, 0.06f, 0.14f}, kSkin));

  // Poor: a torn brown sack of a shirt, patched shorts, bare feet.
  Outfit poor = BasicOutfit(b, "_Poor", OutfitLook(welthStatus::Poor));
  Add(poor,
      Shape("Patch_Poor", PrimitiveType::Box, &b, {0.12f, 1.0f, 0.17f}, {0.16f, 0.14f, 0.02f}, Color::Hex(0xb08040)));
  Add(poor,
      Shape("Tear_Poor", PrimitiveType::Box, &b, {-0.15f, 1.25f, 0.17f}, {0.12f, 0.05f, 0.02f}, Color::Hex(0x3d2a14)));
  behaviour.PoorOutFit = poor;

  // Below normal: a grey tee and brown trousers.
  behaviour.belowNormalOutFit = BasicOutfit(b, "_BelowNormal", OutfitLook(welthStatus::BelowNormal));

  // Normal: a blue shirt, jeans and white trainers.
  behaviour.normalOutFit = BasicOutfit(b, "_Normal", OutfitLook(welthStatus::Normal));

  // Below rich: a green polo, khakis and a gold watch.
  Outfit belowRich = BasicOutfit(b, "_BelowRich", OutfitLook(welthStatus::BelewRich));
  Add(belowRich,
      Shape("Collar_BelowRich", PrimitiveType::Box, &b, {0, 1.37f, 0.05f}, {0.3f, 0.06f, 0.25f}, Color::white()));
  behaviour.belowRichOutFit = belowRich;

  // Rich: a navy suit, white shirt and a red tie.
  Outfit rich = BasicOutfit(b, "_Rich", OutfitLook(welthStatus::Rich));
  Add(rich, Shape("Shirt_Rich", PrimitiveType::Box, &b, {0, 1.17f, 0.165f}, {0.16f, 0.42f, 0.01f}, Color::white()));
  Add(rich, Shape("Tie_Rich", PrimitiveType::Box, &b, {0, 1.13f, 0.175f}, {0.07f, 0.36f, 0.01f}, Color::Hex(0xdc2626)));
  behaviour.richOutFit = rich;

  // Business: a black suit with a gold tie, a hat and a briefcase.
  Outfit business = BasicOutfit(b, "_Business", OutfitLook(welthStatus::Business));
  Add(business,
      Shape("Shirt_Business", PrimitiveType::Box, &b, {0, 1.17f, 0.165f}, {0.16f, 0.42f, 0.01f}, Color::white()));
  Add(business,
      Shape("Tie_Business", PrimitiveType::Box, &b, {0, 1.13f, 0.175f}, {0.07f, 0.36f, 0.01f}, Color::Hex(0xf5c542)));
  Add(business,
      Shape("Hat_Business", PrimitiveType::Cylinder, &b, {0, 1.9f, 0}, {0.36f, 0.1f, 0.36f}, Color::Hex(0x18181b)));
  Add(business,
      Shape("Brim_Business", PrimitiveType::Cylinder, &b, {0, 1.81f, 0}, {0.56f, 0.02f, 0.56f}, Color::Hex(0x18181b)));
  Add(business,
      Shape("Case_Business", PrimitiveType::Box, &b, {0.5f, 0.68f, 0}, {0.12f, 0.34f, 0.46f}, Color::Hex(0x8b5a2b)));
  behaviour.busniessOutFit = business;

  // Bling: a gold suit, a chain, shades and a crown.
  Color gold = Color::Hex(0xffd23f);
  Outfit bling = BasicOutfit(b, "_Bling", OutfitLook(welthStatus::Bling));
  for (int i = 0; i < 9; ++i) {
    float a = kPi * (0.15f + 0.7f * static_cast<float>(i) / 8.0f);
    Add(bling, Shape("Chain_Bling", PrimitiveType::Sphere, &b, {0.2f * std::cos(a), 1.38f - 0.28f * std::sin(a), 0.17f},
                     {0.07f, 0.07f, 0.07f}, Color::Hex(0xfff7c2)));
  }
  Add(bling, Shape("Medal_Bling", PrimitiveType::Cylinder, &b, {0, 1.07f, 0.18f}, {0.16f, 0.02f, 0.16f},
                   Color::Hex(0xfff7c2)));
  bling.back()->transform().localEulerAngles({90, 0, 0});
  Add(bling,
      Shape("Shades_Bling", PrimitiveType::Box, &b, {0, 1.65f, 0.19f}, {0.36f, 0.08f, 0.04f}, Color::Hex(0x111111)));
  Add(bling, Shape("Crown_Bling", PrimitiveType::Cylinder, &b, {0, 1.9f, 0}, {0.3f, 0.09f, 0.3f}, gold));
  for (int i = 0; i < 5; ++i) {
    float a = 2 * kPi * static_cast<float>(i) / 5.0f;
    Add(bling, Shape("CrownTip_Bling", PrimitiveType::Sphere, &b, {0.14f * std::sin(a), 2.02f, 0.14f * std::cos(a)},
                     {0.07f, 0.1f, 0.07f}, gold));
  }
  behaviour.billingOutFit = bling;

  // Everything starts off; the first evaluation dresses the character.
  for (Transform* child : b.children()) child->gameObject().SetActive(false);

  behaviour.moneyColletPS = Burst("MoneyFX", character.transform(), gold, 26);
  behaviour.moneyLosePS = Burst("LoseFX", character.transform(), Color::Hex(0x8b1e2d), 22);
  return {&root, &behaviour};
}

}  // namespace content
