// ServiceScriptCommands: parsing and running of the scripts' `ads` and
// `clock` lines. Main thread, from the script runner.
#include "platform/services/ServiceScriptCommands.h"

#include <charconv>
#include <string>
#include <vector>

#include "platform/core/WallClock.h"
#include "platform/services/AdNetworks.h"

namespace platform {
namespace {

// Registers the script commands as pairs of functions: the first returns an error text, empty when
// the arguments are good, and the second acts on them. The action parses the same words again
// without testing the result, so it must only run on arguments the check has accepted.
// ParseSeconds serves both halves of `clock` and also the check over the whole script, which adds
// up the jumps.
bool ParseSeconds(const std::string& text, int64_t& out) {
  // The sign is required: "+90" gives 90, while "90" and a lone "+" are refused.
  if (text.size() < 2 || (text[0] != '+' && text[0] != '-')) return false;
  int64_t magnitude = 0;
  auto [ptr, ec] = std::from_chars(text.data() + 1, text.data() + text.size(), magnitude);
  // Refuses numbers too large for int64 and trailing characters, as in "+5s"; `out` is then left
  // untouched.
  if (ec != std::errc() || ptr != text.data() + text.size()) return false;
  out = text[0] == '-' ? -magnitude : magnitude;
  return true;
}

}  // namespace

void AddServiceScriptCommands(ScriptCommands& commands) {
  commands.Add("ads", {[](const ScriptArgs& args) -> std::string {
                         // The count is tested first because everything below reads args[0] and
                         // args[1].
                         if (args.size() != 2)
                           return "ads needs two words: NETWORK fill|empty, or outcome finish|skip|fail";
                         if (args[0] == "outcome")
                           return ads::ParseOutcome(args[1]) ? "" : "ads outcome needs finish, skip or fail";
                         if (!ads::ParseNetwork(args[0])) return "ads needs a network A, B or both, or 'outcome'";
                         return args[1] == "fill" || args[1] == "empty" ? "" : "ads NETWORK needs fill or empty";
                       },
                       [](const ScriptArgs& args) {
                         // Both dereferences below rely on the check having found a value for the
                         // same word.
                         if (args[0] == "outcome")
                           ads::ScriptOutcome(*ads::ParseOutcome(args[1]));
                         else
                           ads::ScriptFill(*ads::ParseNetwork(args[0]), args[1] == "fill");
                       }});
  commands.Add("clock", {[](const ScriptArgs& args) -> std::string {
                           int64_t s = 0;
                           return args.size() == 1 && ParseSeconds(args[0], s) ? ""
                                                                               : "clock needs +SECONDS or -SECONDS";
                         },
                         [](const ScriptArgs& args) {
                           int64_t s = 0;
                           ParseSeconds(args[0], s);
                           WallClock::Advance(s);
                         }});
  // The jumps add up: wherever the script is, the wall clock must name a real
  // moment (years 1970 to 9999) counted from the clock the run starts with.
  commands.AddWholeCheck([](const std::vector<ScriptLine>& lines) -> std::string {
    const LocalDateTime start = WallClock::Now();
    const int64_t startEpoch = start.ToEpochSeconds();
    // Running total: after +100 and -30 it stands at start + 70, and it is tested after each jump,
    // so a later jump back cannot excuse one that leaves the range.
    int64_t at = startEpoch;
    for (const ScriptLine& line : lines) {
      if (line.command != "clock") continue;
      int64_t s = 0;
      // Needs args[0] to exist; text that does not parse counts as a jump of 0.
      ParseSeconds(line.args[0], s);
      // The overflow test comes first, since on overflow `at` holds a wrapped value that could
      // fall inside the range.
      if (__builtin_add_overflow(at, s, &at) || at < kFirstEpochSecond || at > kLastEpochSecond)
        return "script line " + std::to_string(line.lineNumber) +
               ": clock: the jumps take the wall clock outside the years 1970 to 9999 (it starts at " +
               start.ToString() + ")";
    }
    return "";
  });
}

}  // namespace platform
