// Timed routines: when waits resume, how routines end with their object,
// and the errors of starting one where it cannot run.
#include <gtest/gtest.h>

#include "CoreProbes.h"
#include "platform/core/Error.h"
#include "support/TestWorld.h"

namespace {

using core_probes::Trace;
using core_probes::TraceLine;
using platform::Routine;
using platform::Time;
using platform::WaitFrame;
using platform::WaitSeconds;
using platform::WaitUntil;
using testing_support::TestWorld;

// Counts how many coroutine frames holding one were destroyed.
struct FrameGuard {
  int* destroyed;
  explicit FrameGuard(int* d) : destroyed(d) {}
  // A copy would count the same coroutine frame twice.
  FrameGuard(const FrameGuard&) = delete;
  // The guard is a local of the coroutine, so this runs when the body finishes and also when a
  // suspended coroutine is destroyed. A body that was never entered has no guard and counts
  // nothing.
  ~FrameGuard() { ++*destroyed; }
};

// Starts one wait (seconds, or a WaitFrame when seconds < 0) from the hook
// named in `startIn` at frame `startFrame`, and records the frame it resumes.
class Waiter : public platform::Component {
 public:
  float seconds = 0;
  std::string startIn;
  int64_t startFrame = 0;
  // Stays -1 until the wait is over; the test loop steps frames for as long as it is negative.
  int64_t resumedAt = -1;

  void OnCreation() override {
    // OnCreation runs as the build ends, with the frame count still 0, so startFrame plays no part
    // in this case.
    if (startIn == "before first frame") StartRoutine(Wait());
    if (startIn == "routine phase") StartRoutine(WaitFromRoutinePhase());
  }
  void OnStart() override { StartIf("OnStart"); }
  void EveryFrame() override { StartIf("EveryFrame"); }
  void LateEveryFrame() override { StartIf("LateEveryFrame"); }

 private:
  void StartIf(const char* hook) {
    // The frame check matters for the per-frame hooks, which would otherwise start a new wait in
    // every frame.
    if (startIn == hook && Time::frameCount() == startFrame) StartRoutine(Wait());
  }
  Routine Wait() {
    if (seconds < 0)
      co_await WaitFrame();
    else
      co_await WaitSeconds(seconds);
    resumedAt = Time::frameCount();
  }
  // Reaches the routine phase by waiting in it: each WaitFrame resumes there, so the wait under
  // test is issued from inside that phase. With startFrame 8 the loop waits eight times from frame
  // 0, then a one-second wait at 1/60 ends at frame 68.
  Routine WaitFromRoutinePhase() {
    while (Time::frameCount() < startFrame) co_await WaitFrame();
    if (seconds < 0)
      co_await WaitFrame();
    else
      co_await WaitSeconds(seconds);
    resumedAt = Time::frameCount();
  }
};

TEST(RoutineWaits, ResumeAtTheFrameTheFrameTableGives) {
  struct Case {
    const char* startIn;
    int64_t startFrame;
    float seconds;  // < 0: WaitFrame
    double frame;
    int64_t resumesAt;
  };
  // A start in frame 7 at 1/60 is at 7/60 s, so one second later is 67/60 s, frame 67. As a
  // double, 0.1f is slightly more than 0.1, so it is the 1e-6 in the rule below that lets frame 6,
  // at 6/60 s, count. The 0.3 s frames stay under the 1/3 s cap and advance the clock in full.
  const Case cases[] = {
      // WaitSeconds: the first frame with time >= start + s - 1e-6.
      {"before first frame", 0, 1.0f, 1.0 / 60, 60},
      {"EveryFrame", 7, 1.0f, 1.0 / 60, 67},
      {"LateEveryFrame", 7, 1.0f, 1.0 / 60, 67},
      {"routine phase", 8, 1.0f, 1.0 / 60, 68},
      {"OnStart", 1, 0.5f, 1.0 / 60, 31},
      {"before first frame", 0, 0.1f, 1.0 / 60, 6},
      {"before first frame", 0, 1.0f, 1.0 / 30, 30},
      {"before first frame", 0, 1.0f, 0.3, 4},  // 1.2 s is the first frame time past 1 s
      {"EveryFrame", 3, 0.0f, 1.0 / 60, 3},     // due at once: this frame's routine phase
      {"routine phase", 3, 0.0f, 1.0 / 60, 4},  // issued inside the routine phase: the next one
      // WaitFrame: always the next frame, never the one that issued it.
      {"before first frame", 0, -1, 1.0 / 60, 1},
      {"OnStart", 1, -1, 1.0 / 60, 2},
      {"EveryFrame", 5, -1, 1.0 / 60, 6},
      {"routine phase", 5, -1, 1.0 / 60, 6},
      {"LateEveryFrame", 5, -1, 1.0 / 60, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.startIn) + " frame " + std::to_string(c.startFrame) + " wait " +
                 std::to_string(c.seconds) + " dt " + std::to_string(c.frame));
    TestWorld tw;
    Waiter* w = nullptr;
    // The fields have to be set inside the build: outside one, Add would wake the Waiter at once
    // and OnCreation would see an empty startIn.
    tw.world().Build([&] {
      w = &platform::CreateObject("w").Add<Waiter>();
      w->seconds = c.seconds;
      w->startIn = c.startIn;
      w->startFrame = c.startFrame;
    });
    while (w->resumedAt < 0 && Time::frameCount() < 200) tw.world().Frame(c.frame);
    // The 200-frame limit on the loop turns a wait that never ends into a failure with -1 here;
    // the latest frame expected is 68.
    EXPECT_EQ(w->resumedAt, c.resumesAt);
  }
}

