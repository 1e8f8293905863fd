// BattleScene: builder of the "Battle" scene, the battle stretch alone under
// a camera that frames it whole with the run switched on, for trying the battle without a
// level. Depends on BattleSection and gameplay's battle. Main thread, inside
// a scene build.
#include "content/BattleScene.h"

#include "content/AdObject.h"
#include "content/BaseHealthLabel.h"
#include "content/BattleFraming.h"
#include "content/BattleSection.h"
#include "content/ContentKit.h"
#include "content/NotificationObject.h"
#include "gameplay/GameManager.h"
#include "gameplay/PlayerController.h"
#include "gameplay/battle/AnemySpawner.h"
#include "platform/core/World.h"
#include "platform/media/Camera.h"
#include "platform/media/MeshRenderer.h"
#include "platform/ui/Text3D.h"

namespace content {

using namespace platform;

void BuildBattleScene(Scene&) {
  AddAdObject();
  AddNotificationObject();
  // The stand-in for a level start: the run is on, so a hold walks the
  // character and its press events reach the cannon.
  GameManager::isControllerOn = true;
  GameManager::isGameOver = false;
  GameManager::welthStatus = welthStatus::Normal;

  GameObject& cam = CreateObject("Main Camera");
  // Placed by its framing once the stretch is built (below); the stand-in
  // character walks off along the track beside it.
  auto& camera = cam.Add<Camera>();
  camera.fieldOfView = 60;
  camera.backgroundColor = Color::Hex(0x7ad0ff);

  Shape("Grass", PrimitiveType::Plane, nullptr, {6, -0.05f, 40}, {6, 1, 12}, Color::Hex(0x6ccf5f));
  Shape("Track", PrimitiveType::Plane, nullptr, {0, 0, 40}, {1.1f, 1, 10}, Color::Hex(0xe9e4f2));

  GameObject& player = CreateObject("Player");
  Shape("Body", PrimitiveType::Capsule, &player.transform(), {0, 0.9f, 0}, {0.6f, 0.45f, 0.6f}, Color::Hex(0xffb703));
  Shape("Head", PrimitiveType::Sphere, &player.transform(), {0, 1.65f, 0}, {0.45f, 0.45f, 0.45f}, Color::Hex(0xffd6a5));
  auto& controller = CreateObject("Player Controller").Add<PlayerController>();
  controller.playerParent = player;
  controller.speedWalk = {0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 1.1f};

  BattleSectionOptions options;
  BattleSection battle = BuildBattleSection(nullptr, options);
  // The whole stretch in view in any window shape: the field, the labels over the gates and the base.
  auto& framing = cam.Add<BattleFraming>();
  const Vec3 o = options.origin;
  framing.boxMin = {o.x - battle.halfWidth - 1, 0, o.z - 3};
  framing.boxMax = {o.x + battle.halfWidth + 1, 5, o.z + battle.length + 3};

  GameObject& label = CreateObject("Base Health", &battle.enemyBase->transform());
  label.transform().localPosition({0, 4.4f, 0});
  auto& text = label.Add<Text3D>();
  text.lineHeight = 0.9f;
  text.bold = true;
  text.color = Color::Hex(0xffe66d);
  auto& health = label.Add<BaseHealthLabel>();
  health.base = battle.enemyBase;
  health.label = text;
}

}  // namespace content
