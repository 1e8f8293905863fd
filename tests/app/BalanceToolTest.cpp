// The balance tool's runner against the real program: a fixed seed gives the
// same CSV twice, and the CSV parses into the rows asked for. Needs Debian's
// python3 (no plot, no installs); skipped without it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/TestWorld.h"

namespace {

// Runs the balance script through a shell and judges it only by its exit status and the files it
// leaves, since its printed output is thrown away. One test runs it twice with equal options into
// two folders of a temporary directory, compares the CSVs as raw text, then splits one into cells
// and checks each row. The other adds one bad option at a time and expects a refusal with no CSV.
constexpr const char* kPython = "/usr/bin/python3";

using testing_support::ReadFile;

// The extra text lands after the fixed options, so a bad value there is a second occurrence of an
// option already given. A run that did not exit normally, such as one ended by a signal, gives -1,
// which matches no status the tests accept.
int RunTool(const std::string& out, const std::string& extra = "") {
  std::string command = std::string(kPython) + " " + BLINGROAD_SOURCE_DIR +
                        "/scripts/balance.py --levels 3-3 --seeds 2" +
                        " --bots money,junk --jobs 2 --no-plot --quiet --bin " + BLINGROAD_BINARY + " --out " + out +
                        extra + " >/dev/null 2>&1";
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::vector<std::string>> ParseCsv(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> cells;
    std::istringstream cellStream(line);
    // Quotes get no special treatment, and an empty last cell is dropped: "a,,b" gives three cells
    // but "a,b," only two. A row with an empty track would therefore fail the count of 14.
    for (std::string cell; std::getline(cellStream, cell, ',');) cells.push_back(cell);
    rows.push_back(cells);
  }
  return rows;
}

TEST(BalanceTool, AFixedSeedGivesTheSameCsvEveryTimeAndItParses) {
  if (!std::filesystem::exists(kPython)) GTEST_SKIP() << "no " << kPython;
  testing_support::TempDir dir;
  std::string a = dir.str() + "/a", b = dir.str() + "/b";
  int first = RunTool(a), second = RunTool(b);
  ASSERT_TRUE(first == 0 || first == 1) << first;  // 1: a target fails on this small sample
  ASSERT_EQ(second, first);
  std::string csv = ReadFile(a + "/balance.csv");
  EXPECT_EQ(csv, ReadFile(b + "/balance.csv"));
  EXPECT_FALSE(std::filesystem::exists(a + "/balance.png"));

  auto rows = ParseCsv(csv);
  ASSERT_EQ(rows.size(), 5u);  // header, 2 bots x 2 seeds
  EXPECT_EQ(rows[0],
            (std::vector<std::string>{"level", "bot", "seed", "kind", "theme", "definition", "outcome", "ended_by",
                                      "run_length", "panel_time", "score", "stars", "coins_paid", "track"}));
  // Rows go by bot, then by seed, whichever of the two parallel jobs ends first.
  const char* expected[][2] = {{"money", "1"}, {"money", "2"}, {"junk", "1"}, {"junk", "2"}};
  for (size_t i = 1; i < rows.size(); ++i) {
    const auto& r = rows[i];
    ASSERT_EQ(r.size(), 14u) << i;
    EXPECT_EQ(r[0], "3");
    EXPECT_EQ(r[1], expected[i - 1][0]);
    EXPECT_EQ(r[2], expected[i - 1][1]);
    EXPECT_EQ(r[3], "normal");
    EXPECT_EQ(r[4], "Meadow");
    EXPECT_EQ(r[5], rows[1][5]) << "one level, one definition";
    EXPECT_TRUE(r[6] == "won" || r[6] == "lost") << r[6];
    EXPECT_TRUE(r[7] == "finish" || r[7] == "broke") << r[7];
    double length = std::stod(r[8]);
    EXPECT_GT(length, 5);
    EXPECT_LT(length, 180);
    int stars = std::stoi(r[11]);
    EXPECT_GE(stars, 0);
    EXPECT_LE(stars, 2);
    if (r[6] == "lost") {
      EXPECT_EQ(stars, 0);
    }
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(r[13].rfind("Patch_", 0), 0u) << r[13];
  }
  EXPECT_NE(ReadFile(a + "/summary.txt").find("targets hold"), std::string::npos);
  auto table = ParseCsv(ReadFile(a + "/targets.csv"));
  ASSERT_EQ(table.size(), 2u);  // the header and level 3
  EXPECT_EQ(table[1][0], "3");
}

TEST(BalanceTool, BadOptionsStopWithExitTwoAndWriteNothing) {
  if (!std::filesystem::exists(kPython)) GTEST_SKIP() << "no " << kPython;
  testing_support::TempDir dir;
  for (const char* bad : {" --levels 5-2", " --bots money,flying", " --seeds 0"}) {
    // All three bad options share this folder, so a CSV left by one would fail the later ones too.
    std::string out = dir.str() + "/out";
    EXPECT_EQ(RunTool(out, bad), 2) << bad;
    EXPECT_FALSE(std::filesystem::exists(out + "/balance.csv")) << bad;
  }
}

}  // namespace
