// Delayed calls by name: due frames, independence from the object's active
// state, one entry per call, cancellation, and their end with the component.
#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace {

using platform::Time;
using testing_support::TestWorld;

// Queues named calls on components, steps the world a set number of frames, then compares what
// ran, and in which frame, with an expected list. The callbacks come from a recorder that stamps
// each entry with the current frame count. The expected frames rest on 60 frames to a second.
class Caller : public platform::Component {};

struct Calls {
  std::vector<std::string> seen;
  // The returned function keeps a pointer to this object, so the recorder must outlive the calls
  // still queued.
  std::function<void()> Note(const std::string& what) {
    return [this, what] { seen.push_back(what + "@" + std::to_string(Time::frameCount())); };
  }
};

TEST(DelayedCalls, RunAtTheirDueFrameEvenWhileTheObjectIsInactive) {
  TestWorld tw;
  Calls calls;
  auto& c = platform::CreateObject("c").Add<Caller>();
  c.Invoke("half", 0.5f, calls.Note("half"));
  c.Invoke("now", 0, calls.Note("now"));
  tw.StepFrames(10);
  c.gameObject().SetActive(false);
  // Queued at frame 10 with a delay of 1 s, or 60 frames, so it is due at frame 70, within the 80
  // frames stepped in all.
  c.Invoke("queued while inactive", 1, calls.Note("inactive"));
  EXPECT_TRUE(c.IsInvoking("half"));
  tw.StepFrames(70);
  EXPECT_EQ(calls.seen, (std::vector<std::string>{"now@1", "half@30", "inactive@70"}));
  EXPECT_FALSE(c.IsInvoking("half"));
}

TEST(DelayedCalls, TwoOfOneNameBothRunAndCancellingTheNameDropsBoth) {
  TestWorld tw;
  Calls calls;
  auto& c = platform::CreateObject("c").Add<Caller>();
  c.Invoke("spawn", 1, calls.Note("spawn1"));
  c.Invoke("spawn", 1, calls.Note("spawn2"));
  c.Invoke("drop", 1, calls.Note("drop1"));
  c.Invoke("drop", 2, calls.Note("drop2"));
  c.Invoke("keep", 1, calls.Note("keep"));
  // The two drops are due at frames 60 and 120, so either one left behind would show up in the 3 s
  // stepped below.
  c.CancelInvoke("drop");
  EXPECT_FALSE(c.IsInvoking("drop"));
  EXPECT_TRUE(c.IsInvoking("spawn"));
  tw.StepSeconds(3);
  EXPECT_EQ(calls.seen, (std::vector<std::string>{"spawn1@60", "spawn2@60", "keep@60"}));

  // A call that re-queues its own name from inside the call.
  calls.seen.clear();
  std::function<void()> again = [&] {
    calls.Note("again")();
    if (calls.seen.size() < 3) c.Invoke("again", 0, again);
  };
  c.Invoke("again", 0, again);
  tw.StepFrames(5);
  EXPECT_EQ(calls.seen, (std::vector<std::string>{"again@181", "again@182", "again@183"}))
      << "a call queued by a call waits for the next frame";

  c.Invoke("a", 1, calls.Note("a"));
  c.Invoke("b", 1, calls.Note("b"));
  // Without a name this drops a and b alike; the count staying at 3 shows that neither ran.
  c.CancelInvoke();
  tw.StepSeconds(2);
  EXPECT_EQ(calls.seen.size(), 3u);
}

TEST(DelayedCalls, AreDroppedWhenTheirComponentIsDestroyed) {
  TestWorld tw;
  Calls calls;
  auto& object = platform::CreateObject("o");
  auto& gone = object.Add<Caller>();
  auto& stays = object.Add<Caller>();
  gone.Invoke("x", 1, calls.Note("gone"));
  stays.Invoke("x", 1, calls.Note("stays"));
  auto& other = platform::CreateObject("other").Add<Caller>();
  other.Invoke("x", 1, calls.Note("other"));
  // Both components sit on one object and use the same name, so pending calls must be tied to the
  // component, not to the object or the name.
  tw.world().Destroy(gone);
  tw.StepSeconds(2);
  EXPECT_EQ(calls.seen, (std::vector<std::string>{"stays@60", "other@60"}));

  other.Invoke("x", 1, calls.Note("other again"));
  platform::Destroy(other.gameObject());
  tw.StepSeconds(2);
  EXPECT_EQ(calls.seen.size(), 2u);
}

}  // namespace
