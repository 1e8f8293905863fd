// Scenes, persistence, templates, FindFirst and Ref<T>.
#include <gtest/gtest.h>

#include "CoreProbes.h"
#include "support/TestWorld.h"

namespace {

using core_probes::MakeProbe;
using core_probes::Probe;
using platform::GameObject;
using platform::Ref;
using platform::SceneManager;
using testing_support::TestWorld;

// Keeps the world position seen in OnCreation, so a test can tell whether an object was placed
// before or after it woke.
class Marker : public platform::Component {
 public:
  platform::Vec3 positionAtCreation{};
  void OnCreation() override { positionAtCreation = transform().position(); }
};

// Registers scenes "a", "b" and "c", each with one root object "inA", "inB", "inC" carrying a Marker.
void RegisterLetters(platform::World& world) {
  // In ASCII a capital is 32 below its small letter: 'a' is 97, 97 - 32 is 65, 'A', giving "inA".
  // The builder captures s by value because it runs long after the loop has ended.
  for (std::string s : {"a", "b", "c"})
    world.RegisterScene(
        s, [s](platform::Scene&) { platform::CreateObject("in" + std::string(1, s[0] - 32)).Add<Marker>(); });
}

TEST(Scenes, ALoadTakesEffectAtTheNextFrameAndTheLastRequestWins) {
  TestWorld tw;
  RegisterLetters(tw.world());
  tw.LoadScene("a");
  Ref<GameObject> inA = tw.world().FindByPath("inA");
  SceneManager::LoadScene("b");
  // Replaces the request for b. The single root counted after the step shows that b was not built
  // along the way.
  SceneManager::LoadScene("c");
  EXPECT_EQ(SceneManager::ActiveSceneName(), "a") << "nothing changes before the next frame";
  EXPECT_TRUE(inA);
  tw.StepFrames(1);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "c");
  EXPECT_FALSE(inA);
  EXPECT_EQ(tw.world().Roots().size(), 1u);

  // Requested during a frame (after its step 2): the frame after.
  auto& probe = MakeProbe("requester");
  // One frame has passed, so this fires in the next step. By then that frame's load step is over,
  // and c stays active until frame 3.
  probe.on["Every"] = core_probes::AtFrame(2, [](Probe&) { SceneManager::LoadScene("b"); });
  tw.world().DontDestroyOnLoad(probe.gameObject());
  tw.StepFrames(1);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "c");
  tw.StepFrames(1);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "b");

  // An unknown name is reported once and leaves b active; the second frame shows that no request
  // is left pending.
  SceneManager::LoadScene("nope");
  tw.StepFrames(2);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "b");
  EXPECT_EQ(tw.log().Texts(platform::LogLevel::Error),
            std::vector<std::string>{"LoadScene: there is no scene named 'nope'"});
}

TEST(Scenes, ABackgroundLoadHoldsAtMostNinetyPercentAndSwitchesTheFrameAfterItIsAllowed) {
  TestWorld tw;
  RegisterLetters(tw.world());
  tw.LoadScene("a");
  auto held = SceneManager::LoadSceneAsync("b");
  // Set before any frame is stepped, since a load that is not held switches on the second one.
  held->allowActivation = false;
  float last = 0;
  for (int i = 0; i < 10; ++i) {
    tw.StepFrames(1);
    EXPECT_LE(held->progress, 0.9f);
    EXPECT_GE(held->progress, last);
    last = held->progress;
    EXPECT_FALSE(held->isDone());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "a");
  }
  EXPECT_FLOAT_EQ(held->progress, 0.9f);

  // Allowed during a frame, after its step 2: the switch is the next frame's.
  auto& allower = MakeProbe("allower");
  tw.world().DontDestroyOnLoad(allower.gameObject());
  // Ten frames are done, so frame 12 is the second of the two stepped next. The switch is then due
  // in frame 13.
  allower.on["Every"] = core_probes::AtFrame(12, [held](Probe&) { held->allowActivation = true; });
  tw.StepFrames(2);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "a");
  EXPECT_FALSE(held->isDone());
  tw.StepFrames(1);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "b");
  EXPECT_TRUE(held->isDone());
  EXPECT_FLOAT_EQ(held->progress, 1.0f);

  // Never held: still prepared over two frames.
  auto free = SceneManager::LoadSceneAsync("c");
  tw.StepFrames(1);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "b");
  tw.StepFrames(1);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "c");

  auto unknown = SceneManager::LoadSceneAsync("nope");
  EXPECT_TRUE(unknown->isDone()) << "awaiting a load that cannot happen must not hang";
  EXPECT_EQ(tw.log().Count(platform::LogLevel::Error), 1u);
}

