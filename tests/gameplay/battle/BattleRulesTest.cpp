/*
 * Plays the battle rules in small arenas of bare points, spawners, gates and bases, with no
 * content scene loaded. A test builds its arena through the fixture, steps one frame so that the
 * components start, then spawns giants and steps time until they meet something. Results are read
 * from the spawners' pools, where a removed giant stays as an inactive object, and from each
 * giant's health, scale and gate list. Game-over and base-damage events arrive through plain
 * callbacks that write to file-level variables, so a test that uses them clears the variable and
 * registers first, and takes its callback off again at the end.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "gameplay/battle/BattleFixture.h"
#include "platform/media/MeshRenderer.h"

using namespace battle_test;
using platform::GameObject;
using platform::Vec3;

namespace {

int gameOvers = 0;
void CountGameOver() { ++gameOvers; }

std::vector<std::pair<int, int>> reports;
void Record(int maxHealth, int health) { reports.push_back({maxHealth, health}); }

class Battle : public BattleFixture {};

TEST_F(Battle, EnemySideMakesEverySixthGiantBigAndTheCannonSideNone) {
  GameObject& far = PointAt("far", {0, 0, 500});
  Spawner& enemy = MakeSpawner("Enemy", kTheirs, far);
  enemy.isEnenmy = true;
  Spawner& mine = MakeSpawner("MyGiant", kMine, far);
  tw.StepFrames(1);  // start: the countdown is armed
  for (int i = 0; i < 13; ++i) {
    enemy.SpawnObject();
    mine.SpawnObject();
  }
  ASSERT_EQ(enemy.pool().size(), 13u);
  // The index counts from zero, so the 6th and 12th giants are 5 and 11. Thirteen spawns go one
  // past the second big giant, which shows that the count starts over: the 13th is small again.
  for (size_t i = 0; i < 13; ++i) {
    bool big = i == 5 || i == 11;  // the 6th and the 12th
    Giant& g = GiantAt(enemy, i);
    EXPECT_EQ(g.health, big ? 300 : 100) << "enemy giant " << i + 1;
    EXPECT_FLOAT_EQ(g.transform().localScale().x, big ? 300.0f : 100.0f) << "enemy giant " << i + 1;
    EXPECT_EQ(GiantAt(mine, i).health, 100) << "cannon giant " << i + 1;
    // A giant that came out of no gate carries the single entry kNoGate. The gate tests below
    // build on this starting value.
    EXPECT_EQ(g.multiList, std::vector<int>{Spawner::kNoGate});
  }
}

TEST_F(Battle, PoolReusesARemovedGiantBeforeMakingANewOne) {
  GameObject& far = PointAt("far", {0, 0, 500});
  Spawner& s = MakeSpawner("MyGiant", kMine, far);
  tw.StepFrames(1);
  for (int i = 0; i < 3; ++i) s.SpawnObject();
  GameObject* second = s.pool()[1].get();
  // Scale and gate list are spoiled on purpose before the giant is freed. Without that, the checks
  // after the reuse would pass even if the spawner handed the object back as it was.
  second->transform().localScale({250, 250, 250});
  second->Get<Giant>()->multiList = {4, 5};
  // Inactive is what marks a pooled giant as free; the object itself stays at its place in the
  // pool.
  second->SetActive(false);

  // The last argument is the gate the giant comes from. It replaces the old list {4, 5}, so the
  // reused giant holds {7} alone.
  s.SpawnObject(false, {1, 0, 2}, {0, 90, 0}, 7);
  ASSERT_EQ(s.pool().size(), 3u);  // reused, not grown
  EXPECT_TRUE(second->activeInHierarchy());
  Giant& reused = *second->Get<Giant>();
  EXPECT_EQ(reused.health, 100);
  EXPECT_FLOAT_EQ(reused.transform().localScale().y, 100.0f);
  EXPECT_EQ(reused.multiList, std::vector<int>{7});
  EXPECT_EQ(reused.transform().position(), (Vec3{1, 0, 2}));
  EXPECT_FLOAT_EQ(second->Get<platform::NavAgent>()->destination().z, 500.0f);  // walks again on reuse

  s.SpawnObject();
  EXPECT_EQ(s.pool().size(), 4u);  // all busy: grows

  // Freed last-first, the earlier one in pool order is still taken first.
  s.pool()[3]->SetActive(false);
  s.pool()[0]->SetActive(false);
  s.SpawnObject();
  EXPECT_TRUE(s.pool()[0]->activeSelf());
  EXPECT_FALSE(s.pool()[3]->activeSelf());
  // Slot 0 is busy again, so the search goes on to slot 3, and the pool stays at four.
  s.SpawnObject();
  EXPECT_TRUE(s.pool()[3]->activeSelf());
  EXPECT_EQ(s.pool().size(), 4u);
}

TEST_F(Battle, GateMultipliesEachGiantOnceAndNeverItsOwnCopies) {
  GameObject& base = PointAt("base", {0, 0, 40});
  Spawner& cannon = MakeSpawner("MyGiant", kMine, base, true);
  // Copies appear inside the gate's own volume: they do enter it, and must not multiply there.
  multiplaier& first = MakeGate(1, {0, 0, 5}, {0, 0, 5});
  // The third argument is where the copies appear: on the gate itself for gate 1, one unit behind
  // it for gate 2.
  multiplaier& second = MakeGate(2, {0, 0, 30}, {0, 0, 31});
  tw.StepFrames(1);
  ASSERT_EQ(first.cannonSpawner(), &cannon);
  // The label counts the giant that walks in as well as its copies: with numberToMul 2 it reads
  // X3.
  EXPECT_EQ(first.text->text, "X" + std::to_string(first.numberToMul + 1));
  // The number of copies differs from gate to gate, so the expected totals are worked out from
  // these two values and not written as constants.
  const int n1 = first.numberToMul, n2 = second.numberToMul;

  cannon.SpawnObject(false, {0, 0, 0}, {0, 0, 0}, Spawner::kNoGate);
  // At 4 units a second the giant covers about 10 in this time, which puts it well past z 5 and
  // far short of z 30.
  tw.StepSeconds(2.5);  // through gate 1 (z 5), not yet at gate 2 (z 30)
  EXPECT_EQ(Active(cannon), 1 + n1);
  Giant& walker = GiantAt(cannon, 0);
  // A gate appends its number to the list of a giant that passes, so the walker keeps kNoGate in
  // front. A copy starts with the gate's number as its only entry, which is why the gate it stands
  // in leaves it alone.
  EXPECT_EQ(walker.multiList, (std::vector<int>{Spawner::kNoGate, 1}));
  for (size_t i = 1; i < cannon.pool().size(); ++i) EXPECT_EQ(GiantAt(cannon, i).multiList, std::vector<int>{1});

  // The same giant walks through gate 1 again: no more copies.
  walker.transform().position({0, 0, 2});
  // From z 2 the walker gets to about z 8, over gate 1 a second time, while the first copies are
  // still on their way to gate 2.
  tw.StepSeconds(1.5);
  EXPECT_EQ(Active(cannon), 1 + n1);

  // Every giant then passes gate 2 once, copies of gate 1 included.
  tw.StepSeconds(8);
  // With n1 = 2 and n2 = 3, three giants leave gate 1 and each becomes four at gate 2, 12 in all.
  // The base here is only a point to walk to, so giants that arrive stay active and are counted.
  EXPECT_EQ(Active(cannon), (1 + n1) * (1 + n2));
}

TEST_F(Battle, GateFactorShowsTheCountAndAddsThatManyLessOne) {
  GameObject& base = PointAt("base", {0, 0, 40});
  Spawner& cannon = MakeSpawner("MyGiant", kMine, base, true);
  std::vector<multiplaier*> gates;
  // Ten units between neighbours keep a giant spawned in one gate out of the next.
  for (int i = 0; i < 40; ++i) gates.push_back(&MakeGate(100 + i, {10.0f * i, 0, 0}, {10.0f * i, 0, 3}));
  tw.StepFrames(1);
  std::set<int> seen;
  for (multiplaier* g : gates) {
    ASSERT_GE(g->numberToMul, 2);
    ASSERT_LE(g->numberToMul, 8);
    seen.insert(g->numberToMul);
    // Giants from the gates already tried are still active, so only the difference belongs to this
    // gate.
    int before = Active(cannon);
    cannon.SpawnObject(false, g->transform().position(), {0, 0, 0}, Spawner::kNoGate);  // inside the gate
    tw.StepFrames(1);
    EXPECT_EQ(Active(cannon) - before, 1 + g->numberToMul) << g->text->text;
    EXPECT_EQ(g->text->text, "X" + std::to_string(g->numberToMul + 1));
  }
  // X3 (2 copies) and X9 (8 copies) both came up.
  EXPECT_TRUE(seen.count(2) && seen.count(8)) << "seen " << seen.size() << " factors";
}

TEST_F(Battle, BigGiantsMakeBigCopiesEvenWhenShrunkTo150) {
  GameObject& base = PointAt("base", {0, 0, 40});
  Spawner& cannon = MakeSpawner("MyGiant", kMine, base, true);
  struct Case {
    int health;
    int copyHealth;
  } cases[] = {{100, 100}, {300, 300}, {150, 300}};
  std::vector<multiplaier*> gates;
  for (int i = 0; i < 3; ++i) gates.push_back(&MakeGate(i + 1, {10.0f * i, 0, 0}, {10.0f * i, 0, 3}));
  tw.StepFrames(1);
  for (int i = 0; i < 3; ++i) {
    // Nothing is removed in this test, so each spawn extends the pool and the old size is the
    // index of the new giant. Its copies follow directly after it.
    size_t first = cannon.pool().size();
    // Starting three units short of the gate leaves room to set the health before contact; at 4
    // units a second the gate is reached within the one second stepped below.
    cannon.SpawnObject(false, {10.0f * i, 0, -3}, {0, 0, 0}, Spawner::kNoGate);
    Giant& g = GiantAt(cannon, first);
    g.health = cases[i].health;
    // Scale follows health one to one on all axes, so both are changed together.
    g.transform().localScale(Vec3{1, 1, 1} * static_cast<float>(cases[i].health));
    tw.StepSeconds(1);
    ASSERT_EQ(cannon.pool().size(), first + 1 + gates[i]->numberToMul);
    for (size_t c = first + 1; c < cannon.pool().size(); ++c) {
      EXPECT_EQ(GiantAt(cannon, c).health, cases[i].copyHealth) << "passing health " << cases[i].health;
      EXPECT_FLOAT_EQ(GiantAt(cannon, c).transform().localScale().x, static_cast<float>(cases[i].copyHealth));
    }
  }
}

TEST_F(Battle, DeleteGateRemovesEveryPlayerGiantAndIgnoresEnemies) {
  GameObject& base = PointAt("base", {0, 0, 40});
  Spawner& cannon = MakeSpawner("MyGiant", kMine, base, true);
  Spawner& enemies = MakeSpawner("Enemy", kTheirs, base);
  multiplaier& gate = MakeGate(3, {0, 0, 0}, {0, 0, 3}, true);
  // The renderer has to be there before the first frame, in which the gate gives it the delete
  // colour.
  auto& look = gate.gameObject().Add<platform::MeshRenderer>();
  tw.StepFrames(1);
  EXPECT_FALSE(gate.text->gameObject().activeSelf());
  EXPECT_EQ(look.material.color, platform::Color(0.5294118f, 0.01960783f, 0.02724437f, 0.7372549f));
  Spawn(cannon, {0, 0, 0});
  // A big giant beside the small one shows that health makes no difference to a delete gate.
  Spawn(cannon, {0.5f, 0, 0}, 300);
  Spawn(enemies, {-3, 0, -3});  // walks through the gate on its way to the base
  tw.StepSeconds(2);
  tw.StepFrames(1);
  EXPECT_EQ(Active(cannon), 0);
  // Both giants were spawned before a frame ran, so the second couldn't reuse the first. Two
  // entries therefore mean two removed giants and nothing added by the gate.
  EXPECT_EQ(cannon.pool().size(), 2u);  // and no copies
  EXPECT_EQ(Active(enemies), 1);
}

// A fight takes 50 from each side, and a giant left with 100 or less is removed. So 300 becomes
// 250 and stays, while 150 drops to 100 and goes, just as a small giant does.
TEST_F(Battle, FightsCostFiftyAndShrinkOrRemove) {
  GameObject& stay = PointAt("stay", {0, 0, 0});
  Spawner& mine = MakeSpawner("MyGiant", kMine, stay);
  Spawner& theirs = MakeSpawner("Enemy", kTheirs, stay);
  struct Case {
    int mine, theirs;            // health before
    int mineAfter, theirsAfter;  // 0: removed
  } cases[] = {
      {100, 100, 0, 0},                        // small against small: both go
      {300, 100, 250, 0},                      // a big giant survives and shrinks
      {100, 300, 0, 250},   {150, 100, 0, 0},  // the fourth fight of a big giant removes it
      {300, 300, 250, 250},
  };
  tw.StepFrames(1);
  int i = 0;
  for (const Case& c : cases) {
    // Cases lie 20 units apart, so survivors of one, which set off towards the origin, don't meet
    // the next pair within its two frames.
    Vec3 at{20.0f * i++, 0, 0};
    Giant& m = Spawn(mine, at, c.mine);
    Giant& t = Spawn(theirs, at, c.theirs);
    tw.StepFrames(2);
    for (auto [g, after] : {std::pair{&m, c.mineAfter}, std::pair{&t, c.theirsAfter}}) {
      SCOPED_TRACE(testing::Message() << g->gameObject().tag() << " " << c.mine << " vs " << c.theirs);
      EXPECT_EQ(g->gameObject().activeSelf(), after > 0);
      if (after > 0) {
        EXPECT_EQ(g->health, after);  // one contact, settled once
        EXPECT_FLOAT_EQ(g->transform().localScale().z, static_cast<float>(after));
      }
    }
  }
}

TEST_F(Battle, BaseLosesOneOrThreePerGiantWithOneReportEach) {
  reports.clear();
  AnemySpawner::healthReduce.Add(Record);
  GameObject& baseObj = PointAt("base", {0, 0, 10});
  auto& volume = baseObj.Add<platform::BoxCollider>();
  volume.isTrigger = true;
  volume.size = {4, 3, 2};
  auto& base = baseObj.Add<AnemySpawner>();
  // The maximum is set before the first frame because the base takes its starting health from it.
  base.maxHealth = 10;
  Spawner& mine = MakeSpawner("MyGiant", kMine, baseObj);
  Spawner& theirs = MakeSpawner("Enemy", kTheirs, baseObj);
  tw.StepFrames(1);
  EXPECT_EQ(base.health(), 10);
  // A small giant costs the base 1 and a big one 3, even when worn down to 150. From 10 this gives
  // 9, 6, 3, 2, -1 and -4.
  const int healths[] = {100, 300, 150, 100, 300, 300};
  for (int h : healths) {
    Spawn(mine, {0, 0, 0}, h);
    tw.StepSeconds(3);  // walks 4 m/s into the base, which removes it; the next reuses it
  }
  Spawn(theirs, {0, 0, 10});  // enemies do not hurt their base
  tw.StepFrames(2);
  // The event is static and outlives this test, so the callback has to come off or later battles
  // would write into reports.
  AnemySpawner::healthReduce.Remove(Record);
  EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{10, 9}, {10, 6}, {10, 3}, {10, 2}, {10, -1}, {10, -4}}));
  EXPECT_EQ(mine.pool().size(), 1u);
  EXPECT_EQ(Active(mine), 0);
  EXPECT_EQ(base.health(), -4);  // no floor at zero
}

TEST_F(Battle, BaseSpawnsAtStartThenOnItsBeatUntilTheRunEnds) {
  GameObject& far = PointAt("far", {0, 0, -500});
  GameObject& baseObj = PointAt("base", {0, 0, 10});
  auto& base = baseObj.Add<AnemySpawner>();
  base.timeBetweenEnemySpawn = 0.5f;
  Spawner& theirs = MakeSpawner("Enemy", kTheirs, far);
  base.spawner = theirs;
  tw.StepFrames(1);
  EXPECT_EQ(theirs.pool().size(), 1u);  // before any wait
  // One enemy came at the start; beats at 0.5 and 1.0 seconds add two, and the next would be due
  // at 1.5.
  tw.StepSeconds(1.1);
  EXPECT_EQ(theirs.pool().size(), 3u);
  GameManager::CallOnGameWin();
  // Four beats' worth of time, so a spawn loop that was still running would show up in the pool.
  tw.StepSeconds(2.0);
  EXPECT_EQ(theirs.pool().size(), 3u);
  EXPECT_FALSE(base.isSpawning);
  GameManager::CallGameOver();  // a second end changes nothing
  EXPECT_FALSE(base.isSpawning);
}

TEST_F(Battle, EveryEnemyEnteringTheCannonRaisesAGameOver) {
  gameOvers = 0;
  GameManager::RegisterOnGameOver(CountGameOver);
  GameObject& cannonObj = PointAt("cannon", {0, 0, 0});
  auto& volume = cannonObj.Add<platform::BoxCollider>();
  volume.isTrigger = true;
  volume.size = {10, 2, 1};
  cannonObj.Add<Cannon>();
  Spawner& theirs = MakeSpawner("Enemy", kTheirs, cannonObj);
  // The player giant's target lies inside the cannon's ten-wide volume but four units to the side,
  // so it stays there without meeting the enemies that come down the middle.
  Spawner& mine = MakeSpawner("MyGiant", kMine, PointAt("side", {4, 0, 0}));
  tw.StepFrames(1);
  // Six units take about 1.5 seconds, so this enemy is in by the end of the wait; the later one
  // needs about two of its three seconds.
  Spawn(theirs, {0, 0, 6});
  Spawn(mine, {4, 0, 0});  // a player giant in the cannon's volume: nothing
  tw.StepSeconds(2);
  EXPECT_EQ(gameOvers, 1);
  Spawn(theirs, {-1, 0, 8});
  tw.StepSeconds(3);
  EXPECT_EQ(gameOvers, 2);
  EXPECT_EQ(Active(theirs), 2);  // left where they are
  GameManager::DeRegisterOnGameOver(CountGameOver);
}

}  // namespace
