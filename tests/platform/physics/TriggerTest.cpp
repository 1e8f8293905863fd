#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

/// Writes "receiver<other" for every trigger entry it hears.
struct Recorder : Component {
  std::vector<std::string>* out = nullptr;
  void OnTriggerEntry(Collider& other) override {
    out->push_back(gameObject().name() + "<" + other.gameObject().name());
  }
};

struct Triggers : ::testing::Test {
  TestWorld tw;
  std::vector<std::string> heard;

  GameObject& Sphere(const std::string& name, Vec3 at, float radius, bool trigger, bool body,
                     Transform* parent = nullptr) {
    GameObject& o = CreateObject(name, parent);
    o.transform().localPosition(at);
    auto& c = o.Add<SphereCollider>();
    c.radius = radius;
    c.isTrigger = trigger;
    if (body) o.Add<Rigidbody>();
    o.Add<Recorder>().out = &heard;
    return o;
  }
  GameObject& Box(const std::string& name, Vec3 at, Vec3 size, bool trigger, bool body) {
    GameObject& o = CreateObject(name);
    o.transform().localPosition(at);
    auto& c = o.Add<BoxCollider>();
    c.size = size;
    c.isTrigger = trigger;
    if (body) o.Add<Rigidbody>();
    o.Add<Recorder>().out = &heard;
    return o;
  }
  std::vector<std::string> Take() { return std::exchange(heard, {}); }
};

}  // namespace

TEST_F(Triggers, EntryIsReportedOnceWhenOverlapBeginsToBothSides) {
  GameObject& volume = Box("volume", {0, 0, 10}, {4, 4, 1}, true, false);
  GameObject& walker = Sphere("walker", {0, 0, 0}, 0.5f, false, true);
  Sphere("static", {0, 0, 10.2f}, 0.5f, false, false);  // touches the volume but has no body: silent
  (void)volume;
  std::vector<std::string> all;
  for (int i = 0; i < 120; ++i) {  // walks through the volume and out again
    walker.transform().Translate({0, 0, 0.2f});
    tw.StepFrames(1);
    auto now = Take();
    all.insert(all.end(), now.begin(), now.end());
  }
  EXPECT_EQ(all, (std::vector<std::string>{"volume<walker", "walker<volume"}));

  walker.transform().position({0, 0, 10});  // back inside: a new overlap
  tw.StepFrames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"volume<walker", "walker<volume"}));
  tw.StepFrames(5);
  EXPECT_TRUE(Take().empty());
}

TEST_F(Triggers, NeedsATriggerAndABody) {
  struct Case {
    bool triggerA, bodyA, triggerB, bodyB;
    bool reports;
  };
  const Case cases[] = {
      {true, false, false, true, true}, {false, true, false, true, false}, {true, false, true, false, false},
      {true, true, true, true, true},   {false, false, true, true, true},  {false, false, false, false, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    std::string a = "a" + std::to_string(n), b = "b" + std::to_string(n);
    Vec3 at{static_cast<float>(n++) * 10, 0, 0};
    Sphere(a, at, 1, c.triggerA, c.bodyA);
    Sphere(b, at + Vec3{0.5f, 0, 0}, 1, c.triggerB, c.bodyB);
    tw.StepFrames(1);
    EXPECT_EQ(Take().size(), c.reports ? 2u : 0u) << a;
  }
}

TEST_F(Triggers, LayerMatrixFiltersPairs) {
  Physics::IgnoreLayerCollision(8, 8);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 8));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));
  Sphere("ally1", {0, 0, 0}, 1, true, true).layer(8);
  Sphere("ally2", {0.5f, 0, 0}, 1, true, true).layer(8);
  Sphere("enemy", {-0.5f, 0, 0}, 1, true, true).layer(9);
  tw.StepFrames(1);
  std::multiset<std::string> got(heard.begin(), heard.end());
  EXPECT_EQ(got, (std::multiset<std::string>{"ally1<enemy", "enemy<ally1", "ally2<enemy", "enemy<ally2"}));
  Take();

  // Restoring the pair lets the allies meet from the next step.
  Physics::IgnoreLayerCollision(8, 8, false);
  tw.StepFrames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"ally1<ally2", "ally2<ally1"}));
}