TEST(Scenes, PersistentObjectsSurviveLoadsAndFindFirstPrefersTheActiveScene) {
  TestWorld tw;
  RegisterLetters(tw.world());
  auto& keeper = platform::CreateObject("keeper");
  auto& child = platform::CreateObject("child", &keeper.transform());
  auto& original = child.Add<Marker>();
  platform::Ref<Marker> originalRef = original;
  // Called on the child, but it is the root, keeper, that becomes persistent and carries the whole
  // tree through the loads.
  tw.world().DontDestroyOnLoad(child);  // keeps its root, and so itself
  EXPECT_TRUE(tw.world().IsPersistent(keeper));
  int ticks = 0;
  // Due half a second on, after both loads have been asked for. It fires once, so a full second of
  // stepping still gives one tick.
  original.Invoke("tick", 0.5f, [&ticks] { ++ticks; });

  tw.LoadScene("a");
  tw.StepFrames(1);
  SceneManager::LoadScene("b");
  tw.StepSeconds(1);
  EXPECT_TRUE(originalRef);
  EXPECT_EQ(ticks, 1) << "its delayed call survived the loads";
  Marker* copy = tw.world().FindByPath("inB")->Get<Marker>();
  EXPECT_EQ(platform::FindFirst<Marker>(), copy) << "the active scene's copy comes before the persistent one";
  // FindFirst passes over a Marker on an inactive object, so the persistent one is now found.
  copy->gameObject().SetActive(false);
  EXPECT_EQ(platform::FindFirst<Marker>(), &original);
  std::vector<std::string> roots;
  for (GameObject* r : tw.world().Roots()) roots.push_back(r->name());
  // The active scene's roots are listed before the persistent ones, although keeper was created
  // first.
  EXPECT_EQ(roots, (std::vector<std::string>{"inB", "keeper"}));
}

TEST(Scenes, ObjectsSpawnedWhileTheOldSceneIsDestroyedGoWithIt) {
  TestWorld tw;
  RegisterLetters(tw.world());
  tw.world().RegisterScene(
      "spawner", [](platform::Scene&) { MakeProbe("dies").on["Destruction"] = [](Probe&) { MakeProbe("debris"); }; });
  tw.LoadScene("spawner");
  tw.StepFrames(1);
  // The step below destroys "dies", whose OnDestruction makes "debris" in the middle of the
  // teardown. The load has to sweep that up before building a, or it would end up among the new
  // scene's objects.
  SceneManager::LoadScene("a");
  tw.StepFrames(1);
  EXPECT_EQ(tw.world().FindByPath("debris"), nullptr);
  EXPECT_EQ(tw.world().Roots().size(), 1u);
  EXPECT_EQ(tw.world().objectCount(), 1u);
  EXPECT_EQ(tw.log().Count(platform::LogLevel::Error), 0u);
}

// Debris whose own destruction spawns more debris, without end.
void Regrow(Probe& p) { MakeProbe(p.gameObject().name()).on["Destruction"] = Regrow; }

TEST(Scenes, ATeardownThatNeverStopsSpawningIsCutOffAndTheLoadGoesOn) {
  TestWorld tw;
  RegisterLetters(tw.world());
  // Each weed leaves another with the same name and hook, so destroying what is there can never
  // empty the scene. Only a limit in the load ends it, with one logged error.
  tw.world().RegisterScene("weed", [](platform::Scene&) { MakeProbe("weed").on["Destruction"] = Regrow; });
  tw.LoadScene("weed");
  SceneManager::LoadScene("a");
  tw.StepFrames(1);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "a");
  EXPECT_NE(tw.world().FindByPath("inA"), nullptr);
  EXPECT_EQ(tw.log().Texts(platform::LogLevel::Error),
            std::vector<std::string>{"LoadScene 'a': objects keep being created while the old scene is destroyed"});
}

TEST(Scenes, ABuilderThatThrowsIsLoggedAndWhatItBuiltStillWakes) {
  TestWorld tw;
  tw.world().RegisterScene("broken", [](platform::Scene&) {
    MakeProbe("made");
    // By now "made" exists but has not woken, as the build is still open. The exception is caught
    // around the builder, and the waking that follows still takes place.
    throw std::runtime_error("no texture");
  });
  core_probes::Trace().clear();
  // Returns true although the builder threw: the scene was found and became active.
  ASSERT_TRUE(tw.world().LoadSceneNow("broken"));
  tw.StepFrames(1);
  EXPECT_EQ(core_probes::TraceLine(), "made.Creation made.Activation made.Start made.Every made.Late");
  EXPECT_EQ(tw.log().Texts(platform::LogLevel::Error), std::vector<std::string>{"scene 'broken' builder: no texture"});
}

