/*
 * Checks timed input scripts from their text to the values that game code reads from Input.
 * ParseScript turns text and a command table into lines sorted by time, or into an error and no
 * lines. A ScriptRunner feeds those lines to the world's InputSystem as a source, and stepping a
 * TestWorld makes them take effect. One test drives the pointer directly instead, and the last,
 * built only when BLINGROAD_BINARY is defined, runs the real program as a child process.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/Script.h"
#include "support/TestWorld.h"

using platform::Input;
using testing_support::TestWorld;

namespace {

platform::ScriptCommands Builtins() {
  platform::ScriptCommands c;
  platform::AddBuiltinScriptCommands(c);
  return c;
}

// line is the number the error must name, counted from 1 with comments and blank lines included;
// fragment need only occur somewhere in the message.
struct BadScript {
  const char* text;
  int line;
  const char* fragment;
};

}  // namespace

TEST(Script, BadLineIsNamedByItsNumber) {
  TestWorld tw;
  // Scene names are checked while parsing, so Game has to be registered first: the good script
  // below uses it, while Nowhere must fail.
  tw.world().RegisterScene("Game", [](platform::Scene&) {});
  const BadScript cases[] = {
      {"0 hold 0.5\n1 jump\n", 2, "unknown command 'jump'"},
      {"# comment\n\nabc hold 0.5\n", 3, "TIME"},
      {"-1 release\n", 1, "TIME"},
      {"0 hold 1.5\n", 1, "hold"},
      {"0 hold\n", 1, "hold"},
      {"0 move left\n", 1, "move"},
      {"0 release now\n", 1, "release"},
      {"0 key tab\n", 1, "key"},
      {"0 keydown jump\n", 1, "keydown"},
      {"0 pad stick 1.5\n", 1, "pad"},
      {"0 pad press\n", 1, "pad"},
      {"0 focus gained\n", 1, "focus"},
      {"0 hold 0\n0.5 scene Nowhere\n", 2, "Nowhere"},
      {"2\n", 1, "command"},
  };
  for (const auto& c : cases) {
    auto parsed = platform::ParseScript(c.text, Builtins());
    // rfind with position 0 can match only at the start, so the message has to begin with this
    // prefix.
    EXPECT_EQ(parsed.error.rfind("script line " + std::to_string(c.line) + ": ", 0), 0u) << c.text << parsed.error;
    EXPECT_NE(parsed.error.find(c.fragment), std::string::npos) << parsed.error;
    EXPECT_TRUE(parsed.lines.empty());
  }
  auto good = platform::ParseScript("0.5 hold 0.25 # start\n0 key space\n1 scene Game\n2 quit\n", Builtins());
  EXPECT_EQ(good.error, "");
  ASSERT_EQ(good.lines.size(), 4u);
  EXPECT_EQ(good.lines[0].command, "key");  // sorted by time
  EXPECT_EQ(good.lines[1].lineNumber, 1);
}

TEST(Script, HeldKeysTheGamepadAndFocusLossReachInputAtTheirTimes) {
  TestWorld tw;
  auto parsed = platform::ParseScript(
      "0.5 keydown d\n1 keyup d\n1 pad stick -0.5\n1 pad hold\n1.5 pad release\n1.5 focus lost\n", Builtins());
  ASSERT_EQ(parsed.error, "");
  tw.world().Service<platform::InputSystem>().AddSource(
      std::make_unique<platform::ScriptRunner>(std::move(parsed.lines), Builtins()));
  using platform::InputDevice;
  using platform::Key;
  for (int i = 0; i < 120; ++i) {
    tw.StepFrames(1);
    const int64_t f = platform::Time::frameCount();
    SCOPED_TRACE(f);
    // Frame 30 is the first with time >= 0.5 s, frame 60 with 1 s, frame 90 with 1.5 s.
    EXPECT_EQ(Input::KeyHeld(Key::D), f >= 30 && f < 60);
    EXPECT_EQ(Input::KeyPressed(Key::D), f == 30);
    EXPECT_EQ(Input::gamepadAHeld(), f >= 60 && f < 90);
    EXPECT_EQ(Input::gamepadStickX(), f >= 60 && f < 90 ? -0.5f : 0.0f) << "focus loss lets go of the stick";
    EXPECT_EQ(Input::focusLost(), f == 90);
    // Pointer is the value before any scripted input. At frame 60 keyup d and the pad commands
    // fall together and Gamepad is expected, which then stays through the release and the focus
    // loss.
    EXPECT_EQ(Input::lastDevice(), f < 30   ? InputDevice::Pointer
                                   : f < 60 ? InputDevice::Keyboard
                                            : InputDevice::Gamepad);
  }
}

TEST(Script, HoldsMovesAndReleasesReachThePointerAtTheirTimes) {
  TestWorld tw;
  auto parsed = platform::ParseScript("0.5 hold 0.25\n1 move 1\n1.5 release\n1.5 key left\n", Builtins());
  ASSERT_EQ(parsed.error, "");
  tw.world().Service<platform::InputSystem>().AddSource(
      std::make_unique<platform::ScriptRunner>(std::move(parsed.lines), Builtins()));

  struct Sample {
    int64_t frame;
    bool held, down, up, left;
    float x;
  };
  std::vector<Sample> samples;
  for (int i = 0; i < 120; ++i) {
    tw.StepFrames(1);
    samples.push_back({platform::Time::frameCount(), Input::pointerHeld(), Input::pointerDown(), Input::pointerUp(),
                       Input::KeyPressed(platform::Key::Left), Input::pointerX()});
  }
  // Frame 30 is the first with time >= 0.5 s, frame 60 with 1 s, frame 90 with 1.5 s.
  for (const Sample& s : samples) {
    SCOPED_TRACE(s.frame);
    EXPECT_EQ(s.held, s.frame >= 30 && s.frame < 90);
    EXPECT_EQ(s.down, s.frame == 30);
    EXPECT_EQ(s.up, s.frame == 90);
    EXPECT_EQ(s.left, s.frame == 90);
    // Script positions are fractions scaled by 1080, so 0.25 gives 270; x before the hold is left
    // unchecked.
    if (s.frame >= 30 && s.frame < 60) {
      EXPECT_FLOAT_EQ(s.x, 0.25f * 1080);
    }
    if (s.frame >= 60) {
      EXPECT_FLOAT_EQ(s.x, 1080);
    }
  }
}

TEST(Script, TestWorldPointerEdgesWithinOneFrame) {
  TestWorld tw;
  tw.Hold(0.5f);
  tw.Release();  // down and up before the same latch: both edges, not held
  tw.StepFrames(1);
  EXPECT_TRUE(Input::pointerDown());
  EXPECT_TRUE(Input::pointerUp());
  EXPECT_FALSE(Input::pointerHeld());
  EXPECT_EQ(Input::touchCount(), 0);
  // Both calls fall before one latch, so only the later position shows: 0.75 gives 810, not 108.
  tw.Hold(0.1f);
  tw.Move(0.75f);
  tw.StepFrames(1);
  EXPECT_TRUE(Input::pointerHeld());
  EXPECT_EQ(Input::touchCount(), 1);
  EXPECT_FLOAT_EQ(Input::pointerX(), 0.75f * 1080);
  tw.StepFrames(1);  // edges last one frame, the hold stays
  EXPECT_FALSE(Input::pointerDown());
  EXPECT_TRUE(Input::pointerHeld());
}

TEST(Script, AFileOfExactlyTheCapIsReadWhole) {
  testing_support::TempDir dir;
  const std::string path = dir.str() + "/full.txt";
  // The text before the filler is 8 bytes, so the file is exactly kMaxScriptBytes long; binary
  // mode keeps the newline at one byte. The unnamed stream closes at the end of the statement, so
  // the data is written out before the read below.
  std::ofstream(path, std::ios::binary) << "0 quit\n#" << std::string(platform::kMaxScriptBytes - 8, 'x');
  platform::ScriptFile file = platform::ReadScriptFile(path);
  EXPECT_EQ(file.error, "");
  EXPECT_EQ(file.text.size(), platform::kMaxScriptBytes);
  EXPECT_EQ(platform::ParseScript(file.text, Builtins()).lines.size(), 1u);
}

#ifdef BLINGROAD_BINARY
namespace {

struct RunResult {
  int exitCode;
  std::string output;
};

// Runs the program through the shell with stderr merged into stdout, so error messages land in
// output too. An exitCode of -1 means that popen failed or that the child did not exit normally,
// for example because a signal ended it.
RunResult RunGame(const std::string& args) {
  std::string command = std::string(BLINGROAD_BINARY) + " " + args + " 2>&1";
  RunResult r{-1, ""};
  FILE* p = popen(command.c_str(), "r");
  if (!p) return r;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, p)) r.output += buffer;
  int status = pclose(p);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

}  // namespace

TEST(Script, AppExitsTwoOnABadLineAndStopsAtQuit) {
  testing_support::TempDir dir;
  std::string bad = dir.str() + "/bad.txt";
  std::ofstream(bad) << "0 hold 0.5\n# fine so far\n1 fly away\n";
  RunResult r = RunGame("--headless --frames 10 --data-dir " + dir.str() + "/data --script " + bad);
  EXPECT_EQ(r.exitCode, 2) << r.output;
  EXPECT_NE(r.output.find("script line 3: unknown command 'fly'"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("scene="), std::string::npos) << "the run must not start: " << r.output;

  std::string good = dir.str() + "/good.txt";
  std::ofstream(good) << "0.25 hold 0.5\n0.5 quit\n";
  // The quit at 0.5 s must end the run after 30 frames, well short of the 10 s asked for. The
  // space after 30 in the search below keeps 300 from matching.
  r = RunGame("--headless --seconds 10 --data-dir " + dir.str() + "/data --script " + good);
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("frames=30 "), std::string::npos) << r.output;
}
#endif
