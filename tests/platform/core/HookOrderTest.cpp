// The lifecycle hook order, as one table: each row builds a small world,
// steps it, and compares every hook it saw against one expected line.
// "|" marks the start of a frame.
#include <gtest/gtest.h>

#include "CoreProbes.h"
#include "support/TestWorld.h"

namespace {

using core_probes::AtFrame;
using core_probes::MakeProbe;
using core_probes::Probe;
using platform::GameObject;
using platform::World;
using testing_support::TestWorld;

// Gives a row its world and writes the frame marks. Because the "|" goes in before the step, a
// frame's hooks follow their own mark, and whatever a row does between two calls to Frames shows
// up after the earlier frame's last hook.
struct Script {
  TestWorld& tw;
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      core_probes::Trace().push_back("|");
      tw.StepFrames(1);
    }
  }
  void Build(const std::function<void()>& fn) { tw.world().Build(fn); }
};

struct HookCase {
  const char* name;
  // Builds and steps the world through the Script. The row itself makes no checks: the test body
  // compares the whole trace with `expected`, so an extra hook fails a row just as a lost one
  // does.
  std::function<void(Script&)> run;
  const char* expected;
};

const HookCase kHookCases[] = {
    {"a built scene wakes each component in creation order with the builder's fields set",
     [](Script& s) {
       s.Build([] {
         Probe& a1 = MakeProbe("a");
         a1.label = "a1";
         a1.value = 7;  // set after Add: must already hold in OnCreation
         // A second Probe on the same object. The expected line pairs a1.Creation with
         // a1.Activation before a2.Creation, so each component is fully awake before the next one
         // is created.
         Probe& a2 = a1.gameObject().Add<Probe>();
         a2.label = "a2";
         MakeProbe("b");
       });
       s.Frames(2);
     },
     "a1.Creation=7 a1.Activation a2.Creation a2.Activation b.Creation b.Activation"
     " | a1.Start a2.Start b.Start a1.Every a2.Every b.Every a1.Late a2.Late b.Late"
     " | a1.Every a2.Every b.Every a1.Late a2.Late b.Late"},

    {"an object built inactive is created at its first activation and starts at the next start phase",
     [](Script& s) {
       Probe* a = nullptr;
       s.Build([&] {
         a = &MakeProbe("a");
         a->value = 3;
         // Done while the build is still open, so nothing of a wakes with the scene. Its creation
         // comes from the SetActive(true) between the frames, still with value 3, and its start
         // has to wait for the next mark.
         a->gameObject().SetActive(false);
         MakeProbe("b");
       });
       s.Frames(1);
       a->gameObject().SetActive(true);
       s.Frames(1);
     },
     "b.Creation b.Activation | b.Start b.Every b.Late a.Creation=3 a.Activation"
     " | a.Start a.Every b.Every a.Late b.Late"},

    {"an object activated during EveryFrame is not run in that frame's later hooks",
     [](Script& s) {
       s.Build([] {
         Probe& b = MakeProbe("b");
         MakeProbe("a").gameObject().SetActive(false);  // after b in creation order
         // a comes after b, so a's turn in EveryFrame is still ahead when b activates it. That is
         // what makes the missing a.Every and a.Late in frame 1 meaningful; had a come first, its
         // turn would already have passed.
         b.on["Every"] = AtFrame(1, [](Probe&) { World::Get().FindByPath("a")->SetActive(true); });
       });
       s.Frames(2);
     },
     "b.Creation b.Activation | b.Start b.Every a.Creation a.Activation b.Late"
     " | a.Start b.Every a.Every b.Late a.Late"},

    {"a component deactivated before its start phase starts at its next activation, once",
     [](Script& s) {
       Probe *a = nullptr, *b = nullptr;
       s.Build([&] {
         a = &MakeProbe("a");
         b = &MakeProbe("b");
       });
       // Disabled after waking but before any frame, so a is deactivated with its start still
       // owed, and two frames go by without it.
       a->enabled(false);
       s.Frames(2);
       // The three switches give three hooks at once, yet only one a.Start follows in the next
       // frame.
       a->enabled(true);
       a->enabled(false);
       a->enabled(true);
       s.Frames(1);
     },
     "a.Creation a.Activation b.Creation b.Activation a.Deactivation | b.Start b.Every b.Late | b.Every b.Late"
     " a.Activation a.Deactivation a.Activation | a.Start a.Every b.Every a.Late b.Late"},

    {"an object deactivated by an earlier OnStart of the same phase is not started",
     [](Script& s) {
       s.Build([] {
         Probe& a = MakeProbe("a");
         MakeProbe("b");
         // b's start is already due in this phase when a's OnStart deactivates it. b then skips
         // Start, Every and Late for the frame, and the start is paid after the reactivation
         // below.
         a.on["Start"] = [](Probe&) { World::Get().FindByPath("b")->SetActive(false); };
       });
       s.Frames(1);
       World::Get().FindByPath("b")->SetActive(true);
       s.Frames(1);
     },
     "a.Creation a.Activation b.Creation b.Activation | a.Start b.Deactivation a.Every a.Late b.Activation"
     " | b.Start a.Every b.Every a.Late b.Late"},

    {"an object created outside a build during EveryFrame wakes at once and starts next frame",
     [](Script& s) {
       // With no build open, MakeProbe wakes c inside the call, so c's first two hooks fall
       // between b.Every and b.Late. AtFrame(1) keeps frame 2 from making another c.
       s.Build([] { MakeProbe("b").on["Every"] = AtFrame(1, [](Probe&) { MakeProbe("c"); }); });
       s.Frames(2);
     },
     "b.Creation b.Activation | b.Start b.Every c.Creation c.Activation b.Late"
     " | c.Start b.Every c.Every b.Late c.Late"},

    {"a prefab instantiated during a frame is built before it wakes; an inactive root waits",
     [](Script& s) {
       // Static, so that the hook lambda below can name the prefabs without capturing them and
       // they outlive the builder.
       static const platform::Prefab five{"c", [](GameObject& root) { root.Add<Probe>().value = 5; }};
       static const platform::Prefab hidden{"d", [](GameObject& root) {
                                              root.Add<Probe>().value = 6;
                                              // Set before the prefab's builder returns, so
                                              // Instantiate leaves d unwoken. d.Creation=6 appears
                                              // only when the row activates it after the frame.
                                              root.SetActive(false);
                                            }};
       s.Build([] {
         MakeProbe("b").on["Every"] = AtFrame(1, [](Probe&) {
           platform::Instantiate(five, {1, 2, 3}, {});
           platform::Instantiate(hidden, {}, {});
         });
       });
       s.Frames(1);
       World::Get().FindByPath("d")->SetActive(true);
       s.Frames(1);
     },
     "b.Creation b.Activation | b.Start b.Every c.Creation=5 c.Activation b.Late d.Creation=6 d.Activation"
     " | c.Start d.Start b.Every c.Every d.Every b.Late c.Late d.Late"},

    {"an object created in OnStart starts in the same start phase",
     [](Script& s) {
       // Unlike an object made in EveryFrame, c is picked up by the start phase that is still
       // running, so it also gets Every and Late in frame 1.
       s.Build([] { MakeProbe("b").on["Start"] = [](Probe&) { MakeProbe("c"); }; });
       s.Frames(1);
     },
     "b.Creation b.Activation | b.Start c.Creation c.Activation c.Start b.Every c.Every b.Late c.Late"},

    {"the start phase runs in creation order whatever the activation order",
     [](Script& s) {
       s.Build([] {
         MakeProbe("a").gameObject().SetActive(false);
         MakeProbe("b").gameObject().SetActive(false);
       });
       // Activated in the reverse of creation order. Creation and Activation follow these calls, b
       // then a, while Start, Every and Late go back to a then b.
       World::Get().FindByPath("b")->SetActive(true);
       World::Get().FindByPath("a")->SetActive(true);
       s.Frames(1);
     },
     "b.Creation b.Activation a.Creation a.Activation | a.Start b.Start a.Every b.Every a.Late b.Late"},

    {"deactivation walks the subtree; reactivation does not start again; a disabled child stays quiet",
     [](Script& s) {
       Probe *a = nullptr, *c = nullptr;
       s.Build([&] {
         a = &MakeProbe("a");
         c = &MakeProbe("c", &a->transform());
       });
       s.Frames(1);
       a->gameObject().SetActive(false);
       s.Frames(1);
       // c was already deactivated along with its parent, so disabling it now adds no hook. It
       // does keep c out when a is activated again.
       c->enabled(false);
       a->gameObject().SetActive(true);
       s.Frames(1);
     },
     "a.Creation a.Activation c.Creation c.Activation | a.Start c.Start a.Every c.Every a.Late c.Late"
     " a.Deactivation c.Deactivation | a.Activation | a.Every a.Late"},

    {"destruction gives the subtree's deactivations, then its OnDestructions, then silence",
     [](Script& s) {
       s.Build([] {
         Probe& b = MakeProbe("b");
         Probe& a = MakeProbe("a");
         MakeProbe("c", &a.transform());
         MakeProbe("d").gameObject().SetActive(false);  // never created: no OnDestruction
         // b runs first in the frame, so a and c lose their EveryFrame of frame 2. Their hooks run
         // inside Destroy, which is why they stand before b.Late.
         b.on["Every"] = AtFrame(2, [](Probe&) {
           platform::Destroy(*World::Get().FindByPath("a"));
           platform::Destroy(*World::Get().FindByPath("d"));
         });
       });
       s.Frames(3);
     },
     "b.Creation b.Activation a.Creation a.Activation c.Creation c.Activation"
     " | b.Start a.Start c.Start b.Every a.Every c.Every b.Late a.Late c.Late"
     " | b.Every a.Deactivation c.Deactivation a.Destruction c.Destruction b.Late | b.Every b.Late"},

    {"destroying one component leaves its siblings running",
     [](Script& s) {
       Probe* a1 = nullptr;
       s.Build([&] {
         a1 = &MakeProbe("a");
         a1->label = "a1";
         a1->gameObject().Add<Probe>().label = "a2";
       });
       s.Frames(1);
       // Destroys the component, not its object, and its two closing hooks run within the call,
       // ahead of the next mark.
       World::Get().Destroy(*a1);
       s.Frames(1);
     },
     "a1.Creation a1.Activation a2.Creation a2.Activation | a1.Start a2.Start a1.Every a2.Every a1.Late a2.Late"
     " a1.Deactivation a1.Destruction | a2.Every a2.Late"},

    {"a disabled component is created but not activated or started until enabled",
     [](Script& s) {
       Probe* a = nullptr;
       s.Build([&] {
         a = &MakeProbe("a");
         // The object stays active, so a is still created when the build ends. Compare the row
         // with an inactive object, where even Creation waits.
         a->enabled(false);
       });
       s.Frames(1);
       a->enabled(true);
       s.Frames(1);
     },
     "a.Creation | a.Activation | a.Start a.Every a.Late"},
};

TEST(HookOrder, FollowsTheLifecycleTable) {
  for (const HookCase& c : kHookCases) {
    SCOPED_TRACE(c.name);
    // The trace is shared by all rows, so anything an earlier world left behind has to go first.
    core_probes::Trace().clear();
    {
      TestWorld tw;
      Script s{tw};
      c.run(s);
      // Compared while tw is still alive, so hooks run by a world that is shutting down cannot get
      // into the line.
      EXPECT_EQ(core_probes::TraceLine(), c.expected);
    }
  }
}

}  // namespace
