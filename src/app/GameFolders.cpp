// GameFolders: the settings folder from the environment and the game's own
// files from the executable's folder (SDL_GetBasePath, which needs no SDL
// subsystem), so an installed game runs from any working directory.
// Dependencies: SDL (base path only). Threading: main thread.
#include "app/GameFolders.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

// The data folder relative to the executable's folder once installed (set by
// the build from its install folders).
#ifndef BLINGROAD_DATA_FROM_BIN
#define BLINGROAD_DATA_FROM_BIN "../share/blingroad"
#endif

namespace app {

std::string ResolveConfigDir(const Options& options) {
  if (!options.configDir.empty()) return options.configDir;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) return std::string(xdg) + "/blingroad";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.config/blingroad";
  return "blingroad-config";
}

std::string FindGameFiles() {
#if defined(__EMSCRIPTEN__)
  return "/share/blingroad";  // where the page's data file puts them (src/CMakeLists.txt)
#endif
  namespace fs = std::filesystem;
  char* base = SDL_GetBasePath();  // the executable's folder, links resolved, with a trailing '/'
  if (!base) return "";
  const fs::path bin(base);
  SDL_free(base);
  for (const fs::path& candidate : {bin / BLINGROAD_DATA_FROM_BIN, bin / "share/blingroad"}) {
    std::error_code ec;
    const fs::path folder = fs::weakly_canonical(candidate, ec);
    if (!ec && fs::is_directory(folder, ec)) return folder.string();
  }
  return "";
}

}  // namespace app
