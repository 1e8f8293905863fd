// Error: the runtime failure that platform operations raise where the game
// has a catch site for it (showing an ad, starting the review flow, parsing
// JSON, vibrating, starting a routine on an inactive object, ...).
// Programmer misuse inside the engine is an assertion instead (BL_ASSERT).
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

/// A runtime failure of a platform operation. Caught at the game's catch
/// sites; anything that escapes a hook, routine, callback or tween is caught
/// at that boundary by the engine and logged.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& what) : std::runtime_error(what) {}
};

/// Aborts with a message naming the broken contract. For engine misuse only.
[[noreturn]] void AssertFailed(const char* expr, const char* message, const char* file, int line);

}  // namespace platform

#define BL_ASSERT(expr, message) ((expr) ? (void)0 : ::platform::AssertFailed(#expr, message, __FILE__, __LINE__))
