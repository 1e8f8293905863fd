// BattleSection: builds the battle stretch of a level beside the track: the
// cannon on its rail with the player side's spawner, a row of gates (one a
// delete gate), the enemy base with its spawner, the giant templates of both
// sides and their layers. Called from a scene builder (or inside
// World::Build); everything it makes is woken when the build ends.
// Depends on gameplay/battle and the platform's physics, nav and media.
#pragma once

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Scene.h"

class AnemySpawner;
class Cannon;
class Spawner;
class multiplaier;

namespace content {

/// Layers of the two sides' giants; the layer matrix keeps each side from
/// testing against itself.
constexpr int kPlayerGiantLayer = 8;
constexpr int kEnemyGiantLayer = 9;

struct BattleSectionOptions {
  /// World position of the cannon, the stretch's start (metres). The stretch
  /// runs from here along +z.
  platform::Vec3 origin{12.5f, 0, 4};
  /// Metres from the cannon to the enemy base.
  float length = 36;
  /// Half the stretch's width, metres: the cannon sweeps across it.
  float halfWidth = 3.3f;
  /// Full health of the base; the level overwrites it (5 × level number).
  int maxHealth = 5;
  /// Seconds between enemy giants; the level overwrites it.
  float timeBetweenEnemySpawn = 3;
  /// Giants the cannon fires per second while the screen is held.
  float firesPerSecond = 2;
  /// Walking speed of the player's giants and of the enemy's, m/s.
  float giantSpeed = 3.2f;
  float enemyGiantSpeed = 3.2f;
  /// How wide an enemy giant's reach is, metres: it fights a player's giant
  /// that comes this close across the stretch. Its own width (0.8 m) lets the
  /// two sides walk past each other in their own lanes; the whole width of
  /// the stretch makes one front that the stronger side pushes. (The
  /// player's giants keep their width: they must pass one gate, not three.)
  float enemyReach = 0.8f;
  /// Small enemy giants between two big ones.
  int bigGiantAfter = 5;
  /// Ids of the gates, left to right (distinct); the one at deleteGate
  /// (an index into gateIds, -1 for none) is a delete gate.
  std::vector<int> gateIds{1, 2, 3};
  int deleteGate = 0;
  /// The carriage keeps still on its own: something else (CannonAim) moves
  /// it across the rail. The cannon fires at the same beat either way.
  bool aimedByCharacter = false;
};

/// What the level needs from the stretch. Refs read as none once the scene goes.
struct BattleSection {
  platform::Ref<platform::GameObject> root;
  platform::Ref<AnemySpawner> enemyBase;
  platform::Ref<Spawner> enemySpawner;
  platform::Ref<Cannon> cannon;
  platform::Ref<Spawner> cannonSpawner;
  std::vector<platform::Ref<multiplaier>> gates;
  /// The point the cannon fires from; it slides across the stretch with the carriage.
  platform::Ref<platform::GameObject> muzzle;
  /// The carriage the muzzle rides on, across the rail.
  platform::Ref<platform::GameObject> carriage;
  /// The stretch as laid: half its width and cannon-to-base length (metres).
  float halfWidth = 0;
  float length = 0;
  /// The templates the spawners copy (both build their root inactive).
  platform::Prefab playerGiant, enemyGiant;
};

/// Lays the stretch under `parent` (a root of the scene when null) and sets
/// the layer matrix for the giant layers.
BattleSection BuildBattleSection(platform::Transform* parent, const BattleSectionOptions& options = {});

/// A giant template: root tagged `tag` on `layer`, built inactive, with a
/// trigger box, a Rigidbody, a NavAgent and a Giant, its meshes modelled so
/// that scale 100 stands about 1.5 m tall.
platform::Prefab GiantTemplate(const char* name, const char* tag, int layer, platform::Color body, platform::Color head,
                               float speed, float reach = 0.8f);

}  // namespace content
