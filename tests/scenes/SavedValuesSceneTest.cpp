// Saved values out of range, and first visits cut short, played by the real
// program headless on a store set up before the run. Each run's child process
// is held to 1 GiB of address space, so a build that builds a button per saved
// level fails here instead of taking the machine down.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "platform/store/PreferencesStore.h"
#include "support/TestWorld.h"

namespace {

using platform::PreferencesStore;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;  // the sanitizer reserves terabytes of address space up front
#else
constexpr bool kSanitized = false;
#endif

// The cast comes before the shift, so the shift is done in rlim_t: 1 shifted by 30 is
// 1,073,741,824 bytes, the 1 GiB of the header.
constexpr rlim_t kAddressSpace = rlim_t{1} << 30;

// A file that can't be opened reads as an empty string, so a run that wrote no output shows up as
// missing text in the checks, not as an exception.
std::string Slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  // The search resumes one character past the start of the last match, so overlapping matches
  // count too: "aa" is found twice in "aaa".
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// exitCode keeps its -1 unless the child ended by itself with a status, so a failed fork or a
// child killed by a signal can't pass for the 0 the test expects.
struct GameRun {
  int exitCode = -1;
  std::string out, log;
};

/// The game, headless, on `dir`, at the wall-clock moment 2030-01-01 12:00:00.
GameRun Blingroad(const std::string& dir, const std::string& scene, double seconds, const std::string& script) {
  const std::string scriptFile = dir + "/script.txt", outFile = dir + "/out.txt", logFile = dir + "/run.log";
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // script before the child is forked to read it.
  std::ofstream(scriptFile) << script;
  // The first entry is both the program's path and its argv[0]; execv does no PATH search.
  std::vector<std::string> args = {BLINGROAD_BINARY, "--headless", "--seed",    "1",
                                   "--scene",        scene,        "--seconds", std::to_string(seconds),
                                   "--data-dir",     dir,          "--clock",   "2030-01-01 12:00:00",
                                   "--script",       scriptFile,   "--log",     logFile};
  pid_t child = fork();
  if (child == 0) {
    // The limit is set after the fork, so the test process keeps its own, and it survives execv,
    // so the game starts under it. Soft and hard limits are both lowered, so an ordinary process
    // can't raise its limit again.
    if (!kSanitized) {
      rlimit limit{kAddressSpace, kAddressSpace};
      setrlimit(RLIMIT_AS, &limit);
    }
    int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int null = open("/dev/null", O_WRONLY);
    // Standard output goes to the file the parent reads back; standard error is dropped, as
    // warnings and errors are checked in the file named by --log.
    dup2(out, 1);
    dup2(null, 2);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    // execv finds the end of the arguments by this null. The other pointers lead into the strings
    // of args, which must stay unchanged until the call.
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached when execv fails. _exit leaves without running the exit handlers or flushing the
    // stdio buffers copied from the test process, and 127 then fails the exit code check.
    _exit(127);
  }
  GameRun run;
  int status = 0;
  // waitpid blocks until the child has ended, so both files are complete when they are read below.
  if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  run.out = Slurp(outFile);
  run.log = Slurp(logFile);
  return run;
}

/// Six keys of a stamp at 2030-01-01 hh:mm:00.
void Stamp(PreferencesStore& s, const std::string& key, int hour, int min) {
  // The first entry fixes the element type as a pair of const char* and int; the bare braces after
  // it are converted to that.
  for (auto [suffix, value] :
       {std::pair{"_date", 1}, {"_min", min}, {"_year", 2030}, {"_hour", hour}, {"_month", 1}, {"_seconds", 0}})
    s.SetInt(key + suffix, value);
}

TEST(SavedValuesScene, OutOfRangeValuesAreHeldToTheirRangeAndAdditionsStopAtTheEnd) {
  // The track is held from the start, and the collect button is clicked at 32 s of a 34 s run,
  // which leaves two seconds for the reward to reach the store.
  const std::string collectAfterTheLevel = "0 hold 0.5\n32 click Canvas/CompletePanel/Body/CollectButton\n";
  struct Case {
    const char* what;
    std::function<void(PreferencesStore&)> store;
    const char* scene;
    double seconds;
    std::string script;
    const char* key;  // read from the store after the run
    int expected;
    // Null skips the check; it doesn't demand a log without warnings.
    const char* warning = nullptr;  // the one warning line expected, if any
    const char* endScene = nullptr;
  };
  // The coin cases start at 2147483640, 7 below INT_MAX, so a reward above 7 would overflow a
  // plain int addition; the balance must end at exactly INT_MAX.
  const Case cases[] = {
      {"a collected level reward", [](PreferencesStore& s) { s.SetInt("coins", 2147483640); }, "Game", 34,
       collectAfterTheLevel, "coins", INT_MAX},
      {"a daily reward", [](PreferencesStore& s) { s.SetInt("coins", 2147483640); }, "DailyReward", 3,
       "1 click Canvas/ClaimButton\n", "coins", INT_MAX},
      {"a wheel prize",
       [](PreferencesStore& s) {
         s.SetInt("coins", 2147483640);
         s.SetInt("spinFirstTime", 1);
         s.SetInt("spins", 1);
         // One minute before the clock of the run, which starts at 12:00.
         Stamp(s, "SpinTime", 11, 59);
       },
       "Spin", 6, "1 click Canvas/SpinButton\n", "coins", INT_MAX},
      {"a free-coins video", [](PreferencesStore& s) { s.SetInt("coins", 2147483640); }, "RewardedVideo", 5,
       "0 ads A fill\n3 click Canvas/WatchButton\n", "coins", INT_MAX},
      {"spins at the int limit refill to five",
       [](PreferencesStore& s) {
         s.SetInt("spinFirstTime", 1);
         s.SetInt("spins", INT_MAX);
         Stamp(s, "SpinTime", 11, 50);
       },
       "Spin", 2, "", "spins", 5, "Saved value 'spins' = 2147483647 is out of range (0 to 5); using 5"},
      {"a negative balance reads as none and is kept until play changes it",
       [](PreferencesStore& s) { s.SetInt("coins", -40); }, "SkinSelection", 2, "", "coins", -40,
       "Saved value 'coins' = -40 is out of range (0 to 2147483647); using 0"},
      {"a level count at the int limit opens the level choice", [](PreferencesStore& s) { s.SetInt("Level", INT_MAX); },
       "LevelSelection", 2, "", "Level", INT_MAX,
       "Saved value 'Level' = 2147483647 is out of range (0 to 9999); using 9999"},
      {"a negative level count still offers the first level", [](PreferencesStore& s) { s.SetInt("Level", -3); },
       "LevelSelection", 3, "1 click Canvas/Viewport/Page0/LevelButton/ActiveBg\n", "Level", -3,
       "Saved value 'Level' = -3 is out of range (0 to 9999); using 0", "Game"},
      {"a wheel visited before whose stamp was never written gives a spin back",
       [](PreferencesStore& s) {
         s.SetInt("spinFirstTime", 1);
         // No SpinTime key is stored, so the flag says the wheel was visited while its time is
         // absent. The spin count must go from 0 to 1 without a click.
         s.SetInt("spins", 0);
       },
       "Spin", 2, "", "spins", 1},
      {"a daily reward visited before whose stamp lacks its seconds is claimable",
       [](PreferencesStore& s) {
         s.SetInt("DailyRewardFirst", 1);
         // Five of the six keys: a valid moment, but not the one the visit meant.
         for (auto [suffix, value] :
              {std::pair{"_date", 1}, {"_min", 0}, {"_year", 2030}, {"_hour", 12}, {"_month", 1}})
           s.SetInt(std::string("DailyRewardTime") + suffix, value);
       },
       "DailyReward", 3, "1 click Canvas/ClaimButton\n", "coins", 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TempDir dir;
    // Nothing returned by Open is kept past this statement; the game opens the same file for
    // itself in its own process.
    c.store(*PreferencesStore::Open(dir.str() + "/prefs.sqlite"));
    GameRun run = Blingroad(dir.str(), c.scene, c.seconds, c.script);
    EXPECT_EQ(run.exitCode, 0) << run.out;
    // A missing key would read as 0, which no case expects, so a value lost from the store fails
    // here.
    EXPECT_EQ(PreferencesStore::Open(dir.str() + "/prefs.sqlite")->GetInt(c.key, 0), c.expected);
    if (c.warning) {
      // The text is matched through to its newline and must occur once, so a warning repeated at a
      // later read of the same value fails as well.
      EXPECT_EQ(Count(run.log, std::string("warning\t") + c.warning + "\n"), 1) << run.log;
    }
    EXPECT_EQ(Count(run.log, "error\t"), 0) << run.log;
    if (c.endScene) {
      // The space after the name keeps "Game" from matching a longer scene name that begins with
      // it.
      EXPECT_EQ(Count(run.out, std::string("scene=") + c.endScene + " "), 1) << run.out;
    }
  }
}

}  // namespace
