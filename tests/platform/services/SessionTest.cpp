// A run's state belongs to its owner (the World, a Session, a sink list) and
// ends with it: nothing one run fed or added reaches the next.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputBackend.h"

using platform::Input;
using platform::InputFeed;

TEST(RunState, InputFedToOneWorldIsNotSeenByTheNext) {
  {
    platform::World first;
    InputFeed::SetScreenSize(540, 960);
    InputFeed::SetPointer(true, 10, 20);
    InputFeed::PressKey(platform::Key::Space);
    first.Frame(1.0 / 60);
    ASSERT_TRUE(Input::pointerHeld());
  }
  platform::World second;
  second.Frame(1.0 / 60);
  EXPECT_FALSE(Input::pointerHeld());
  EXPECT_FALSE(Input::KeyPressed(platform::Key::Space));
  EXPECT_EQ(Input::screenWidth(), 1080) << "the reference canvas until a backend says otherwise";
}

TEST(RunState, SinkListsEndInAnyOrderAndTheOthersKeepGettingLines) {
  platform::LogCapture oldest;
  auto middle = std::make_unique<platform::LogCapture>();
  platform::LogCapture newest;
  platform::Log::Info("one");
  middle.reset();
  platform::Log::Info("two");
  const std::vector<std::string> both{"one", "two"};
  EXPECT_EQ(oldest.Texts(), both);
  EXPECT_EQ(newest.Texts(), both);
}