TEST_F(Triggers, BodyOnAnAncestorHearsItsChildrensContacts) {
  GameObject& player = CreateObject("player");
  player.Add<Rigidbody>();
  player.Add<Recorder>().out = &heard;
  GameObject& feet = Sphere("feet", {0, 0, 0}, 0.5f, false, false, &player.transform());
  Sphere("hands", {0, 1, 0}, 0.5f, false, false, &player.transform());  // same body as feet: no pair
  Box("coin", {0, 0, 0.5f}, {1, 1, 1}, true, false);
  tw.StepFrames(1);
  // Both the feet and the hands touch the coin; the body's object hears each contact.
  EXPECT_EQ(Take(), (std::vector<std::string>{"feet<coin", "player<coin", "coin<feet", "hands<coin", "player<coin",
                                              "coin<hands"}));
  (void)feet;
}

TEST_F(Triggers, ReactivatedColliderReportsAgain) {
  Box("volume", {0, 0, 0}, {4, 4, 4}, true, false);
  GameObject& walker = Sphere("walker", {0, 0, 0}, 0.5f, false, true);
  tw.StepFrames(1);
  EXPECT_EQ(Take().size(), 2u);
  walker.SetActive(false);
  tw.StepFrames(2);
  EXPECT_TRUE(Take().empty());
  walker.SetActive(true);
  tw.StepFrames(1);
  EXPECT_EQ(Take().size(), 2u);
  // Off and on again between two steps still makes a new entry.
  walker.SetActive(false);
  walker.SetActive(true);
  tw.StepFrames(1);
  EXPECT_EQ(Take().size(), 2u);
}

namespace {
/// Deactivates the other side on its first entry, like a base swallowing a giant.
struct Swallower : Component {
  std::vector<std::string>* out = nullptr;
  void OnTriggerEntry(Collider& other) override {
    out->push_back(gameObject().name() + " swallows " + other.gameObject().name());
    other.gameObject().SetActive(false);
  }
};
}  // namespace

TEST_F(Triggers, PairMadeStaleEarlierInTheDispatchIsSkipped) {
  GameObject& giant = Sphere("giant", {0, 0, 0}, 0.5f, true, true);
  GameObject& base = CreateObject("base");  // created after the giant's collider: its pair goes first
  base.Add<BoxCollider>().isTrigger = true;
  base.Add<Swallower>().out = &heard;
  Box("gate", {0.2f, 0, 0}, {1, 1, 1}, true, false);
  (void)giant;
  tw.StepFrames(1);
  // giant-base reports first (earlier colliders); the giant is gone before its gate pair.
  EXPECT_EQ(Take(), (std::vector<std::string>{"giant<base", "base swallows giant"}));
}

TEST_F(Triggers, SizesScaleWithWorldScale) {
  GameObject& holder = CreateObject("holder");
  holder.transform().localScale({100, 100, 100});
  GameObject& ring = Sphere("ring", {0, 0, 0}, 0.5f, true, false, &holder.transform());
  GameObject& farBox = CreateObject("farBox", &holder.transform());
  farBox.transform().localPosition({0, 0, 2});  // world z = 200
  auto& bc = farBox.Add<BoxCollider>();
  bc.isTrigger = true;
  farBox.Add<Recorder>().out = &heard;
  (void)ring;
  // Radius 0.5 * 100 = 50: a body at 49.9 is inside, one at 50.5 is not.
  Sphere("in", {49.8f, 0, 0}, 0.1f, false, true);
  Sphere("out", {50.5f, 0, 0}, 0.1f, false, true);
  // The box of size 1 * 100 at z = 200 spans 150..250.
  Sphere("boxEdge", {0, 0, 150.05f}, 0.1f, false, true);
  Sphere("boxMiss", {0, 0, 149.7f}, 0.1f, false, true);
  tw.StepFrames(1);
  std::set<std::string> got(heard.begin(), heard.end());
  EXPECT_EQ(got, (std::set<std::string>{"ring<in", "in<ring", "farBox<boxEdge", "boxEdge<farBox"}));
}