// A component that runs the routines the tests hand it.
class Host : public platform::Component {
 public:
  int resumes = 0;
  int framesDestroyed = 0;

  // The name is taken by value because the coroutine keeps its own copy across waits; a reference
  // to the caller's temporary would dangle after the first one. A count of 0 reaches no wait at
  // all.
  Routine Steps(std::string name, int count) {
    FrameGuard guard(&framesDestroyed);
    for (int i = 0; i < count; ++i) {
      Trace().push_back(name + std::to_string(i));
      co_await WaitFrame();
      ++resumes;
    }
  }
  Routine Long() {
    FrameGuard guard(&framesDestroyed);
    co_await WaitSeconds(1000);
    ++resumes;
  }
  // The flag is read through the pointer at each check, so it must outlive the routine.
  Routine Until(int* flag) {
    FrameGuard guard(&framesDestroyed);
    co_await WaitUntil([flag] { return *flag != 0; });
    ++resumes;
  }
  /// Runs `act` on its own object between two notes, then waits a frame.
  Routine ActsOnItself(std::function<void(Host&)> act) {
    FrameGuard guard(&framesDestroyed);
    Trace().push_back("before");
    // The coroutine is running at this point, so ending it may not destroy its frame until it
    // suspends. It gets as far as the "after" note and goes away at the wait below.
    act(*this);
    Trace().push_back("after");
    co_await WaitFrame();
    Trace().push_back("resumed");
  }
};

// Called outside a build, so the host is awake on return and can start routines straight away.
Host& MakeHost(const std::string& name = "h", platform::Transform* parent = nullptr) {
  return platform::CreateObject(name, parent).Add<Host>();
}

