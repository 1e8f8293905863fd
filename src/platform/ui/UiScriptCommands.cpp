// UiScriptCommands: the scripts' `click PATH` line. Main thread, from the
// script runner.
#include "platform/ui/UiScriptCommands.h"

#include "platform/ui/UiSystem.h"

namespace platform {

void AddUiScriptCommands(ScriptCommands& commands) {
  commands.Add("click", {[](const ScriptArgs& args) -> std::string {
                           return args.size() == 1 ? "" : "click needs one object path";
                         },
                         [](const ScriptArgs& args) { UiSystem::ClickButtonAtPath(args[0]); }});
}

}  // namespace platform
