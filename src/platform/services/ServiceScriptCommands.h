// ServiceScriptCommands: the `ads` and `clock` commands of automation scripts.
#pragma once

#include "platform/input/Script.h"

namespace platform {

/// Adds `ads NETWORK fill|empty` (NETWORK A, B or both), `ads outcome
/// finish|skip|fail` and `clock +S` / `clock -S` (jump the wall clock).
void AddServiceScriptCommands(ScriptCommands& commands);

}  // namespace platform
