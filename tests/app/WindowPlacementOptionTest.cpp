// The kept window placement reaches the real program (SDL's dummy video and
// audio drivers, no display needed): the window opens at the kept size,
// --window wins for one run without writing over the kept file, and a broken
// file is one warning, the default size and the file left as it was. The
// size shows in the window's screenshot, which covers the whole window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/ChildProcess.h"
#include "support/TestWorld.h"

namespace {

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

/// Width x height of a PNG, from its header.
std::string PngSize(const std::filesystem::path& path) {
  const std::string png = ReadAll(path);
  if (png.size() < 24) return "no PNG";
  auto be = [&](size_t at) {
    return (static_cast<unsigned>(static_cast<unsigned char>(png[at])) << 24) |
           (static_cast<unsigned>(static_cast<unsigned char>(png[at + 1])) << 16) |
           (static_cast<unsigned>(static_cast<unsigned char>(png[at + 2])) << 8) |
           static_cast<unsigned>(static_cast<unsigned char>(png[at + 3]));
  };
  return std::to_string(be(16)) + "x" + std::to_string(be(20));
}

TEST(WindowPlacementOption, TheKeptSizeOpensAndWindowWinsForOneRunAndABrokenFileIsKept) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  struct Case {
    const char* what;
    std::string kept;
    std::vector<std::string> extra;
    std::string picture;
    const char* warning;
  };
  const Case cases[] = {
      {"the kept size", "width = 600\nheight = 800\nx = 10\ny = 20\nfullscreen = 0\n", {}, "600x800", nullptr},
      {"--window for one run", "width = 600\nheight = 800\n", {"--window", "360x640"}, "360x640", nullptr},
      {"a broken file", "width = big\n", {}, "540x960", "window.conf: 'width = big' is not a whole number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir.path() / "config");
    std::ofstream(dir.path() / "config/window.conf") << c.kept;
    std::vector<std::string> args{
        "--seconds",           "0.5",          "--data-dir",           dir.str() + "/data", "--config-dir",
        dir.str() + "/config", "--screenshot", dir.str() + "/shot.png"};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    testing_support::ChildProcess child(BLINGROAD_BINARY, args);
    ASSERT_TRUE(child.Wait(60));
    EXPECT_EQ(child.exitCode(), 0) << child.output();
    EXPECT_EQ(PngSize(dir.path() / "shot.png"), c.picture);
    EXPECT_EQ(ReadAll(dir.path() / "config/window.conf"), c.kept) << "the kept file is not written over";
    if (c.warning) {
      EXPECT_NE(child.output().find(c.warning), std::string::npos) << child.output();
    }
  }
}

}  // namespace