TEST(Templates, InstantiatePlacesTheRootUnderItsParentBeforeWaking) {
  TestWorld tw;
  auto& parent = platform::CreateObject("parent");
  // Offset and scale make world and local coordinates differ. Read as local, x = 1 would end up at
  // 10 + 2 * 1 = 12; to stand at world x = 1 the copy needs a local x of (1 - 10) / 2 = -4.5.
  parent.transform().position({10, 0, 0});
  parent.transform().localScale({2, 2, 2});
  const platform::Prefab prefab{"copy", [](GameObject& root) {
                                  root.Add<Marker>();
                                  // Has no offset of its own, so it shares the root's world
                                  // position. Its Marker must also see x = 1, which shows that the
                                  // children wake after the placing too.
                                  platform::CreateObject("part", &root.transform()).Add<Marker>();
                                }};
  GameObject& copy = platform::Instantiate(prefab, {1, 2, 3}, platform::Quat::Euler(0, 90, 0), &parent.transform());
  EXPECT_EQ(copy.transform().parent(), &parent.transform());
  EXPECT_NEAR(copy.transform().position().x, 1, 1e-5);
  EXPECT_NEAR(copy.transform().position().z, 3, 1e-5);
  EXPECT_NEAR(copy.Get<Marker>()->positionAtCreation.x, 1, 1e-5) << "woken after it was placed";
  EXPECT_NEAR(copy.transform().Find("part")->gameObject().Get<Marker>()->positionAtCreation.x, 1, 1e-5);
  GameObject& second = platform::Instantiate(prefab);
  EXPECT_NE(&second, &copy) << "each Instantiate builds a fresh tree";
  EXPECT_EQ(second.name(), "copy");
}

TEST(Refs, AChildMovedOutByADestructionHookIsFreedWithoutDanglingInItsNewParent) {
  TestWorld tw;
  auto& live = platform::CreateObject("live");
  auto& doomed = platform::CreateObject("doomed");
  Probe& child = MakeProbe("child", &doomed.transform());
  // Runs inside Destroy(doomed), when the child is already marked to go. Moving it under live does
  // not save it, so freeing it has to unlink it from its new parent.
  child.on["Deactivation"] = [&live](Probe& self) { self.transform().SetParent(&live.transform()); };
  platform::Destroy(doomed);
  tw.StepFrames(1);
  EXPECT_EQ(live.transform().childCount(), 0) << "the destroyed child was unlinked when it was freed";
  EXPECT_EQ(tw.world().objectCount(), 1u);
}

TEST(Refs, AReferenceToADestroyedObjectReadsAsNone) {
  TestWorld tw;
  auto& root = platform::CreateObject("root");
  auto& child = platform::CreateObject("child", &root.transform());
  Ref<GameObject> rootRef = root;
  Ref<GameObject> childRef = child;
  Ref<Marker> markerRef = child.Add<Marker>();
  Ref<platform::Component> asBase = markerRef;
  auto& lone = root.Add<Marker>();
  Ref<Marker> loneRef = lone;

  tw.world().Destroy(lone);
  EXPECT_FALSE(loneRef);
  EXPECT_TRUE(rootRef);

  platform::Destroy(root);
  // The first pass sees the objects destroyed but still in memory. The step at its end frees them,
  // and the second pass repeats the same checks.
  for (const char* when : {"before it is freed", "after it is freed"}) {
    SCOPED_TRACE(when);
    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(markerRef);
    EXPECT_FALSE(asBase);
    EXPECT_EQ(markerRef.get(), nullptr);
    EXPECT_TRUE(rootRef == nullptr);
    tw.StepFrames(1);
  }
  // New objects reuse the freed slots; the old references still read as none.
  std::vector<Ref<GameObject>> fresh;
  for (int i = 0; i < 100; ++i) fresh.emplace_back(platform::CreateObject("new"));
  EXPECT_FALSE(rootRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(markerRef);
  for (auto& r : fresh) ASSERT_TRUE(r);
  EXPECT_FALSE(Ref<GameObject>());
}

}  // namespace

namespace {

struct Leaver : platform::Component {
  // Static, because the counts are read after the world and its Leavers are gone.
  static inline int deactivated = 0, destroyed = 0;
  void OnDeactivation() override { ++deactivated; }
  void OnDestruction() override { ++destroyed; }
};

TEST(WorldShutdown, EndsEveryObjectWithItsHooksSoListenersLeaveStaticEvents) {
  // Static counts carry over from one run of the test to the next within a process.
  Leaver::deactivated = Leaver::destroyed = 0;
  {
    // Lives in an inner block, so its destructor has ended all objects before the counts are
    // checked.
    platform::World world;
    platform::CreateObject("scene object").Add<Leaver>();
    auto& kept = platform::CreateObject("persistent");
    kept.Add<Leaver>();
    platform::DontDestroyOnLoad(kept);
    world.Build([] {
      auto& hidden = platform::CreateObject("built inactive");
      hidden.Add<Leaver>();
      hidden.SetActive(false);  // never woken: no hooks at all
    });
    world.Frame(1.0 / 60);
  }
  // One for the scene object and one for the persistent one, which a shutdown does not spare. The
  // object built inactive adds nothing.
  EXPECT_EQ(Leaver::deactivated, 2);
  EXPECT_EQ(Leaver::destroyed, 2);
}

}  // namespace
