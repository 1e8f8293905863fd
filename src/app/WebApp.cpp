// WebApp: the game in a browser page. The page's query string is read as the
// command line, through the same option table (`?scene=Game&seed=3` is
// `--scene Game --seed 3`; an option without a value is `?headless=1`), with
// one page-only option, `report=1`, which prints the run report as one console
// line starting with "report ". A bad value is one error line on the console,
// and the game then starts at the hub. The saves are read back from IndexedDB
// before the first frame; then each animation frame is one step of the game,
// as the desktop loop's is.
// Dependencies: emscripten, app (Game), platform/backend (WebPage).
// Threading: the page's one thread.
#include "app/WebApp.h"

#include <emscripten.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"
#include "platform/backend/WebPage.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace app {
namespace {

// clang-format off
/// What the page shows of the run for tools and tests: Module.blStatus = {frames, scene, ended,
/// busyMs (main-thread time inside the game's steps), firstFrameAt, hubAt (performance.now() of the
/// first frame and of the first frame at the hub)}.
EM_JS(void, bl_status, (double frames, const char* scene, int ended, double stepMs), {
  const status = Module.blStatus ||
                 (Module.blStatus = {frames: 0, scene: "", ended: false, busyMs: 0, firstFrameAt: 0, hubAt: 0});
  status.frames = frames;
  status.busyMs += stepMs;
  if (scene) status.scene = UTF8ToString(scene);
  if (frames >= 1 && !status.firstFrameAt) status.firstFrameAt = performance.now();
  if (status.scene === "HomeScreen" && !status.hubAt) status.hubAt = performance.now();
  status.ended = ended != 0;
});
// clang-format on

constexpr const char* kSavesFolder = "/saves";
constexpr const char* kReportFile = "/tmp/blingroad-report.json";

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

/// Decodes %XX escapes and '+' (a space in a query string).
std::string Unescape(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

struct Page {
  platform::WebSaves saves;
  Game game;
  bool started = false;
  bool printReport = false;
  Options options;
  int64_t frames = 0;  // steps run
  std::string scene;   // the active scene at the last step
};

void PrintReport() {
  std::ifstream file(kReportFile);
  std::stringstream text;
  text << file.rdbuf();
  std::string json = text.str();
  while (!json.empty() && (json.back() == '\n' || json.back() == '\r')) json.pop_back();
  // One line: the report's own line breaks are only layout.
  std::string line;
  for (char c : json)
    if (c != '\n' && c != '\r') line += c;
  platform::WriteLineToConsole("report " + line);
}

void EndPage(Page& page, int exitCode) {
  page.saves.FlushNow();
  if (page.printReport) PrintReport();
  if (exitCode != 0)
    platform::WriteToConsole(platform::LogLevel::Error, "the run ended with status " + std::to_string(exitCode));
  emscripten_cancel_main_loop();
}

void Frame(void* data) {
  Page& page = *static_cast<Page*>(data);
  const double startedAt = emscripten_get_now();
  if (!page.started) {
    if (!page.saves.Ready()) return;  // IndexedDB is still handing the saves back
    page.started = true;
    if (std::optional<int> exitCode = page.game.Start(page.options)) {
      EndPage(page, *exitCode);
      bl_status(0, nullptr, 1, 0);
      return;
    }
  }
  const bool goesOn = page.game.Step();
  page.saves.Watch(emscripten_get_now() / 1000.0);
  ++page.frames;
  const std::string& scene = platform::SceneManager::ActiveSceneName();
  const bool sceneChanged = scene != page.scene;
  if (sceneChanged) page.scene = scene;
  bl_status(static_cast<double>(page.frames), sceneChanged ? scene.c_str() : nullptr, 0,
            emscripten_get_now() - startedAt);
  if (!goesOn) {
    EndPage(page, page.game.Finish());
    bl_status(static_cast<double>(page.frames), nullptr, 1, 0);
  }
}

}  // namespace

PageOptions OptionsFromQuery(const std::string& query) {
  PageOptions result;
  std::vector<std::string> args;
  std::stringstream parts(query);
  std::string part;
  while (std::getline(parts, part, '&')) {
    if (part.empty()) continue;
    const size_t eq = part.find('=');
    const std::string name = Unescape(part.substr(0, eq));
    const std::string value = eq == std::string::npos ? "" : Unescape(part.substr(eq + 1));
    if (name == "report") {
      if (value != "0") result.printReport = true;
      continue;
    }
    const OptionSpec* option = nullptr;
    for (const OptionSpec& s : OptionTable())
      if (std::string(s.name) == "--" + name) option = &s;
    if (option && !option->valueName) {  // a switch: ?headless=1 (or no value); ?headless=0 leaves it off
      if (value != "0") args.push_back("--" + name);
      continue;
    }
    args.push_back("--" + name);
    args.push_back(value);
  }
  ParseResult parsed = ParseCommandLine(args);
  if (!parsed.error.empty()) {
    result.error = parsed.error;
    result.options = Options{};
    result.options.scene = "HomeScreen";
    result.printReport = false;
  } else {
    result.options = parsed.options;
  }
  return result;
}

int RunInPage() {
  static Page page;  // the page lives as long as the tab
  PageOptions fromQuery = OptionsFromQuery(platform::PageQuery());
  if (!fromQuery.error.empty())
    platform::WriteToConsole(platform::LogLevel::Error,
                             "page address: " + fromQuery.error + "; the game starts at the hub");
  page.options = fromQuery.options;
  page.printReport = fromQuery.printReport;
  if (page.printReport) page.options.reportFile = kReportFile;
  // The page's saves folder is the data folder, whatever the address says.
  page.options.dataDir = kSavesFolder;
  page.saves.BeginLoading(kSavesFolder);
  emscripten_set_main_loop_arg(&Frame, &page, 0, false);
  return 0;
}

}  // namespace app
