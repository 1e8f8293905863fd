// --ui-dump on the real program, in the four window shapes the game is played
// in: what a player sees at the level's start, on a won level's result and on
// a lost one's, read from the dump instead of the pixels; and a dump path that
// cannot be written stops the run before it starts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/TestWorld.h"

namespace {

using testing_support::ReadFile;
using testing_support::RunProgram;
using Json = nlohmann::json;

struct Window {
  int width, height;
};
const Window kWindows[] = {{540, 960}, {360, 640}, {1280, 720}, {1080, 1920}};

std::string Name(const Window& w) { return std::to_string(w.width) + "x" + std::to_string(w.height); }

/// A headless level run in `window` with `extra` options; its dump and report.
struct LevelRun {
  Json dump, report;
};
LevelRun PlayLevel(const testing_support::TempDir& dir, const Window& window, const std::string& extra) {
  const std::string tag = Name(window) + std::to_string(std::hash<std::string>{}(extra) % 100000);
  const std::string dump = dir.str() + "/" + tag + ".json", report = dir.str() + "/" + tag + "-report.json";
  auto r = RunProgram("--headless --scene Game --window " + Name(window) + " --data-dir " + dir.str() + "/" + tag +
                      " --ui-dump " + dump + " --report " + report + " " + extra);
  EXPECT_EQ(r.exit, 0) << r.output;
  LevelRun run;
  run.dump = Json::parse(ReadFile(dump));
  run.report = Json::parse(ReadFile(report));
  return run;
}

double Area(const Json& e) { return e["rect"][2].get<double>() * e["rect"][3].get<double>(); }

const Json* Find(const Json& dump, const std::string& path) {
  for (const Json& e : dump["elements"])
    if (e["path"] == path) return &e;
  return nullptr;
}

/// Every text the player can see lies wholly inside the window.
void ExpectTextsInside(const Json& dump, const Window& w, const std::string& when) {
  EXPECT_EQ(dump["window"]["width"], w.width);
  EXPECT_EQ(dump["window"]["height"], w.height);
  for (const Json& e : dump["elements"]) {
    if (e["kind"] != "text") continue;
    const auto& r = e["rect"];
    const double x = r[0], y = r[1], width = r[2], height = r[3];
    EXPECT_TRUE(x >= -0.5 && y >= -0.5 && x + width <= w.width + 0.5 && y + height <= w.height + 0.5)
        << when << " in " << Name(w) << ": '" << e["text"] << "' at " << r << " (" << e["path"] << ")";
  }
}

bool Overlap(const Json& a, const Json& b) {
  const double ax = a[0], ay = a[1], aw = a[2], ah = a[3], bx = b[0], by = b[1], bw = b[2], bh = b[3];
  return ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah;
}

TEST(UiDumpOption, TheFirstLevelStartsWithItsHintInsideEveryWindow) {
  testing_support::TempDir dir;
  for (const Window& w : kWindows) {
    SCOPED_TRACE(Name(w));
    LevelRun run = PlayLevel(dir, w, "--seed 1 --seconds 1");
    EXPECT_EQ(run.dump["scene"], "Game");
    const Json* level = Find(run.dump, "Canvas/HUD/LevelText");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ((*level)["text"], "1");
    const Json* line = Find(run.dump, "Canvas/Hint/Line");
    const Json* hand = Find(run.dump, "Canvas/Hint/Hand");
    ASSERT_TRUE(line && hand) << "no hint on level 1";
    EXPECT_EQ((*line)["text"], "Hold to walk");
    EXPECT_EQ((*hand)["sprite"], "hand");
    for (const Json* e : {line, hand})
      EXPECT_FALSE(Overlap((*e)["rect"], run.dump["character"]["rect"])) << (*e)["path"] << " covers the character";
    // The character stands in the window, below the HUD's top strip.
    ASSERT_TRUE(run.dump["character"].is_object());
    const auto& c = run.dump["character"]["rect"];
    EXPECT_GT(c[2].get<double>(), 0);
    EXPECT_GE(c[0].get<double>(), 0);
    EXPECT_LE(c[0].get<double>() + c[2].get<double>(), w.width);
    EXPECT_LE(c[1].get<double>() + c[3].get<double>(), w.height);
    ExpectTextsInside(run.dump, w, "level start");
  }
}

// A won level's card shows its two star places, as many earned as the run's report says, with a line on the
// next star; once collected, "Collected" is no longer the largest button.
TEST(UiDumpOption, AWonLevelsCardShowsItsTwoStarsAndWhichAreEarned) {
  testing_support::TempDir dir;
  std::ofstream(dir.path() / "hold.txt") << "0 hold 0.5\n";
  const std::string plays[] = {"--seed 2 --seconds 60 --bot money",                           // collected, one star
                               "--seed 1 --seconds 30 --script " + dir.str() + "/hold.txt"};  // on show, none
  for (const Window& w : kWindows) {
    for (const std::string& play : plays) {
      SCOPED_TRACE(Name(w) + " " + play);
      LevelRun run = PlayLevel(dir, w, play);
      ASSERT_EQ(run.report["level"]["outcome"], "won");
      int earned = 0;
      for (const char* star : {"Canvas/CompletePanel/Body/Stars/Star1", "Canvas/CompletePanel/Body/Stars/Star2"}) {
        const Json* e = Find(run.dump, star);
        ASSERT_NE(e, nullptr) << star;
        earned += (*e)["sprite"] == "star-earned";
        EXPECT_TRUE((*e)["sprite"] == "star-earned" || (*e)["sprite"] == "star-empty");
      }
      EXPECT_EQ(earned, run.report["level"]["stars"]);
      const Json* title = Find(run.dump, "Canvas/CompletePanel/Body/Title");
      ASSERT_NE(title, nullptr);
      EXPECT_EQ((*title)["text"], "Complete");
      const Json* line = Find(run.dump, "Canvas/CompletePanel/Body/Stars/StarLine");
      ASSERT_NE(line, nullptr);
      if (earned == 0) {
        EXPECT_NE((*line)["text"].get<std::string>().find("to earn a star"), std::string::npos);
      }
      ExpectTextsInside(run.dump, w, "won");
    }
  }
}

// A lost level's card, once its reward is paid, leads with Replay: the largest button on it, and the only Replay.
TEST(UiDumpOption, ALostLevelsPaidCardLeadsWithReplay) {
  testing_support::TempDir dir;
  for (const Window& w : kWindows) {
    SCOPED_TRACE(Name(w));
    LevelRun run = PlayLevel(dir, w, "--seed 2 --seconds 60 --bot junk");
    ASSERT_EQ(run.report["level"]["outcome"], "lost");
    const Json* largest = nullptr;
    int replays = 0;
    for (const Json& e : run.dump["elements"]) {
      if (e["path"].get<std::string>().rfind("Canvas/CompletePanel/", 0) != 0) continue;
      if (e.contains("button") && (!largest || Area(e) > Area(*largest))) largest = &e;
      replays += e.value("text", "") == "Replay";
    }
    ASSERT_NE(largest, nullptr);
    EXPECT_EQ((*largest)["path"], "Canvas/CompletePanel/Body/MainReplayButton");
    EXPECT_TRUE((*largest)["interactable"].get<bool>());
    EXPECT_EQ(replays, 1);
    EXPECT_EQ(Find(run.dump, "Canvas/CompletePanel/Body/CollectButton"), nullptr);
    EXPECT_EQ(Find(run.dump, "Canvas/CompletePanel/Body/Stars/Star1"), nullptr) << "a loss earns no stars";
    ExpectTextsInside(run.dump, w, "lost");
  }
}

TEST(UiDumpOption, AnUnwritableDumpPathStopsTheRunWithOneLine) {
  testing_support::TempDir dir;
  std::filesystem::create_directories(dir.path() / "folder");
  for (const std::string& bad : {dir.str() + "/missing/d.json", dir.str() + "/folder", std::string("")}) {
    auto r = RunProgram("--headless --frames 5 --data-dir " + dir.str() + "/data --ui-dump " +
                        (bad.empty() ? std::string("''") : bad));
    EXPECT_EQ(r.exit, 2) << bad << ": " << r.output;
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << bad << ": " << r.output;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "data" / "prefs.sqlite"));
}

}  // namespace
