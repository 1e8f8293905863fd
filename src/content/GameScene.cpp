// GameScene: builder of the "Game" scene: track, character, battle stretch,
// camera, HUD and the ad and notification objects. Main thread, inside a
// scene build.
#include "content/GameScene.h"

#include <algorithm>

#include "content/AdObject.h"
#include "content/BattleSection.h"
#include "content/CannonAim.h"
#include "content/Character.h"
#include "content/ContentKit.h"
#include "content/GameHud.h"
#include "content/LevelBall.h"
#include "content/LevelPalette.h"
#include "content/LevelPlan.h"
#include "content/LevelStartTitle.h"
#include "content/LevelThemes.h"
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
  const LevelPlan& plan = definition.plan;
  const LevelTheme& theme = LevelThemes()[static_cast<size_t>(plan.theme)];
  // The level's look is its theme's: the level manager turns on the one layout there is.
  GameObject& layouts = CreateObject("Level");
  level.levelParent = layouts;
  GameObject& scenery = CreateObject(theme.name, &layouts.transform());
  BuildThemeScenery(scenery.transform(), theme, kLevelReach);
  scenery.SetActive(false);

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
  camera.backgroundColor = theme.sky;
  // The ball selected in the shop, bouncing beside the track as the level goes.
  BuildLevelBall(camObj);

  GameObject& track = CreateObject("Track");
  // Where the character stands before the first patch.
  GameObject& start = Shape("StartPad", PrimitiveType::Box, &track.transform(), {0, -0.2f, -6},
                            {2 * kTrackHalfWidth, 0.4f, 12}, Lit(theme, theme.track));
  start.Get<MeshRenderer>()->ground = true;
  GameObject& patches = CreateObject("Patches", &track.transform());
  auto& ground = track.Add<GroundManager>();
  ground.PatchParent = patches;
  const TrackLook look{Lit(theme, theme.track), Lit(theme, theme.lane), Lit(theme, theme.rail)};
  // The track opens with the plan's patches, then draws evenly from the
  // plan's templates: those are the first of the ground's list (patches in
  // play from the start, none unlocked by level), the opening's others after.
  const std::vector<Prefab> all = PatchTemplates(look);
  std::vector<int> listed = plan.templates;
  for (int t : plan.templates) ground.Patches.push_back(all[static_cast<size_t>(t)]);
  for (int t : plan.opening) {
    auto at = std::find(listed.begin(), listed.end(), t);
    if (at == listed.end()) {
      listed.push_back(t);
      ground.Patches.push_back(all[static_cast<size_t>(t)]);
      at = listed.end() - 1;
    }
    ground.patchOrder.push_back(static_cast<int>(at - listed.begin()));
  }
  ground.patchesAtStart = static_cast<int>(plan.templates.size());
  ground.changePatchAfterLevel = 0;
  ground.endPatch = FinishPatchTemplate(look);
  ground.patchLength = kPatchLength;
  ground.maxNumberOfPatches = plan.patches;
  ground.levelOffset = tuning.trackLevelOffset;

  // The battle of giants runs beside the track, from near the start to near the finish.
  // Its length follows the level's track, so walking and fighting race each
  // other; giants walk a little slower than a character in good clothes.
  BattleSectionOptions battleOptions;
  battleOptions.origin = {6.9f, 0, 2};
  battleOptions.halfWidth = 1.7f;
  battleOptions.length = std::max(
      18.0f, kPatchLength * static_cast<float>(ground.PatchPerLevel(definition.run.index + ground.levelOffset)) + 4);
  battleOptions.giantSpeed = tuning.giantSpeed;
  battleOptions.enemyGiantSpeed = tuning.giantSpeed;
  battleOptions.firesPerSecond = tuning.firesPerSecond;
  battleOptions.bigGiantAfter = tuning.bigGiantAfter;
  const bool battleLevel = plan.kind == LevelKind::Battle;
  if (battleLevel) {
    // A battle level: a short stretch, so the giants meet while the walk is
    // on; the cannon aims where the character walks, and the delete gate
    // stands in the middle, so steering picks the gates.
    battleOptions.length = plan.enemy.stretchLength;
    battleOptions.bigGiantAfter = plan.enemy.bigGiantAfter;
    battleOptions.deleteGate = 1;
    battleOptions.aimedByCharacter = true;
    // The player's giants march faster than the enemy's: the base can fall
    // before the first enemy reaches the cannon, if enough giants get there.
    battleOptions.giantSpeed = tuning.battleGiantSpeed;
    // One front across the stretch: the side that sends more pushes it.
    battleOptions.enemyReach = 2 * battleOptions.halfWidth;
  }
  BattleSection battle = BuildBattleSection(nullptr, battleOptions);
  level.Enemy = battle.enemyBase;

  GameHudParts hud = BuildGameHud(&battle);
  // The level's name over the track while it starts.
  if (hud.canvas) {
    RectTransform& banner = UiElement("LevelTitle", hud.canvas->transform(), {.size = {1000, 220}, .offset = {0, 430}});
    auto& title = banner.gameObject().Add<LevelStartTitle>();
    title.plate = UiImage("Plate", banner.transform(),
                          {.place = {.size = {900, 220}},
                           .color = Color(0.08f, 0.05f, 0.2f, 0.6f),
                           .sprite = RoundedRectSprite({900, 220})});
    title.theme = UiText("Theme", banner.transform(),
                         {.place = {.size = {1000, 120}, .offset = {0, 40}},
                          .style = {.fontSize = 88, .color = palette::kGold, .bold = true}});
    title.kind = UiText("Kind", banner.transform(),
                        {.place = {.size = {1000, 80}, .offset = {0, -60}},
                         .style = {.fontSize = 48, .color = Color::white(), .bold = true}});
    if (hud.resultPanel) title.resultPanel = hud.resultPanel->gameObject();
    // Under the HUD's panels (pause, result, start offer), which cover it.
    Transform& canvas = hud.canvas->transform();
    int under = canvas.childCount() - 1;
    for (int i = 0; i < canvas.childCount(); ++i) {
      const std::string& name = canvas.GetChild(i).gameObject().name();
      if (name == "PausePanel" || name == "CompletePanel" || name == "StartOffer") under = std::min(under, i);
    }
    banner.transform().SetSiblingIndex(under);
  }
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
  if (battleLevel && battle.carriage) {
    auto& aim = battle.carriage->Add<CannonAim>();
    aim.character = *character.root;
    // Two metres off the middle puts the carriage at the rail's end, where its
    // giants walk through the side gates on their way in to the base.
    aim.trackHalfWidth = 2.0f;
    aim.sweep = battle.halfWidth - 0.4f;
  }
}

}  // namespace content
