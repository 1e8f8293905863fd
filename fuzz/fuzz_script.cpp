// Fuzz target: the script parser and checker with every command the game
// registers (the clock's jumps, the ad sandboxes, clicks and the built-ins),
// against a fake wall clock at a fixed start. Parsing must only ever accept
// or name a bad line.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/core/WallClock.h"
#include "platform/input/Script.h"
#include "platform/services/ServiceScriptCommands.h"
#include "platform/ui/UiScriptCommands.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const platform::ScriptCommands commands = [] {
    platform::ScriptCommands c;
    platform::AddBuiltinScriptCommands(c);
    platform::AddUiScriptCommands(c);
    platform::AddServiceScriptCommands(c);
    static platform::WallClockControl clock;  // the fuzzer's own, for the whole process
    platform::WallClock::SetFake({2026, 12, 24, 12, 0, 0});
    return c;
  }();
  if (size > platform::kMaxScriptBytes) return 0;  // the reader refuses longer files
  const std::string text(reinterpret_cast<const char*>(data), size);
  platform::ScriptParseResult parsed = platform::ParseScript(text, commands);
  // A bad script runs nothing; a good one runs in time order.
  if (!parsed.error.empty() && !parsed.lines.empty()) __builtin_trap();
  for (size_t i = 1; i < parsed.lines.size(); ++i)
    if (parsed.lines[i].time < parsed.lines[i - 1].time) __builtin_trap();
  return 0;
}