TEST_F(Triggers, TurnedBoxesUseTheirOrientation) {
  struct Case {
    Vec3 boxEuler;
    Vec3 otherAt;
    bool sphere;
    bool reports;
  };
  // A 2x2x2 box at the origin; its corner reaches 1.414 along a diagonal once turned 45 degrees about y.
  const Case cases[] = {
      {{0, 0, 0}, {1.3f, 0, 0}, true, true},         // sphere r=0.4 reaches 0.9 < 1: touching the face
      {{0, 0, 0}, {1.3f, 0, 1.3f}, true, false},     // near the corner of an unturned box: misses
      {{0, 45, 0}, {1.7f, 0, 0}, true, true},        // the turned corner points along x
      {{0, 45, 0}, {1.15f, 0, 1.15f}, true, false},  // the turned face is at 1 from the centre
      {{0, 45, 0}, {1.9f, 0, 0}, false, true},       // unit box: turned corner at 1.414 meets its face at 1.4
      {{0, 45, 0}, {2.0f, 0, 0}, false, false},     {{45, 0, 45}, {0, 1.6f, 0}, true, true},
  };
  int n = 0;
  for (const Case& c : cases) {
    float x = static_cast<float>(n++) * 20;
    GameObject& box = Box("box" + std::to_string(n), {x, 0, 0}, {2, 2, 2}, true, false);
    box.transform().localEulerAngles(c.boxEuler);
    if (c.sphere)
      Sphere("probe" + std::to_string(n), Vec3{x, 0, 0} + c.otherAt, 0.4f, false, true);
    else
      Box("probe" + std::to_string(n), Vec3{x, 0, 0} + c.otherAt, {1, 1, 1}, false, true);
    tw.StepFrames(1);
    EXPECT_EQ(Take().size(), c.reports ? 2u : 0u) << "case " << n;
  }
}

TEST_F(Triggers, BroadPhaseAgreesWithTestingEveryPairWhileCollidersComeAndGo) {
  // Two crowds on crossing paths through a row of gates; every begin counted
  // by the engine must match a brute-force check of every pair at every step.
  // Every few steps some movers leave and others come back (as pooled giants
  // do), so the sweep order is rebuilt around newcomers; one back from
  // inactivity is a new partner to everything it overlaps.
  Physics::IgnoreLayerCollision(8, 8);
  Physics::IgnoreLayerCollision(9, 9);
  struct Mover {
    GameObject* o;
    Vec3 v;
    float r;
    int layer;
    bool trigger, body;
  };
  std::vector<Mover> movers;
  Random::Seed(7);
  for (int i = 0; i < 240; ++i) {
    bool side = i % 2 == 0;
    float r = Random::Range(0.2f, 1.2f);
    Vec3 at{Random::Range(-6.0f, 6.0f), Random::Range(-1.0f, 1.0f), Random::Range(0.0f, 60.0f)};
    Vec3 v{Random::Range(-0.1f, 0.1f), 0, side ? 0.4f : -0.4f};
    bool trigger = i % 3 != 0, body = i % 5 != 0;
    GameObject& o = Sphere("m" + std::to_string(i), at, r, trigger, body);
    o.layer(side ? 8 : 9);
    movers.push_back({&o, v, r, side ? 8 : 9, trigger, body});
  }
  for (int g = 0; g < 6; ++g) {  // static gates: triggers without bodies, layer 0
    GameObject& o = Sphere("g" + std::to_string(g), {0, 0, 10.0f * static_cast<float>(g)}, 3, true, false);
    movers.push_back({&o, {}, 3, 0, true, false});
  }

  std::set<std::pair<int, int>> previous;
  size_t expected = 0;
  for (int step = 0; step < 150; ++step) {
    for (auto& m : movers) m.o->transform().Translate(m.v);
    if (step % 5 == 4)
      for (size_t i = static_cast<size_t>(step) % 7; i < 240; i += 7) {
        GameObject& o = *movers[i].o;
        o.SetActive(!o.activeSelf());
        if (!o.activeSelf())
          for (auto p = previous.begin(); p != previous.end();)
            p = (p->first == static_cast<int>(i) || p->second == static_cast<int>(i)) ? previous.erase(p)
                                                                                      : std::next(p);
      }
    tw.StepFrames(1);
    std::set<std::pair<int, int>> now;
    for (size_t i = 0; i < movers.size(); ++i)
      for (size_t j = i + 1; j < movers.size(); ++j) {
        const Mover &a = movers[i], &b = movers[j];
        if (!a.o->activeSelf() || !b.o->activeSelf()) continue;
        if (a.layer == b.layer && a.layer != 0) continue;
        if (!(a.trigger || b.trigger) || !(a.body || b.body)) continue;
        float d = (a.o->transform().position() - b.o->transform().position()).Length();
        if (d <= a.r + b.r) now.insert({static_cast<int>(i), static_cast<int>(j)});
      }
    for (auto& p : now)
      if (!previous.count(p)) ++expected;
    previous = std::move(now);
  }
  EXPECT_GT(expected, 100u);  // the scenario really exercises crossings
  EXPECT_EQ(heard.size(), 2 * expected);
}
