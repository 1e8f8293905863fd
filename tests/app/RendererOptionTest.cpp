// --renderer on the real program in a window (SDL's offscreen video driver
// with Mesa's GL, or the dummy driver that has no GL): the log names the
// renderer that runs, an explicit gl without a context stops with one line
// and status 2, and the screenshot of a GL run is the frame GL drew, which
// agrees with the software renderer's picture of the same moment.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "platform/media/Texture.h"
#include "support/ChildProcess.h"
#include "support/OffscreenGl.h"
#include "support/TestWorld.h"

namespace {

using Result = testing_support::ProgramResult;
using testing_support::ReadFile;
using testing_support::RunProgram;

std::shared_ptr<platform::Texture> ReadPng(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return platform::Texture::Decode(bytes);
}

}  // namespace

TEST(RendererOption, TheLogNamesTheRendererAndAnExplicitGlWithoutAContextStops) {
  testing_support::TempDir dir;
  const std::string log = (dir.path() / "run.log").string();
  const std::string base = "--scene Splash --frames 2 --data-dir " + dir.str() + " --log " + log + " ";
  struct Case {
    const char* driver;
    const char* args;
    int exit;
    const char* logged;  // the start of the renderer's log line; none when the run stops
    const char* said;    // what stderr must hold
  };
  const Case cases[] = {
      {"dummy", "--renderer auto", 0, "info\trenderer: software (no GL: ", ""},
      {"dummy", "--renderer gl", 2, nullptr, "blingroad: --renderer gl: "},
      {"dummy", "--renderer software", 0, "info\trenderer: software\n", ""},
      {"dummy", "--headless --renderer gl", 2, nullptr,
       "blingroad: --renderer gl needs a window: it cannot be used with --headless\n"},
      {"dummy", "--headless", 0, "info\trenderer: software (headless)\n", ""},
      {"offscreen", "--renderer software", 0, "info\trenderer: software\n", ""},
  };
  for (const Case& c : cases) {
    testing_support::VideoDriver driver(c.driver);
    std::filesystem::remove(log);
    Result r = RunProgram(base + c.args);
    EXPECT_EQ(r.exit, c.exit) << c.driver << " " << c.args << "\n" << r.output;
    EXPECT_NE(r.output.find(c.said), std::string::npos) << c.driver << " " << c.args << "\n" << r.output;
    std::string written = ReadFile(log);
    if (c.logged) {
      EXPECT_NE(written.find(c.logged), std::string::npos) << c.driver << " " << c.args << "\n" << written;
      size_t lines = 0;
      for (size_t at = written.find("renderer: "); at != std::string::npos; at = written.find("renderer: ", at + 1))
        ++lines;
      EXPECT_EQ(lines, 1u) << written;
    } else {
      EXPECT_EQ(written.find("renderer: "), std::string::npos) << written;
      EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
    }
  }
}

TEST(RendererOption, AGlWindowsScreenshotIsTheFrameGlDrew) {
  testing_support::VideoDriver driver("offscreen");
  testing_support::TempDir dir;
  const std::string log = (dir.path() / "gl.log").string();
  const auto glShot = dir.path() / "gl.png", softShot = dir.path() / "software.png";
  // No frame runs (--frames 0): both pictures show the level as it is built.
  const std::string common = "--scene Game --seed 1 --frames 0 --window 360x640 --data-dir " + dir.str();
  Result gl = RunProgram(common + " --renderer gl --log " + log + " --screenshot " + glShot.string());
  if (gl.exit == 2 && gl.output.find("--renderer gl: ") != std::string::npos) {
    if (testing_support::GlRequired()) FAIL() << gl.output;
    GTEST_SKIP() << "no GL context in this environment: " << gl.output;
  }
  ASSERT_EQ(gl.exit, 0) << gl.output;
  EXPECT_NE(ReadFile(log).find("info\trenderer: gl (OpenGL"), std::string::npos) << ReadFile(log);
  // auto takes GL where it can be had.
  ASSERT_EQ(RunProgram(common + " --renderer auto --log " + log).exit, 0);
  EXPECT_NE(ReadFile(log).find("info\trenderer: gl (OpenGL"), std::string::npos) << ReadFile(log);
  Result soft = RunProgram(common + " --headless --screenshot " + softShot.string());
  ASSERT_EQ(soft.exit, 0) << soft.output;
  auto a = ReadPng(glShot), b = ReadPng(softShot);
  ASSERT_EQ(a->width(), 360);
  ASSERT_EQ(a->height(), 640);
  EXPECT_GE(testing_support::AgreeingShare(*a, *b, 24), 0.97);
}
