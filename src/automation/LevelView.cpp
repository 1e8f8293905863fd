// LevelView: the one look at the level a frame. Depends on gameplay
// (pick-ups, the player controller) and platform media, input and core.
// Main thread only.
#include "automation/LevelView.h"

#include <algorithm>
#include <cmath>

#include "gameplay/CollectableItem.h"
#include "gameplay/PlayerController.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/media/Camera.h"

using platform::Vec3;

namespace {

// Tests a single point, not an object's extent: the offset from the camera is split along its
// forward, up and right axes.
bool OnScreen(const platform::Camera& camera, Vec3 p) {
  const platform::Transform& t = camera.transform();
  Vec3 d = p - t.position();
  float z = Vec3::Dot(d, t.forward());
  if (z < camera.nearClipPlane || z > camera.farClipPlane) return false;
  // The field of view is vertical; width comes from the aspect. At 60 degrees and z = 10 the limit
  // is about 5.8 m up or down, and at 16:9 about 10.3 m to either side.
  float tanHalf = std::tan(camera.fieldOfView * 0.5f * platform::kPi / 180.0f);
  float aspect = static_cast<float>(std::max(1, platform::Input::screenWidth())) /
                 static_cast<float>(std::max(1, platform::Input::screenHeight()));
  return std::abs(Vec3::Dot(d, t.up())) <= z * tanHalf && std::abs(Vec3::Dot(d, t.right())) <= z * tanHalf * aspect;
}

// A path that finds nothing counts as not shown, so scenes without these panels need no special
// case.
bool Shown(const platform::World& world, const char* path) {
  const platform::GameObject* o = world.FindByPath(path);
  return o && o->activeInHierarchy();
}

}  // namespace

LevelView LookAtLevel(float sightDistance) {
  platform::World& world = platform::World::Get();
  LevelView view;
  view.time = platform::Time::preciseTime();
  view.startOfferShown = Shown(world, level_paths::kStartOffer);
  view.resultShown = Shown(world, level_paths::kResultPanel);
  view.collectShown = view.resultShown && Shown(world, level_paths::kCollect);
  // Time and panel flags are already set here, so a bot that passes 0 can still answer the offer
  // and the result panel.
  if (sightDistance <= 0) return view;
  auto* controller = platform::FindFirst<PlayerController>();
  auto* camera = platform::Camera::main();
  if (!controller || !controller->playerParent || !camera) return view;
  view.hasCharacter = true;
  view.character = controller->playerParent->transform().position();
  for (CollectableItem* item : world.Service<Pickups>().active.InCreationOrder()) {
    const platform::GameObject& o = item->gameObject();
    bool money = o.CompareTag("MakeRich");
    if (!money && !o.CompareTag("MakePoor")) continue;
    Vec3 at = item->transform().position();
    // Both ends count: with the character at z = 40 and a sight of 16, pick-ups from 40 to 56
    // stay.
    if (at.z < view.character.z || at.z > view.character.z + sightDistance) continue;
    if (!OnScreen(*camera, at)) continue;
    view.pickups.push_back({at, money});
  }
  return view;
}
