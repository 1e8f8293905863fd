// App: app::Run, the wiring of one run: the stores, the services, the
// backend (window, renderer, audio, URL opener) or none when headless, then the
// frame loop and the closing line. Depends on every layer below. Main thread.
#include "app/App.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>

#include "content/Scenes.h"
#include "content/Urls.h"
#include "gameplay/PlayerBot.h"
#include "gameplay/RunRecorder.h"
#include "platform/backend/DesktopUrlOpener.h"
#include "platform/backend/GameWindow.h"
#include "platform/backend/GamepadRumble.h"
#include "platform/backend/PngWriter.h"
#include "platform/backend/SdlAudioOutput.h"
#include "platform/backend/SoftwareRenderer.h"
#include "platform/backend/WindowPresenters.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/WallClock.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputBackend.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Script.h"
#include "platform/media/AudioMixer.h"
#include "platform/net/HttpClient.h"
#include "platform/services/AdNetworks.h"
#include "platform/services/Device.h"
#include "platform/services/Notifications.h"
#include "platform/services/ServiceScriptCommands.h"
#include "platform/store/PreferencesStore.h"
#include "platform/ui/UiScriptCommands.h"
#include "playerdata/PlayerData.h"

namespace app {
namespace {

constexpr double kHeadlessFrame = 1.0 / 60.0;

/// Removes its log sinks when the run ends.
struct SinkGuard {
  std::vector<int> ids;
  ~SinkGuard() {
    for (int id : ids) platform::Log::RemoveSink(id);
  }
};

/// Why the report could not be written at `path`, or "" when it can: its
/// folder must exist and the path must not name a folder. Checked before the
/// run so that a typo costs nothing.
std::string CheckReportPath(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path p(path);
  if (fs::is_directory(p, ec)) return "'" + path + "' is a folder";
  fs::path folder = p.has_parent_path() ? p.parent_path() : fs::path(".");
  if (!fs::is_directory(folder, ec)) return "the folder of '" + path + "' does not exist";
  return "";
}

/// Writes the report beside its place and moves it there, so a reader never
/// sees half a file. Returns false (with a line on stderr) when it cannot.
bool WriteReport(const std::string& path, const std::string& text) {
  std::string temp = path + ".part";
  {
    std::ofstream out(temp, std::ios::out | std::ios::trunc);
    out << text;
    if (!out.flush()) {
      std::fprintf(stderr, "blingroad: cannot write the report '%s'\n", path.c_str());
      std::error_code ec;
      std::filesystem::remove(temp, ec);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::fprintf(stderr, "blingroad: cannot write the report '%s': %s\n", path.c_str(), ec.message().c_str());
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace

std::string ResolveDataDir(const Options& options) {
  if (!options.dataDir.empty()) return options.dataDir;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/blingroad";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/blingroad";
  return "blingroad-data";
}

int Run(const Options& options) {
  if (options.help) {
    std::fputs(HelpText().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("%s %s\n", BLINGROAD_DISPLAY_NAME, BLINGROAD_VERSION_STRING);
    return 0;
  }

  if (!options.reportFile.empty()) {
    if (std::string why = CheckReportPath(options.reportFile); !why.empty()) {
      std::fprintf(stderr, "blingroad: cannot write the report: %s\n", why.c_str());
      return 2;
    }
  }

  SinkGuard sinks;
  sinks.ids.push_back(platform::Log::AddSink([](platform::LogLevel level, const std::string& text) {
    std::fprintf(stderr, "[%s] %s\n", platform::LogLevelName(level), text.c_str());
  }));
  std::shared_ptr<std::ofstream> logFile;
  if (!options.logFile.empty()) {
    logFile = std::make_shared<std::ofstream>(options.logFile, std::ios::out | std::ios::trunc);
    if (!*logFile) {
      std::fprintf(stderr, "blingroad: cannot write the log file '%s'\n", options.logFile.c_str());
      return 2;
    }
    sinks.ids.push_back(platform::Log::AddSink([logFile](platform::LogLevel level, const std::string& text) {
      *logFile << platform::LogLevelName(level) << '\t' << platform::Format::OneLine(text) << '\n';
      logFile->flush();
    }));
  }

  std::string dataDir = ResolveDataDir(options);
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (ec || !std::filesystem::is_directory(dataDir)) {
    std::fprintf(stderr, "blingroad: cannot use the data folder '%s': %s\n", dataDir.c_str(),
                 ec ? ec.message().c_str() : "not a folder");
    return 2;
  }

  const std::string schedulePath = dataDir + "/notifications.sqlite";
  if (options.listNotifications) {
    if (options.clock) platform::WallClock::SetFake(*options.clock);
    platform::NotificationService schedule;
    schedule.Open(schedulePath);
    std::fputs(platform::FormatSchedule(schedule.List()).c_str(), stdout);
    std::fflush(stdout);
    platform::WallClock::ClearFake();
    return 0;
  }

  platform::World world;
  if (options.seed) platform::Random::Seed(*options.seed);
  if (options.clock) platform::WallClock::SetFake(*options.clock);
  platform::Prefs::Install(platform::PreferencesStore::Open(dataDir + "/prefs.sqlite"));
  auto& notifications = world.Service<platform::NotificationService>();
  notifications.Open(schedulePath);
  if (options.openNotification) notifications.OpenFromNotification(*options.openNotification);
  // Headless runs start with both sandbox networks empty (a script says
  // `ads ... fill`); in the window they fill, as a live network would.
  platform::ads::ScriptFill(platform::ads::Network::Both, !options.headless);
  // Headless runs repeat: a response (and its picture) is applied in the frame
  // after its request, however fast the machine. The window never waits.
  world.Service<platform::HttpClient>().lockstep(options.headless);
  // Addresses are read by scene content as it builds: set them before the first scene.
  content::Urls::ResetToDefaults();
  for (const auto& [name, url] : options.urls) content::Urls::Set(name, url);
  content::RegisterScenes(world);
  RunRecorder* recorder = options.reportFile.empty() ? nullptr : &world.Service<RunRecorder>();

  std::string first = options.scene.empty() ? content::kFirstScene : options.scene;
  if (!world.HasScene(first)) {
    std::string names;
    for (auto& n : world.SceneNames()) names += (names.empty() ? "" : ", ") + n;
    std::fprintf(stderr, "blingroad: unknown scene '%s' (scenes: %s)\n", first.c_str(), names.c_str());
    platform::Prefs::Uninstall();
    return 2;
  }
  // The script is checked whole before the run starts: a bad line ends it here.
  platform::ScriptRunner* script = nullptr;
  if (!options.scriptFile.empty()) {
    std::ifstream in(options.scriptFile);
    if (!in) {
      std::fprintf(stderr, "blingroad: cannot read the script '%s'\n", options.scriptFile.c_str());
      platform::Prefs::Uninstall();
      return 2;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    platform::ScriptCommands commands;
    platform::AddBuiltinScriptCommands(commands);
    platform::AddUiScriptCommands(commands);
    platform::AddServiceScriptCommands(commands);
    platform::ScriptParseResult parsed = platform::ParseScript(text, commands);
    if (!parsed.error.empty()) {
      std::fprintf(stderr, "blingroad: %s: %s\n", options.scriptFile.c_str(), parsed.error.c_str());
      platform::Prefs::Uninstall();
      return 2;
    }
    script = &world.Service<platform::InputSystem>().AddSource(
        std::make_unique<platform::ScriptRunner>(std::move(parsed.lines), std::move(commands)));
  }

  PlayerBot* bot = nullptr;
  if (!options.bot.empty()) {
    if (auto profile = BotByName(options.bot))
      bot = &world.Service<platform::InputSystem>().AddSource(
          std::make_unique<PlayerBot>(*profile, options.seed.value_or(0)));
  }

  platform::InputFeed::Reset();
  world.Service<platform::InputSystem>();

  // The window, or none: headless runs never touch SDL video, so they work
  // without a display (a screenshot needs only the software renderer).
  std::unique_ptr<platform::GameWindow> window;
  // Ads, toasts and the review card in the window; headless runs have none
  // and the sandboxes apply scripted outcomes at once. A scripted run in the
  // window has none either: its script cannot close an overlay (no game time
  // passes while one covers the game), so it would wait for a player forever.
  std::unique_ptr<platform::WindowPresenters> presenters;
  if (!options.headless) {
    try {
      window =
          std::make_unique<platform::GameWindow>(options.windowWidth, options.windowHeight, BLINGROAD_DISPLAY_NAME);
    } catch (const platform::Error& e) {
      std::fprintf(stderr, "blingroad: %s (use --headless to run without a window)\n", e.what());
      platform::Prefs::Uninstall();
      return 1;
    }
    world.Service<platform::DeviceService>().vibrationOutput(std::make_unique<platform::GamepadVibration>());
    // Web addresses open in the desktop's browser; headless runs only record them.
    world.Service<platform::DeviceService>().urlOpener(std::make_unique<platform::DesktopUrlOpener>());
    if (options.scriptFile.empty()) {
      presenters = std::make_unique<platform::WindowPresenters>();
      presenters->Install(world);
    }
    platform::InputFeed::SetScreenSize(window->screenWidth(), window->screenHeight());
  } else {
    platform::InputFeed::SetScreenSize(options.windowWidth, options.windowHeight);
  }
  world.Service<platform::AudioMixer>().SetOutput(platform::SdlAudioOutput::Open(options.headless));

  std::unique_ptr<platform::SoftwareRenderer> renderer;
  platform::Texture frame(0, 0);
  platform::DrawList overlay;
  auto render = [&](int width, int height) {
    if (!renderer) renderer = std::make_unique<platform::SoftwareRenderer>();
    if (frame.width() != width || frame.height() != height) frame = platform::Texture(width, height);
    renderer->RenderFrame(world, frame);
    if (presenters) {
      overlay.Clear();
      presenters->Paint(overlay);
      renderer->DrawUi(overlay);
    }
  };

  world.LoadSceneNow(first);

  int64_t frames = 0;
  for (;;) {
    if (options.frames && frames >= *options.frames) break;
    if (options.seconds && platform::Time::preciseTime() >= *options.seconds - 1e-9) break;
    if (window && !window->PumpEvents()) break;
    double frameTime = window ? window->NextFrameTime() : kHeadlessFrame;
    // While an ad or the review card covers the game it takes the pointer and
    // keys, and no frame runs.
    std::optional<double> gameFrame = presenters
                                          ? presenters->Pass(frameTime, window->screenWidth(), window->screenHeight())
                                          : std::optional<double>(frameTime);
    if (gameFrame) {
      world.Frame(*gameFrame);
      ++frames;
    }
    if (window) {
      render(window->screenWidth(), window->screenHeight());
      window->Present(frame);
    }
    if (script && script->quitRequested()) break;
    if (bot && bot->finished()) break;
  }

  int exitCode = 0;
  if (!options.screenshotFile.empty()) {
    try {
      if (!window)
        render(options.windowWidth, options.windowHeight);
      else if (frame.width() == 0)  // no frame ran (--frames 0)
        render(window->screenWidth(), window->screenHeight());
      platform::WritePng(options.screenshotFile, frame);
    } catch (const platform::Error& e) {
      std::fprintf(stderr, "blingroad: screenshot: %s\n", e.what());
      exitCode = 1;
    }
  }

  if (recorder) {
    RunSummary summary{platform::SceneManager::ActiveSceneName(), options.seed, static_cast<long long>(frames),
                       platform::Time::preciseTime(), PlayerData::Coins()};
    if (!WriteReport(options.reportFile, RunReportJson(summary, recorder->level()))) exitCode = 1;
  }

  std::printf("scene=%s frames=%lld time=%.3f\n", platform::SceneManager::ActiveSceneName().c_str(),
              static_cast<long long>(frames), platform::Time::preciseTime());
  std::fflush(stdout);
  platform::Prefs::Uninstall();
  platform::WallClock::ClearFake();
  return exitCode;
}

}  // namespace app