TEST(Routines, RunAtOnceToTheFirstWaitAndStopByName) {
  TestWorld tw;
  Trace().clear();
  Host& h = MakeHost();
  auto blink1 = h.StartRoutine("blink", h.Steps("a", 10));
  EXPECT_EQ(TraceLine(), "a0") << "the first segment ran inside StartRoutine";
  // Names need not be unique: this one runs beside the first "blink", and StopRoutine later ends
  // both.
  auto blink2 = h.StartRoutine("blink", h.Steps("b", 10));
  auto other = h.StartRoutine("other", h.Steps("c", 10));
  auto done = h.StartRoutine(h.Steps("d", 0));
  EXPECT_FALSE(h.IsRunning(done)) << "a routine without a wait ends inside StartRoutine";
  EXPECT_EQ(tw.world().liveRoutineCount(), 3u);

  tw.StepFrames(2);
  h.StopRoutine("blink");
  EXPECT_FALSE(h.IsRunning(blink1));
  EXPECT_FALSE(h.IsRunning(blink2));
  EXPECT_TRUE(h.IsRunning(other));
  EXPECT_EQ(h.framesDestroyed, 3);  // d, a, b
  tw.StepFrames(1);
  // Routines resume in the order they were started. After the two shared frames only c is left,
  // hence the lone c3.
  EXPECT_EQ(TraceLine(), "a0 b0 c0 a1 b1 c1 a2 b2 c2 c3");
  h.StopAllRoutines();
  EXPECT_EQ(tw.world().liveRoutineCount(), 0u);
  EXPECT_EQ(h.framesDestroyed, 4);
}

