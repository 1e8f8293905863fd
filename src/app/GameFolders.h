// GameFolders: where the game finds its own files and the player's settings,
// whatever the working directory.
#pragma once

#include <string>

#include "app/CommandLine.h"

namespace app {

/// The player's settings folder: --config-dir, else $XDG_CONFIG_HOME/blingroad,
/// else ~/.config/blingroad.
std::string ResolveConfigDir(const Options& options);

/// The folder of the files the game ships (the default ad settings), found
/// from the executable's own folder: the installed layout's
/// BIN/../share/blingroad first, then the build tree's share/blingroad beside
/// the executable. "" when neither exists.
std::string FindGameFiles();

}  // namespace app
