// UiScriptCommands: the `click PATH` command of automation scripts.
#pragma once

#include "platform/input/Script.h"

namespace platform {

/// Adds `click PATH`: a click on the button at PATH ('/'-separated object
/// names from a scene root); a missing or inactive path gives a warning line.
void AddUiScriptCommands(ScriptCommands& commands);

}  // namespace platform
