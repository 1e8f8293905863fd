// The frame: its clock, the order of its steps, fixed steps, and the catch
// at every hook boundary.
#include <gtest/gtest.h>

#include "CoreProbes.h"
#include "platform/core/Error.h"
#include "support/TestWorld.h"

namespace {

using core_probes::MakeProbe;
using core_probes::Probe;
using core_probes::StepProbe;
using core_probes::Trace;
using core_probes::TraceLine;
using platform::Time;
using platform::World;
using testing_support::TestWorld;

TEST(FrameClock, FirstFrameHasTimeEqualToDeltaAndLongFramesAreCapped) {
  TestWorld tw;
  EXPECT_EQ(Time::frameCount(), 0);
  tw.StepFrames(1);
  EXPECT_EQ(Time::frameCount(), 1);
  EXPECT_DOUBLE_EQ(Time::preciseDeltaTime(), 1.0 / 60);
  EXPECT_DOUBLE_EQ(Time::preciseTime(), 1.0 / 60);
  EXPECT_DOUBLE_EQ(Time::preciseUnscaledTime(), 1.0 / 60);

  tw.world().Frame(5.0);  // a stall: the clock advances by maximumDeltaTime only
  EXPECT_FLOAT_EQ(Time::deltaTime(), Time::maximumDeltaTime());
  EXPECT_DOUBLE_EQ(Time::preciseTime(), 1.0 / 60 + Time::preciseMaximumDeltaTime());
  tw.world().Frame(-1.0);  // a clock that went backwards gives an empty frame
  EXPECT_EQ(Time::preciseDeltaTime(), 0);
  EXPECT_DOUBLE_EQ(Time::preciseTime(), 1.0 / 60 + Time::preciseMaximumDeltaTime());
  EXPECT_EQ(Time::frameCount(), 3);
}

platform::Routine NoteAround(std::string first, std::string then) {
  Trace().push_back(first);
  co_await platform::WaitSeconds(0);
  Trace().push_back(then);
}

// One frame's steps against the frame table, including a scene load at step 2
// and the freeing of destroyed objects before the end of the frame.
TEST(FrameOrder, StepsRunInTheOrderOfTheFrameTable) {
  TestWorld tw;
  auto& steps = tw.world().Service<StepProbe>();
  size_t objectsAtEnd = 0;
  steps.onEndFrame = [&] { objectsAtEnd = tw.world().objectCount(); };
  tw.world().RegisterScene("first", [](platform::Scene&) {
    Probe& p = MakeProbe("p");
    p.on["Start"] = [](Probe& self) { self.Invoke("call", 0, [] { Trace().push_back("invoke"); }); };
    p.on["Late"] = [](Probe&) { platform::SceneManager::LoadScene("second"); };
  });
  tw.world().RegisterScene("second", [](platform::Scene&) {
    MakeProbe("q").on["Creation"] = [](Probe& self) { self.StartRoutine(NoteAround("r0", "r1")); };
  });
  tw.LoadScene("first");
  platform::Ref<platform::GameObject> p = tw.world().FindByPath("p");
  Trace().clear();

  tw.StepFrames(1);
  EXPECT_EQ(TraceLine(),
            "[Begin] p.Start [Fixed] p.Every [AfterEvery] [BeforeRoutines] invoke [AfterRoutines] p.Late [End]");
  EXPECT_EQ(objectsAtEnd, 1u);

  Trace().clear();
  tw.StepFrames(1);
  EXPECT_EQ(TraceLine(),
            "[Begin] p.Deactivation p.Destruction q.Creation r0 q.Activation q.Start [Fixed] q.Every [AfterEvery]"
            " [BeforeRoutines] r1 [AfterRoutines] q.Late [End]");
  EXPECT_EQ(objectsAtEnd, 1u) << "the old scene's object is freed before EndFrame";
  EXPECT_FALSE(p);
  EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "second");
}

// Content that relies on creation order states it; a builder that breaks it
// stops at once with the rule and its reason.
TEST(FrameOrderDeathTest, ABrokenDeclaredCreationOrderStopsTheBuildNamingTheRule) {
  EXPECT_DEATH(
      {
        TestWorld tw;
        Probe& reader = MakeProbe("reader");
        Probe& writer = MakeProbe("writer");
        platform::RequireCreatedBefore(writer, reader, "the reader reads what the writer set up");
      },
      "hooks run in creation order, and .*Probe must be created before .*Probe: the reader reads what the writer set "
      "up");
}

