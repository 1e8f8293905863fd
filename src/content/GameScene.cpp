// GameScene: builder of the "Game" scene: track, character, battle stretch,
// camera, HUD and the ad and notification objects. Main thread, inside a
// scene build.
#include "content/GameScene.h"

#include <algorithm>

#include "content/AdObject.h"
#include "content/BattleSection.h"
#include "content/Character.h"
#include "content/ContentKit.h"
#include "content/GameHud.h"
#include "content/LevelBall.h"
#include "content/LevelPalette.h"
#include "content/LevelTuning.h"
#include "content/NotificationObject.h"
#include "content/PickupAmounts.h"
#include "content/PickupSounds.h"
#include "content/TrackFraming.h"
#include "content/TrackPieces.h"
#include "content/WealthFeedback.h"
#include "content/WholeLabelsOnly.h"
#include "gameplay/CanvasController.h"
#include "gameplay/GameCompleteUIPanel.h"
#include "gameplay/GroundManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PlayerBehaviorController.h"
#include "gameplay/PlayerController.h"
#include "gameplay/ScoreUpdate.h"
#include "platform/core/World.h"
#include "platform/media/Camera.h"
#include "platform/media/ParticleSystem.h"
#include "playerdata/PlayerData.h"

namespace content {

using namespace platform;

namespace {

// The level camera, behind and above the character, looking down enough that
// the view ends below the horizon (the field of view is 70 degrees, so the
// top edge is 11 degrees down): the track shows about 39 m ahead of the
// character, so the finish of a longer track is out of view at the start and
// comes into view from the top as the run goes on (its foot at about 39 m,
// the whole 5 m arch from about 14 m).
constexpr float kCameraHeight = 9;  // metres above the track
constexpr float kCameraBehind = 7;  // metres behind the character
constexpr float kCameraPitch = 46;  // degrees down

// How far the level's surroundings reach along +z: ten patches and the finish.
constexpr float kLevelReach = 12 * kPatchLength + 30;

void Tree(Transform& parent, Vec3 at, float size, Color leaves) {
  GameObject& tree = CreateObject("Tree", &parent);
  tree.transform().localPosition(at);
  Shape("Trunk", PrimitiveType::Cylinder, &tree.transform(), {0, 0.6f * size, 0},
        {0.3f * size, 0.6f * size, 0.3f * size}, Color::Hex(0x8b5a2b));
  Shape("Leaves", PrimitiveType::Sphere, &tree.transform(), {0, 1.7f * size, 0},
        {1.6f * size, 1.5f * size, 1.6f * size}, leaves);
}

void Tower(Transform& parent, Vec3 at, Vec3 size, Color color) {
  GameObject& o = Shape("Building", PrimitiveType::Box, &parent, {at.x, size.y / 2, at.z}, size, color);
  // Rows of windows on the side that faces the track.
  float face = at.x < 0 ? size.x / 2 + 0.01f : -size.x / 2 - 0.01f;
  for (float y = 1.5f; y < size.y - 0.5f; y += 2.2f)
    Shape("Windows", PrimitiveType::Box, &o.transform(), {face / size.x, (y - size.y / 2) / size.y, 0},
          {0.02f / size.x, 0.8f / size.y, 0.8f}, Color::Hex(0xbfe3ff));
}

GameObject& Field(Transform& parent, Color color) {
  GameObject& f = Shape("Field", PrimitiveType::Plane, &parent, {0, -0.45f, kLevelReach / 2 - 20},
                        {10, 1, kLevelReach / 10 + 4}, color);
  return f;
}

// Three looks for a level; the level manager turns one of them on.
void LayoutVariants(Transform& levelParent) {
  GameObject& meadow = CreateObject("Meadow", &levelParent);
  Field(meadow.transform(), Color::Hex(0x6ccf5f));
  for (float z = 4; z < kLevelReach; z += 9) {
    Tree(meadow.transform(), {-8.5f, -0.45f, z}, 1.2f, Color::Hex(0x2f9e44));
    Tree(meadow.transform(), {8.5f + (static_cast<int>(z) % 3), -0.45f, z + 4}, 1.0f, Color::Hex(0x40c057));
  }
  meadow.SetActive(false);

  GameObject& city = CreateObject("City", &levelParent);
  Field(city.transform(), Color::Hex(0x9aa5b1));
  const Color towers[] = {Color::Hex(0x6c7a89), Color::Hex(0xf59f00), Color::Hex(0x748ffc), Color::Hex(0xe64980)};
  int i = 0;
  for (float z = 6; z < kLevelReach; z += 12, ++i) {
    Tower(city.transform(), {-11, 0, z}, {5, 6.0f + (i % 3) * 3, 6}, towers[i % 4]);
    Tower(city.transform(), {12, 0, z + 6}, {5, 8.0f + (i % 2) * 4, 6}, towers[(i + 2) % 4]);
  }
  city.SetActive(false);

  GameObject& beach = CreateObject("Beach", &levelParent);
  Field(beach.transform(), Color::Hex(0xf4d58d));
  Shape("Sea", PrimitiveType::Plane, &beach.transform(), {-40, -0.5f, kLevelReach / 2}, {6, 1, kLevelReach / 10 + 4},
        Color::Hex(0x3bc9db));
  for (float z = 8; z < kLevelReach; z += 14) {
    Tree(beach.transform(), {-9, -0.45f, z}, 1.3f, Color::Hex(0x37b24d));
    Shape("Umbrella", PrimitiveType::Cylinder, &beach.transform(), {9, 1.6f, z + 5}, {2.4f, 0.1f, 2.4f},
          Color::Hex(0xff6b6b));
    Shape("Pole", PrimitiveType::Cylinder, &beach.transform(), {9, 0.4f, z + 5}, {0.1f, 1.0f, 0.1f}, Color::white());
  }
  beach.SetActive(false);
}

}  // namespace

void BuildGameScene(Scene&) {
  AddAdObject();
  AddNotificationObject();
  // The level is read from the save once, as it starts; the run carries it from here on.
  const LevelTuning& tuning = Tuning();
  const LevelDefinition definition = DefineLevel(tuning, PlayerData::SelectedLevel());
  GameObject& levelObj = CreateObject("LevelManager");
  auto& level = levelObj.Add<LevelManager>();
  level.start = definition.run;
  GameObject& layouts = CreateObject("Level");
  level.levelParent = layouts;
  LayoutVariants(layouts.transform());

  GameObject& camObj = CreateObject("Main Camera");
  camObj.transform().position({0, kCameraHeight, -kCameraBehind});
  camObj.transform().eulerAngles({kCameraPitch, 0, 0});
  auto& camera = camObj.Add<Camera>();
  camera.fieldOfView = 70;
  camera.farClipPlane = 220;
  // A window narrower than 540 by 960 widens the field, so the character at
  // either end of its reach across the track stays in view.
  auto& framing = camObj.Add<TrackFraming>();
  framing.baseFieldOfView = camera.fieldOfView;
  framing.ahead = kCameraBehind;
  camera.backgroundColor = Color::Hex(0x7fd3ff);
  // The ball selected in the shop, bouncing beside the track as the level goes.
  BuildLevelBall(camObj);

  GameObject& track = CreateObject("Track");
  // Where the character stands before the first patch.
  GameObject& start = Shape("StartPad", PrimitiveType::Box, &track.transform(), {0, -0.2f, -6},
                            {2 * kTrackHalfWidth, 0.4f, 12}, palette::kTrack);
  start.Get<MeshRenderer>()->ground = true;
  GameObject& patches = CreateObject("Patches", &track.transform());
  auto& ground = track.Add<GroundManager>();
  ground.PatchParent = patches;
  ground.Patches = PatchTemplates();
  ground.endPatch = FinishPatchTemplate();
  ground.patchLength = kPatchLength;
  ground.maxNumberOfPatches = tuning.maxNumberOfPatches;
  ground.levelOffset = tuning.trackLevelOffset;
  ground.patchesAtStart = tuning.patchesAtStart;
  ground.changePatchAfterLevel = tuning.levelsPerNewPatch;
  ground.patchesInPlayAtMost = tuning.patchesInPlayAtMost;

  // The battle of giants runs beside the track, from near the start to near the finish.
  // Its length follows the level's track, so walking and fighting race each
  // other; giants walk a little slower than a character in good clothes.
  BattleSectionOptions battleOptions;
  battleOptions.origin = {6.9f, 0, 2};
  battleOptions.halfWidth = 1.7f;
  battleOptions.length = std::max(
      18.0f, kPatchLength * static_cast<float>(ground.PatchPerLevel(definition.run.index + ground.levelOffset)) + 4);
  battleOptions.giantSpeed = tuning.giantSpeed;
  battleOptions.firesPerSecond = tuning.firesPerSecond;
  battleOptions.bigGiantAfter = tuning.bigGiantAfter;
  BattleSection battle = BuildBattleSection(nullptr, battleOptions);
  level.Enemy = battle.enemyBase;

  GameHudParts hud = BuildGameHud(&battle);
  // A gate's label hides under the HUD's plates rather than show through them.
  if (auto* labels = battle.root->Get<WholeLabelsOnly>())
    for (RectTransform* cover : hud.covers) labels->covers.emplace_back(*cover);
  auto& score = CreateObject("ScoreUpdate").Add<ScoreUpdate>();
  score.cc = *hud.controller;
  // The doubled reward's burst of coins, in front of the camera wherever it is.
  GameObject& burst = CreateObject("Explosion", &camObj.transform());
  burst.transform().localPosition({0, -0.5f, 4});
  auto& explosion = burst.Add<ParticleSystem>();
  explosion.duration = 0.6f;
  explosion.firstBurstCount(80);
  explosion.startColor = palette::kGold;
  explosion.startSpeed = 5;
  explosion.startLifetime = 1.2f;
  explosion.startSize = 0.12f;
  explosion.gravityModifier = 0.7f;
  hud.resultPanel->explosion = explosion;
  hud.resultPanel->loseReward = definition.run.lossPay;
  CharacterParts character = BuildCharacter();
  PlayerBehaviorController& behaviour = *character.behaviour;
  RequireCreatedBefore(level, behaviour, "the character copies the level's threshold and start when it wakes");
  AddPickupSounds(behaviour.gameObject(), behaviour);
  behaviour.fill = hud.statusFill;
  behaviour.statusTxt = hud.statusText;
  GameObject& feedbackObj = CreateObject("WealthFeedback");
  auto& feedback = feedbackObj.Add<WealthFeedback>();
  RequireCreatedBefore(behaviour, feedback, "the feedback's start reads the first status the character drew");
  feedback.behaviour = behaviour;
  feedback.amounts = hud.amounts;
  feedback.statusName = *hud.statusName;
  behaviour.gradient.SetKeys({{Color::Hex(0xe03131), 0}, {Color::Hex(0xfab005), 0.5f}, {Color::Hex(0x2fbf4a), 1}},
                             {{1, 0}, {1, 1}});

  auto& controller = CreateObject("PlayerController").Add<PlayerController>();
  controller.playerParent = *character.root;
  // Forward metres per step, Poor to Bling: the richer, the faster.
  controller.speedWalk.assign(tuning.speedWalk.begin(), tuning.speedWalk.end());
  controller.speedBounceInSeconds = tuning.speedBounceInSeconds;
  controller.camGame = camera;
  controller.CameraOfSet = {0, 0, kCameraBehind};
}

}  // namespace content
