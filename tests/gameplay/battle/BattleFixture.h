// A small battle for tests: giant templates of both sides modelled like the
// game's (trigger box 0.8 × 1.5 m at scale 100), spawners, gates, a base and a
// cannon, placed where each test needs them. Static run state and static
// event listeners are left clean after every test.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "gameplay/GameManager.h"
#include "gameplay/battle/AnemySpawner.h"
#include "gameplay/battle/Cannon.h"
#include "gameplay/battle/Giant.h"
#include "gameplay/battle/Spawner.h"
#include "gameplay/battle/multiplaier.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text3D.h"
#include "support/TestWorld.h"

namespace battle_test {

constexpr int kMine = 8, kTheirs = 9;

inline platform::Prefab GiantPrefab(const std::string& tag, int layer) {
  return platform::Prefab{tag + " giant", [tag, layer](platform::GameObject& root) {
                            root.tag(tag);
                            root.layer(layer);
                            root.Add<platform::NavAgent>().speed = 4;
                            root.Add<platform::Rigidbody>();
                            auto& box = root.Add<platform::BoxCollider>();
                            box.isTrigger = true;
                            box.size = {0.008f, 0.015f, 0.008f};
                            box.center = {0, 0.0075f, 0};
                            root.Add<Giant>();
                            root.SetActive(false);
                          }};
}

class BattleFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Physics::IgnoreLayerCollision(kMine, kMine);
    platform::Physics::IgnoreLayerCollision(kTheirs, kTheirs);
    GameManager::isControllerOn = true;  // a level in play: the battle holds still while a run waits
  }
  void TearDown() override {
    // Deactivation hooks take the components' listeners off the static events.
    for (platform::GameObject* root : tw.world().Roots()) root->SetActive(false);
  }

  platform::GameObject& PointAt(const std::string& name, platform::Vec3 p) {
    platform::GameObject& o = platform::CreateObject(name);
    o.transform().position(p);
    return o;
  }
  /// A spawner whose giants walk to `target`; on an object with a Cannon when
  /// `cannon`, so that gates find it.
  Spawner& MakeSpawner(const std::string& tag, int layer, platform::GameObject& target, bool cannon = false) {
    platform::GameObject& o = platform::CreateObject(tag + " spawner");
    auto& s = o.Add<Spawner>();
    s.smallGaint = GiantPrefab(tag, layer);
    s.cannonSpawnPoint = o;
    s.target = target;
    if (cannon) o.Add<Cannon>();
    return s;
  }
  multiplaier& MakeGate(int id, platform::Vec3 at, platform::Vec3 copiesAt, bool canDelete = false) {
    platform::GameObject& o = platform::CreateObject("Gate " + std::to_string(id));
    o.transform().position(at);
    auto& box = o.Add<platform::BoxCollider>();
    box.isTrigger = true;
    box.size = {3, 3, 0.4f};
    box.center = {0, 1.5f, 0};
    auto& gate = o.Add<multiplaier>();
    gate.id = id;
    gate.canDelete = canDelete;
    platform::GameObject& label = platform::CreateObject("Label", &o.transform());
    gate.text = label.Add<platform::Text3D>();
    gate.spawnerPose = PointAt("Copies " + std::to_string(id), copiesAt);
    return gate;
  }
  static int Active(const Spawner& s) {
    int n = 0;
    for (auto& g : s.pool()) n += g && g->activeInHierarchy();
    return n;
  }
  static Giant& GiantAt(const Spawner& s, size_t i) { return *s.pool().at(i)->Get<Giant>(); }
  /// One small giant at `at` with no gate used; returns the giant it made or reused.
  static Giant& Spawn(Spawner& s, platform::Vec3 at, int health = 100) {
    size_t index = 0;
    while (index < s.pool().size() && s.pool()[index]->activeInHierarchy()) ++index;
    s.SpawnObject(false, at, {0, 0, 0}, Spawner::kNoGate);
    Giant& g = GiantAt(s, index);
    g.health = health;
    return g;
  }

  testing_support::TestWorld tw;
};

}  // namespace battle_test