TEST(FrameOrder, FixedStepsFollowOwedTime) {
  struct Case {
    double frame;
    int frames;
    int stepsEachFrame;  // -1: only the total is checked
    int totalSteps;
  };
  const Case cases[] = {
      {1.0 / 60, 6000, 1, 6000},  // exactly one per frame, for minutes, despite rounding
      {1.0 / 30, 100, 2, 200},
      {1.0 / 120, 600, -1, 300},
      {1.0, 3, 20, 60},  // capped at maximumDeltaTime (1/3 s)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    TestWorld tw;
    auto& steps = tw.world().Service<StepProbe>();
    for (int i = 0; i < c.frames; ++i) {
      int before = steps.fixedSteps;
      tw.world().Frame(c.frame);
      if (c.stepsEachFrame >= 0) {
        ASSERT_EQ(steps.fixedSteps - before, c.stepsEachFrame) << "frame " << i + 1;
      }
      Trace().clear();
    }
    EXPECT_EQ(steps.fixedSteps, c.totalSteps);
  }
}

// Throws "boom" from the hook named in `throwIn`.
class Faulty : public platform::Component {
 public:
  std::string throwIn;
  bool throwUnknown = false;
  void OnCreation() override {
    if (throwIn == "routine") StartRoutine(FailLater());
    if (throwIn == "Invoke") Invoke("later", 0, [] { throw platform::Error("boom"); });
    Maybe("OnCreation");
  }
  void OnActivation() override { Maybe("OnActivation"); }
  void OnStart() override { Maybe("OnStart"); }
  void EveryFrame() override { Maybe("EveryFrame"); }
  void LateEveryFrame() override { Maybe("LateEveryFrame"); }
  void OnDeactivation() override { Maybe("OnDeactivation"); }
  void OnDestruction() override { Maybe("OnDestruction"); }

 private:
  void Maybe(const char* hook) {
    if (throwIn != hook) return;
    if (throwUnknown) throw 42;
    throw platform::Error("boom");
  }
  static platform::Routine FailLater() {
    co_await platform::WaitFrame();
    throw platform::Error("boom");
  }
};

TEST(FrameErrors, AnExceptionFromAHookIsLoggedWithTheComponentNameAndTheFrameGoesOn) {
  struct Case {
    const char* hook;
    bool unknown;
    const char* line;
    size_t times = 1;  // once per frame for the per-frame hooks
  };
  const Case cases[] = {
      {"OnCreation", false, "Faulty.OnCreation on 'f': boom"},
      {"OnActivation", false, "Faulty.OnActivation on 'f': boom"},
      {"OnStart", false, "Faulty.OnStart on 'f': boom"},
      {"EveryFrame", false, "Faulty.EveryFrame on 'f': boom", 2},
      {"LateEveryFrame", true, "Faulty.LateEveryFrame on 'f': unknown exception", 2},
      {"OnDeactivation", false, "Faulty.OnDeactivation on 'f': boom"},
      {"OnDestruction", false, "Faulty.OnDestruction on 'f': boom"},
      {"routine", false, "Faulty.routine on 'f': boom"},
      {"Invoke", false, "Faulty.Invoke 'later' on 'f': boom"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hook);
    TestWorld tw;
    Faulty* f = nullptr;
    tw.world().Build([&] {
      f = &platform::CreateObject("f").Add<Faulty>();
      f->throwIn = c.hook;
      f->throwUnknown = c.unknown;
      MakeProbe("after");  // created after f: runs after it in every phase
    });
    Trace().clear();
    tw.StepFrames(2);
    platform::Destroy(f->gameObject());
    tw.StepFrames(1);
    // The component after the faulty one ran in every phase of both frames.
    EXPECT_EQ(TraceLine(), "after.Start after.Every after.Late after.Every after.Late after.Every after.Late");
    EXPECT_EQ(tw.log().Texts(platform::LogLevel::Error), std::vector<std::string>(c.times, c.line));
  }
}

}  // namespace