TEST(Routines, AllEndWhenTheirObjectBecomesInactiveOrIsDestroyed) {
  struct Case {
    const char* how;
    std::function<void(Host&, platform::GameObject& parent)> end;
  };
  const Case cases[] = {
      {"own object deactivated", [](Host& h, platform::GameObject&) { h.gameObject().SetActive(false); }},
      {"parent deactivated", [](Host&, platform::GameObject& parent) { parent.SetActive(false); }},
      {"object destroyed", [](Host& h, platform::GameObject&) { platform::Destroy(h.gameObject()); }},
      {"parent destroyed", [](Host&, platform::GameObject& parent) { platform::Destroy(parent); }},
      {"component destroyed", [](Host& h, platform::GameObject&) { platform::World::Get().Destroy(h); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    TestWorld tw;
    auto& parent = platform::CreateObject("parent");
    Host& h = MakeHost("h", &parent.transform());
    int flag = 0;
    // One routine for each kind of wait, so three guards in all. Over the three frames below only
    // Steps resumes; the other two are still waiting when the case ends them.
    h.StartRoutine(h.Steps("s", 1000));
    h.StartRoutine(h.Long());
    h.StartRoutine(h.Until(&flag));
    tw.StepFrames(3);
    int resumes = h.resumes;
    c.end(h, parent);
    EXPECT_EQ(tw.world().liveRoutineCount(), 0u);
    EXPECT_EQ(h.framesDestroyed, 3) << "each coroutine frame is destroyed at once";
    // From here the predicate of Until would hold, so a routine left behind by mistake would
    // resume and be counted.
    flag = 1;
    // A destroyed object is freed during a later frame, so h and parent can still be read here.
    // The Refs then tell which of them may be touched after that.
    platform::Ref<platform::GameObject> parentRef = parent;
    platform::Ref<Host> hostRef = h;
    if (parentRef) parent.SetActive(true);
    if (hostRef) h.gameObject().SetActive(true);
    // Goes past the 1000 seconds Long waits for, so its time would be up as well.
    tw.StepSeconds(1001);
    if (hostRef) {
      EXPECT_EQ(h.resumes, resumes) << "ended routines never resume, even after reactivation";
    }
  }
}

TEST(Routines, ARoutineThatEndsItsOwnObjectRunsToItsNextWaitAndEnds) {
  const std::pair<const char*, std::function<void(Host&)>> cases[] = {
      {"deactivates", [](Host& h) { h.gameObject().SetActive(false); }},
      {"destroys", [](Host& h) { platform::Destroy(h.gameObject()); }},
      {"stops itself by name", [](Host& h) { h.StopRoutine("self"); }},
  };
  for (auto& [how, act] : cases) {
    SCOPED_TRACE(how);
    TestWorld tw;
    Trace().clear();
    Host& h = MakeHost();
    platform::Ref<Host> ref = h;
    // The act runs inside this call, so the name must be registered before the first segment runs;
    // otherwise StopRoutine("self") would find nothing. The handle returned belongs to a routine
    // that is already over.
    auto handle = h.StartRoutine("self", h.ActsOnItself(act));
    EXPECT_EQ(TraceLine(), "before after");
    EXPECT_FALSE(h.IsRunning(handle));
    EXPECT_EQ(h.framesDestroyed, 1);
    if (ref) h.gameObject().SetActive(true);
    tw.StepFrames(3);
    EXPECT_EQ(TraceLine(), "before after");
  }
}

TEST(Routines, StartingOneWhereItCannotRunThrowsPlatformError) {
  TestWorld tw;
  Trace().clear();
  auto& parent = platform::CreateObject("parent");
  Host& child = MakeHost("child", &parent.transform());
  Host& own = MakeHost("own");
  Host& gone = MakeHost("gone");
  // child is inactive only through its parent, own through its own object, and gone has lost its
  // component. No frame is stepped, so all three hosts can still be read in the loop.
  parent.SetActive(false);
  own.gameObject().SetActive(false);
  tw.world().Destroy(gone);
  for (Host* h : {&child, &own, &gone}) {
    SCOPED_TRACE(h->gameObject().name());
    // Steps makes the coroutine but does not enter its body, so no guard exists yet and no "x0" is
    // noted when StartRoutine throws.
    EXPECT_THROW(h->StartRoutine("blink", h->Steps("x", 3)), platform::Error);
    EXPECT_EQ(h->framesDestroyed, 0) << "the routine never started";
  }
  EXPECT_EQ(tw.world().liveRoutineCount(), 0u);
  EXPECT_TRUE(Trace().empty()) << TraceLine();
}

TEST(Routines, WaitUntilResumesAtTheFirstRoutinePhaseItHolds) {
  TestWorld tw;
  Host& h = MakeHost();
  // Already nonzero, so the co_await finds the predicate true and the routine finishes inside
  // StartRoutine.
  int flag = 1;
  h.StartRoutine(h.Until(&flag));
  EXPECT_EQ(h.resumes, 1) << "a predicate that already holds does not wait";
  flag = 0;
  h.StartRoutine(h.Until(&flag));
  tw.StepFrames(5);
  EXPECT_EQ(h.resumes, 1);
  flag = 1;
  tw.StepFrames(1);
  EXPECT_EQ(h.resumes, 2);
  EXPECT_EQ(tw.world().liveRoutineCount(), 0u);
}

class FakeRequest : public platform::AsyncOperation {
 public:
  bool done = false;
  int cancels = 0;
  bool isDone() const override { return done; }
  void Cancel() override { ++cancels; }
};

class Requester : public platform::Component {
 public:
  bool got = false;
  // The shared_ptr is a parameter by value, so the coroutine keeps the request alive while it
  // waits. The co_await hands the same pointer back, which `got` checks.
  Routine Fetch(std::shared_ptr<FakeRequest> request) {
    auto result = co_await request;
    got = result == request;
  }
};

TEST(Routines, AnAwaitedOperationIsCancelledOnlyWhenItsRoutineEndsFirst) {
  TestWorld tw;
  auto& r = platform::CreateObject("r").Add<Requester>();
  auto finished = std::make_shared<FakeRequest>();
  r.StartRoutine(r.Fetch(finished));
  tw.StepFrames(2);
  // FakeRequest signals nothing when this changes; the result is noticed in the next frame through
  // isDone().
  finished->done = true;
  tw.StepFrames(1);
  EXPECT_TRUE(r.got);
  EXPECT_EQ(finished->cancels, 0);

  auto abandoned = std::make_shared<FakeRequest>();
  r.got = false;
  r.StartRoutine(r.Fetch(abandoned));
  tw.StepFrames(2);
  // Ends the routine while it is still waiting. Cancel is called once, within this call, and the
  // code after the co_await does not run, so `got` stays false.
  r.gameObject().SetActive(false);
  EXPECT_EQ(abandoned->cancels, 1);
  EXPECT_FALSE(r.got);
}

}  // namespace
