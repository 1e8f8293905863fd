// App: wires the engine, the platform services and the content together and
// runs the frame loop, headless or in a window (with the window come the
// renderer, the audio and the desktop's URL opener). Run() is a list of named
// steps; a platform::Session owns what a run installs in the process (the
// World, the stores, the fake wall clock, the seed) and a platform::LogSinks
// the run's log sinks, so every exit, early or not, removes them the same way.
// Dependencies: everything below app/. Threading: main thread.
#include "app/App.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/GameFolders.h"
#include "app/StopSignals.h"
#include "automation/PlayerBot.h"
#include "automation/RunRecorder.h"
#include "content/CharacterOnScreen.h"
#include "content/Scenes.h"
#include "content/Urls.h"
#include "platform/backend/CoverPlayer.h"
#if defined(__EMSCRIPTEN__)
#include "platform/backend/WebPage.h"
#else
#include "platform/backend/DesktopUrlOpener.h"
#endif
#include "platform/backend/GameWindow.h"
#include "platform/backend/GamepadRumble.h"
#include "platform/backend/GlContext.h"
#include "platform/backend/GlRenderer.h"
#include "platform/backend/PngWriter.h"
#include "platform/backend/SdlAudioOutput.h"
#include "platform/backend/SoftwareRenderer.h"
#include "platform/backend/WindowPresenters.h"
#include "platform/backend/WindowState.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/OutputFile.h"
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
#include "platform/services/Session.h"
#include "platform/ui/UiDump.h"
#include "platform/ui/UiScriptCommands.h"
#include "playerdata/CoinsInFlight.h"
#include "playerdata/PlayerData.h"
#include "playerdata/Settings.h"

namespace app {

/// A step that can stop the run: the exit status and the line to print.
struct Stop {
  int exitCode;
  std::string message;
};

namespace {

constexpr double kHeadlessFrame = 1.0 / 60.0;
constexpr int kExitBadInput = 2;
constexpr int kExitFailure = 1;  // the window cannot open, the screenshot cannot be written

/// Prints one "blingroad: ..." line on stderr. The text may hold a path or a
/// name from the command line: it is escaped like every log line.
void SayError(const std::string& text) {
  std::fprintf(stderr, "blingroad: %s\n", platform::EscapeControlCharacters(text).c_str());
}

/// Log lines to stderr and, with --log, to a file.
std::optional<Stop> OpenLogs(const Options& options, platform::LogSinks& sinks) {
#if defined(__EMSCRIPTEN__)
  // The page's log is the browser's console, one LEVEL<TAB>text line each.
  sinks.Add(&platform::WriteToConsole);
#else
  sinks.Add([](platform::LogLevel level, const std::string& text) {
    std::fprintf(stderr, "[%s] %s\n", platform::LogLevelName(level), text.c_str());
  });
#endif
  if (options.logFile.empty()) return std::nullopt;
  // Never a wait at the start: a FIFO that nobody reads is refused here.
  std::string why;
  const int fd = platform::OpenOutputFile(options.logFile, why);
  std::FILE* opened = fd >= 0 ? ::fdopen(fd, "w") : nullptr;
  if (!opened) {
    if (fd >= 0) ::close(fd);
    return Stop{kExitBadInput, "cannot write the log file '" + options.logFile + "'" + (why.empty() ? "" : ": " + why)};
  }
  std::shared_ptr<std::FILE> logFile(opened, [](std::FILE* f) { std::fclose(f); });
  // Log texts arrive with line breaks already written as \n. A file that
  // stops taking lines (a full disk) is said once; the terminal still gets them.
  auto failed = std::make_shared<bool>(false);
  sinks.Add([logFile, failed, path = options.logFile](platform::LogLevel level, const std::string& text) {
    if (*failed) return;
    std::fprintf(logFile.get(), "%s\t%s\n", platform::LogLevelName(level), text.c_str());
    if (std::fflush(logFile.get()) != 0 || std::ferror(logFile.get())) {
      *failed = true;
      SayError("cannot write the log file '" + path + "': " + std::strerror(errno) +
               "; its later lines are on the terminal only");
    }
  });
  return std::nullopt;
}

std::optional<Stop> PrepareDataDir(const std::string& dataDir) {
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (ec || !std::filesystem::is_directory(dataDir))
    return Stop{kExitBadInput,
                "cannot use the data folder '" + dataDir + "': " + (ec ? ec.message() : std::string("not a folder"))};
  return std::nullopt;
}

void ListNotifications(const Options& options, const std::string& schedulePath) {
  platform::WallClockControl clock;  // no Session runs: the listing's own
  if (options.clock) platform::WallClock::SetFake(*options.clock);
  platform::NotificationService schedule;
  schedule.Open(schedulePath);
  std::fputs(platform::FormatSchedule(schedule.List()).c_str(), stdout);
  std::fflush(stdout);
}

std::optional<Stop> CheckFirstScene(const platform::World& world, const std::string& first) {
  if (world.HasScene(first)) return std::nullopt;
  std::string names;
  for (auto& n : world.SceneNames()) names += (names.empty() ? "" : ", ") + n;
  return Stop{kExitBadInput, "unknown scene '" + first + "' (scenes: " + names + ")"};
}

/// The screenshot and the UI dump are written at the end of the run: check at
/// the start that they can be, rather than fail after a long run. `what`
/// names the file in the message ("screenshot").
std::optional<Stop> CheckOutputPath(const std::string& path, const std::string& what) {
  if (path.empty()) return std::nullopt;
  namespace fs = std::filesystem;
  std::error_code ec;
  auto bad = [&](const std::string& why) {
    return Stop{kExitBadInput, "cannot write the " + what + " '" + path + "': " + why};
  };
  if (fs::is_directory(path, ec)) return bad("it is a folder");
  fs::path folder = fs::path(path).parent_path();
  if (folder.empty()) folder = ".";
  if (!fs::is_directory(folder, ec)) return bad("the folder '" + folder.string() + "' does not exist");
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return bad("the folder '" + folder.string() + "' is not writable");
  if (fs::exists(path, ec) && ::access(path.c_str(), W_OK) != 0) return bad("the file is not writable");
  return std::nullopt;
}

/// The report is written at the end of the run: its folder must exist and the
/// path must not name a folder, checked before the run so that a typo costs
/// nothing.
std::optional<Stop> CheckReportPath(const std::string& path) {
  if (path.empty()) return std::nullopt;
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path p(path);
  if (fs::is_directory(p, ec)) return Stop{kExitBadInput, "cannot write the report: '" + path + "' is a folder"};
  fs::path folder = p.has_parent_path() ? p.parent_path() : fs::path(".");
  if (!fs::is_directory(folder, ec))
    return Stop{kExitBadInput, "cannot write the report: the folder of '" + path + "' does not exist"};
  return std::nullopt;
}

/// Writes a file of the run (the report, the UI dump: `what`) beside its place and moves it there, so a reader never
/// sees half a file; a path that is no plain file (/dev/stdout, a pipe) is
/// written as it is, never replaced by a file. Returns false (with a line on
/// stderr) when it cannot.
bool WriteRunFile(const std::string& path, const std::string& text, const std::string& what) {
  if (platform::IsSpecialFile(path)) {
    std::string why;
    const int fd = platform::OpenOutputFile(path, why);
    const bool written = fd >= 0 && platform::WriteAll(fd, text.data(), text.size(), why);
    if (fd >= 0 && ::close(fd) != 0 && written) why = std::strerror(errno);
    if (!written || !why.empty()) SayError("cannot write the " + what + " '" + path + "': " + why);
    return written && why.empty();
  }
  // A link is followed: the file it names is the one written, and the link stays.
  std::string target = path;
  std::error_code linkError;
  if (std::filesystem::is_symlink(path, linkError))
    if (auto resolved = std::filesystem::canonical(path, linkError); !linkError) target = resolved.string();
  // A name of its own beside the target: a file that happens to be called
  // PATH.part is the player's, not ours to empty and move.
  std::string temp = target + ".part-XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    SayError("cannot write the " + what + " '" + path + "': " + std::strerror(errno));
    return false;
  }
  ::fchmod(fd, 0644);  // as an ordinary file of the player's, not mkstemp's owner-only
  std::string why;
  bool written = platform::WriteAll(fd, text.data(), text.size(), why);
  if (::close(fd) != 0 && written) {
    written = false;
    why = std::strerror(errno);
  }
  if (!written) {
    SayError("cannot write the " + what + " '" + path + "': " + why);
    std::error_code ec;
    std::filesystem::remove(temp, ec);
    return false;
  }
  std::error_code ec;
  std::filesystem::rename(temp, target, ec);
  if (ec) {
    SayError("cannot write the " + what + " '" + path + "': " + ec.message());
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

/// Checks the whole script before the run starts: a bad line ends it here.
/// Needs the scenes registered (`scene NAME`) and the start clock set
/// (`clock` jumps are checked against it).
std::optional<Stop> CheckScript(const std::string& path, const std::string& text,
                                std::vector<platform::ScriptLine>& lines, platform::ScriptCommands& commands) {
  platform::AddBuiltinScriptCommands(commands);
  platform::AddUiScriptCommands(commands);
  platform::AddServiceScriptCommands(commands);
  platform::ScriptParseResult parsed = platform::ParseScript(text, commands);
  if (!parsed.error.empty()) return Stop{kExitBadInput, path + ": " + parsed.error};
  lines = std::move(parsed.lines);
  return std::nullopt;
}

/// What the Session does not open: a tapped notification and the ad sandboxes.
void OpenServices(const Options& options, platform::World& world) {
  auto& notifications = world.Service<platform::NotificationService>();
  if (options.openNotification) notifications.OpenFromNotification(*options.openNotification);
  // Headless runs start with both sandbox networks empty (a script says
  // `ads ... fill`); in the window they fill, as a live network would.
  platform::ads::ScriptFill(platform::ads::Network::Both, !options.headless);
  // Headless runs repeat: a response (and its picture) is applied in the frame
  // after its request, however fast the machine. The window never waits.
  world.Service<platform::HttpClient>().lockstep(options.headless);
}

/// When the program's own code began (static initialisation, just after the
/// dynamic linker): the first frame shown in a window is logged against it.
const std::chrono::steady_clock::time_point kProgramStart = std::chrono::steady_clock::now();

/// What the frame loop drives: the window (or none), its overlays, and the
/// renderer that draws frames for the window and the screenshot: the GL
/// renderer in a window that got a GL context, else the software renderer.
struct Output {
  // The window, or none: headless runs never touch SDL video, so they work
  // without a display (a screenshot needs only the software renderer).
  std::unique_ptr<platform::GameWindow> window;
#if defined(__EMSCRIPTEN__)
  // Reminders through the browser's notifications too, beside the toasts (declared before the
  // presenters, whose end withdraws every presenter from the services).
  std::unique_ptr<platform::WebNotifications> webNotifications;
#endif
  // Ads, toasts and the review card in the window; headless runs have none
  // and the sandboxes apply scripted outcomes at once. A scripted run in the
  // window has none either: its script cannot close an overlay (no game time
  // passes while one covers the game), so it would wait for a player forever.
  std::unique_ptr<platform::WindowPresenters> presenters;
  // A bot's hands at those covers (used only in a bot run).
  platform::CoverPlayer coverPlayer;
  std::unique_ptr<platform::GlRenderer> gl;  // set only in a window with a GL context
  std::unique_ptr<platform::SoftwareRenderer> renderer;
  // The kept window placement (window.conf): where it is, what was read, and
  // whether this run may write it (not over a file it could not read).
  std::string placementFile;
  platform::WindowPlacement keptPlacement;
  bool mayKeepPlacement = false;
  platform::Texture frame{0, 0};
  platform::DrawList overlay;
  bool drawn = false;          // a frame was drawn (none with --frames 0)
  bool shown = false;          // a frame was presented in the window
  bool drawnInWindow = false;  // the last software frame went into the window's own pixels
  bool audioToOpen = false;    // the window's sound device, opened after the first frame is shown
  bool failedToDraw = false;   // the GL renderer said why once

  /// Draws a frame of `world`: in the window at its own size, headless at width × height.
  void Render(platform::World& world, int width, int height) {
    drawn = true;
    if (presenters) {
      overlay.Clear();
      presenters->Paint(overlay);
    }
    if (gl) {
      try {
        gl->RenderFrame(world, window->pixelWidth(), window->pixelHeight());
        if (presenters) gl->DrawUi(overlay);
      } catch (const platform::Error& e) {
        // The game goes on (and saves as it goes) while the window cannot be drawn at this size.
        if (!failedToDraw) platform::Log::Error(std::string("renderer: ") + e.what());
        failedToDraw = true;
      }
      return;
    }
    if (!renderer) renderer = std::make_unique<platform::SoftwareRenderer>();
    // In a window, straight into the window's pixels: showing them is then one hand-over.
    const platform::PixelTarget target = window ? window->BeginDrawing() : platform::PixelTarget{};
    drawnInWindow = target.pixels != nullptr;
    if (drawnInWindow) {
      renderer->RenderFrame(world, target);
      if (presenters) renderer->DrawUi(overlay);
      window->EndDrawing();
      return;
    }
    if (frame.width() != width || frame.height() != height) frame = platform::Texture(width, height);
    renderer->RenderFrame(world, frame);
    if (presenters) renderer->DrawUi(overlay);
  }
  void Present() {
    if (gl)
      window->Present(*gl);
    else if (drawnInWindow)
      window->PresentDrawn();
    else
      window->Present(frame);
    if (!shown) {
      // How long a player looks at nothing: the start-up's one figure.
      shown = true;
      const auto ms =
          std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - kProgramStart);
      platform::Log::Info("first frame shown " + std::to_string(ms.count()) + " ms after start");
    }
  }
  /// Opens the window's sound device once a frame has been shown.
  void OpenPendingAudio(platform::World& world) {
    if (!audioToOpen || !shown) return;
    audioToOpen = false;
    world.Service<platform::AudioMixer>().SetOutput(platform::SdlAudioOutput::Open());
  }
  /// The last frame drawn, as it was presented: read back from the renderer that drew it.
  const platform::Texture& LastFrame() {
    if (gl) gl->ReadFrame(frame);
    if (!gl && drawnInWindow) window->ReadDrawn(frame);
    return frame;
  }
};

/// The window's placement for this run: the kept one, or --window's size
/// (windowed, centred) for this run alone. A broken file is said once and
/// left as it is; the window then opens at its default.
platform::WindowPlacement ChoosePlacement(const Options& options, const std::string& configDir, Output& out) {
  out.placementFile = configDir + "/window.conf";
  platform::KeptWindow kept = platform::LoadWindowPlacement(out.placementFile);
  if (!kept.error.empty())
    platform::Log::Warning("window: " + kept.error + "; the window opens at its default size and the file is kept");
  out.mayKeepPlacement = kept.error.empty();
  out.keptPlacement = kept.placement;
  if (options.windowGiven || !kept.found)
    return platform::WindowPlacement{.width = options.windowWidth, .height = options.windowHeight};
  return kept.placement;
}

/// Writes the window's placement for the next run, when it changed: always
/// after a run at the kept placement; after a --window run only once the
/// player resized the window or toggled fullscreen.
void KeepPlacement(const Options& options, const Output& out) {
  if (!out.window || !out.mayKeepPlacement) return;
  if (options.windowGiven && !out.window->placementChangedByPlayer()) return;
  const platform::WindowPlacement& now = out.window->placement();
  if (now == out.keptPlacement) return;
  if (std::string error = platform::SaveWindowPlacement(out.placementFile, now); !error.empty())
    platform::Log::Warning("window: the placement is not kept: " + error);
}

/// The window with the renderer --renderer asks for. `auto` takes GL when a
/// context can be made and the software renderer otherwise; an explicit `gl`
/// that cannot have it stops the run. One log line names the renderer.
std::optional<Stop> OpenWindow(const Options& options, const platform::WindowPlacement& placement, Output& out) {
  const bool wantGl = options.renderer != RendererChoice::Software;
  auto open = [&](bool openGl) {
    out.window =
        std::make_unique<platform::GameWindow>(placement.width, placement.height, BLINGROAD_DISPLAY_NAME, openGl);
    out.window->Place(placement);
  };
  try {
    open(wantGl);
  } catch (const platform::Error& e) {
    return Stop{kExitFailure, std::string(e.what()) + " (use --headless to run without a window)"};
  }
  std::string whyNot = out.window->glError();
  if (wantGl && out.window->gl()) {
    try {
      out.gl = std::make_unique<platform::GlRenderer>(*out.window->gl());
    } catch (const platform::Error& e) {
      whyNot = e.what();
      // The window's GL context cannot show software frames: a plain window instead.
      out.window.reset();
      try {
        if (options.renderer == RendererChoice::Auto) open(false);
      } catch (const platform::Error& again) {
        return Stop{kExitFailure, std::string(again.what()) + " (use --headless to run without a window)"};
      }
    }
  }
  if (out.gl) {
    platform::Log::Info("renderer: gl (" + out.window->gl()->description() + ", " +
                        (out.gl->samples() > 0 ? std::to_string(out.gl->samples()) + "x multisampling"
                                               : std::string("no multisampling")) +
                        " for " + out.gl->samplesChosenBy() + ")");
    return std::nullopt;
  }
  if (options.renderer == RendererChoice::Gl) return Stop{kExitBadInput, "--renderer gl: " + whyNot};
  platform::Log::Info(wantGl ? "renderer: software (no GL: " + whyNot + ")" : std::string("renderer: software"));
  return std::nullopt;
}

/// The window, its overlays and the sound, or the headless screen size.
/// Headless runs open no audio device: nobody hears them.
std::optional<Stop> OpenOutput(const Options& options, const std::string& configDir, platform::World& world,
                               Output& out) {
  if (options.headless) {
    if (options.renderer == RendererChoice::Gl)
      return Stop{kExitBadInput, "--renderer gl needs a window: it cannot be used with --headless"};
    platform::Log::Info("renderer: software (headless)");
    platform::InputFeed::SetScreenSize(options.windowWidth, options.windowHeight);
    return std::nullopt;
  }
  const platform::WindowPlacement placement = ChoosePlacement(options, configDir, out);
  if (auto stop = OpenWindow(options, placement, out)) return stop;
#if defined(__EMSCRIPTEN__)
  // In the page: the phone's vibration, and addresses in a new tab.
  world.Service<platform::DeviceService>().vibrationOutput(std::make_unique<platform::WebVibration>());
  world.Service<platform::DeviceService>().urlOpener(std::make_unique<platform::WebUrlOpener>());
#else
  world.Service<platform::DeviceService>().vibrationOutput(std::make_unique<platform::GamepadVibration>());
  // Web addresses open in the desktop's browser; headless runs only record them.
  world.Service<platform::DeviceService>().urlOpener(std::make_unique<platform::DesktopUrlOpener>());
#endif
  if (options.scriptFile.empty()) {
    out.presenters = std::make_unique<platform::WindowPresenters>();
    out.presenters->Install(world);
#if defined(__EMSCRIPTEN__)
    out.webNotifications = std::make_unique<platform::WebNotifications>(out.presenters->toasts());
    world.Service<platform::NotificationService>().presenter(out.webNotifications.get());
#endif
  }
  platform::InputFeed::SetScreenSize(out.window->screenWidth(), out.window->screenHeight());
  // The sound device opens once the first frame is shown (OpenPendingAudio):
  // finding one (a sound server, else ALSA) can take a tenth of a second.
  out.audioToOpen = true;
  return std::nullopt;
}

/// Whether the run should end before another frame: --frames or --seconds
/// reached, or a stop signal arrived.
bool RunIsOver(const Options& options, int64_t frames) {
  if (StopSignals::Received()) return true;  // like the close button, in the window or not
  if (options.frames && frames >= *options.frames) return true;
  if (options.seconds && platform::Time::preciseTime() >= *options.seconds - 1e-9) return true;
  return false;
}

/// One frame of the loop: the window's events, the covers, the game's frame
/// and the drawing. The desktop calls it in a loop, the browser once per
/// animation frame. `frameTime` is the frame's time in seconds; `frames`
/// counts the game's frames. False when the run ends here (the window
/// closed, the script quit, the bot finished).
bool StepFrame(platform::Session& session, Output& out, const platform::ScriptRunner* script, const PlayerBot* bot,
               double frameTime, int64_t& frames, bool& toShow) {
  // A bot gets past the covers as a player would; its own input feeds the game's frames only.
  if (bot && out.presenters)
    out.coverPlayer.Feed(*out.presenters, frameTime, out.window->screenWidth(), out.window->screenHeight());
  // While an ad or the review card covers the game it takes the pointer and
  // keys, and no frame runs.
  std::optional<double> gameFrame =
      out.presenters ? out.presenters->Pass(frameTime, out.window->screenWidth(), out.window->screenHeight())
                     : std::optional<double>(frameTime);
  if (gameFrame) {
    session.Frame(*gameFrame);
    ++frames;
  }
  if (out.window) {
    // Last frame is shown only now, after this frame's game logic: a GL
    // driver that works on a thread of its own has drawn it meanwhile, so
    // the two run side by side instead of in turn. What is shown lags the
    // game by this frame's logic, not by a frame.
    if (toShow) out.Present();
    out.OpenPendingAudio(session.world());
    out.Render(session.world(), out.window->screenWidth(), out.window->screenHeight());
    toShow = true;
  }
  if (script && script->quitRequested()) return false;
  if (bot && bot->finished()) return false;
  return true;
}

/// Writes --screenshot; false (and a line on stderr) when it cannot.
bool WriteScreenshot(const Options& options, platform::World& world, Output& out) {
  try {
    if (!out.window)
      out.Render(world, options.windowWidth, options.windowHeight);
    else if (!out.drawn)  // no frame ran (--frames 0)
      out.Render(world, out.window->screenWidth(), out.window->screenHeight());
    platform::WritePng(options.screenshotFile, out.LastFrame());
    return true;
  } catch (const platform::Error& e) {
    SayError(std::string("screenshot: ") + e.what());
    return false;
  }
}

/// The visible UI of the last frame, with the level character's place.
std::string UiDumpOf(const std::string& scene) {
  const platform::Vec2 window{static_cast<float>(platform::Input::screenWidth()),
                              static_cast<float>(platform::Input::screenHeight())};
  return platform::UiDumpJson(platform::VisibleUiElements(), window, scene, content::CharacterScreenRect());
}

int Fail(const Stop& stop) {
  SayError(stop.message);
  return stop.exitCode;
}

}  // namespace

int Game::Fail(const Stop& stop) {
  state_.reset();
  return app::Fail(stop);
}

std::string ResolveDataDir(const Options& options) {
  if (!options.dataDir.empty()) return options.dataDir;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/blingroad";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/blingroad";
  return "blingroad-data";
}

/// What a running game holds between its frames: everything Run() set up,
/// so that the browser, which calls one frame at a time, keeps it too.
struct Game::State {
  Options options;
  // The run's log sinks outlive the Session, so that what the stores say as
  // they open and close is written too.
  platform::LogSinks sinks;
  std::optional<platform::Session> session;
  RunRecorder* recorder = nullptr;
  platform::ScriptRunner* script = nullptr;
  PlayerBot* bot = nullptr;
  std::optional<Output> output;  // ended before the World, as the end of the run would
  int64_t frames = 0;
  bool toShow = false;  // a frame is drawn in the window and not shown yet
  bool over = false;
  // The longest wall-clock interval between two passes of the frame loop (seconds), and the last pass's start.
  double maxGap = 0;
  int64_t maxGapPass = 0;  // the pass of the loop that came after it (2 = the third)
  int64_t passes = 0;
  std::optional<std::chrono::steady_clock::time_point> lastStart;
};

Game::Game() = default;
Game::~Game() = default;
Game::Game(Game&&) noexcept = default;
Game& Game::operator=(Game&&) noexcept = default;

std::optional<int> Game::Start(const Options& options) {
  if (options.help) {
    std::fputs(HelpText().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("%s %s\n", BLINGROAD_DISPLAY_NAME, BLINGROAD_VERSION_STRING);
    return 0;
  }
  state_ = std::make_unique<State>();
  State& st = *state_;
  st.options = options;
  if (auto stop = OpenLogs(options, st.sinks)) return Fail(*stop);
  const std::string dataDir = ResolveDataDir(options);
  const std::string configDir = ResolveConfigDir(options);
  if (auto stop = PrepareDataDir(dataDir)) return Fail(*stop);
  if (options.listNotifications) {
    ListNotifications(options, dataDir + "/notifications.sqlite");
    return 0;
  }

  // Every path the command line names is checked before anything is opened;
  // what needs the World (scene names, the start clock) right after, before
  // anything is played.
  if (auto stop = CheckOutputPath(options.screenshotFile, "screenshot")) return Fail(*stop);
  if (auto stop = CheckOutputPath(options.uiDumpFile, "UI dump")) return Fail(*stop);
  if (auto stop = CheckReportPath(options.reportFile)) return Fail(*stop);
  platform::ScriptFile scriptFile;
  if (!options.scriptFile.empty()) {
    scriptFile = platform::ReadScriptFile(options.scriptFile);
    if (!scriptFile.error.empty()) return Fail({kExitBadInput, scriptFile.error});
  }

  // A run without --seed draws its own, so that every start of the game lays new tracks (the
  // generator's fixed start made each launch play the same level the same way); the log names it
  // once the run is sure to start, so that any run can be played again.
  const uint64_t seed = options.seed ? *options.seed : std::random_device{}();
  platform::Session& session =
      st.session.emplace(platform::SessionOptions{.dataDir = dataDir, .seed = seed, .clock = options.clock});
  platform::World& world = session.world();
  // Addresses are read by scene content as it builds: set them before the first scene.
  // A broken settings file is said once and left as it is; the run goes on without it.
  content::Urls::GameFilesFolder(FindGameFiles());
  if (std::string error = content::Urls::LoadSettingsFile(configDir + "/addresses.conf"); !error.empty())
    platform::Log::Warning(error);
  for (const auto& [name, url] : options.urls) content::Urls::Set(name, url);
  content::RegisterScenes(world);
  st.recorder = options.reportFile.empty() ? nullptr : &world.Service<RunRecorder>();
  const std::string first = options.scene.empty() ? content::kFirstScene : options.scene;
  if (auto stop = CheckFirstScene(world, first)) return Fail(*stop);
  std::vector<platform::ScriptLine> scriptLines;
  platform::ScriptCommands scriptCommands;
  if (!options.scriptFile.empty())
    if (auto stop = CheckScript(options.scriptFile, scriptFile.text, scriptLines, scriptCommands)) return Fail(*stop);

  OpenServices(options, world);
  auto& input = world.Service<platform::InputSystem>();
  if (!options.scriptFile.empty())
    st.script =
        &input.AddSource(std::make_unique<platform::ScriptRunner>(std::move(scriptLines), std::move(scriptCommands)));
  if (!options.bot.empty())
    if (auto profile = BotByName(options.bot)) st.bot = &input.AddSource(std::make_unique<PlayerBot>(*profile, seed));

  Output& out = st.output.emplace();
  if (auto stop = OpenOutput(options, configDir, world, out)) return Fail(*stop);
  if (!options.seed)
    platform::Log::Info("random seed: " + std::to_string(seed) + " (--seed " + std::to_string(seed) +
                        " plays this run again)");

  // What a run that died left owed (an uncollected result, a spin cut off
  // mid-turn) is paid before anything is played, once, with one line each.
  CoinsInFlight::PayWhatAnEndedRunOwed();
  world.LoadSceneNow(first);
  return std::nullopt;
}

bool Game::Step() {
  State& st = *state_;
  if (st.over) return false;
  Output& out = *st.output;
  if (RunIsOver(st.options, st.frames) || (out.window && !out.window->PumpEvents())) {
    st.over = true;
    return false;
  }
#if defined(__EMSCRIPTEN__)
  if (out.webNotifications) out.webNotifications->Watch(Settings::isNotifications());
#endif
  const double frameTime = out.window ? out.window->NextFrameTime() : kHeadlessFrame;
  // Each pass is a frame on screen (in a window also while a cover holds
  // the game's frames back): the gap between two is what a player sees.
  const auto start = std::chrono::steady_clock::now();
  // The first interval is the start's, not play's: the first frame drawn
  // in a window also readies the renderer (GL compiles its shaders then).
  if (st.lastStart && st.passes >= 2) {
    const double gap = std::chrono::duration<double>(start - *st.lastStart).count();
    if (gap > st.maxGap) {
      st.maxGap = gap;
      st.maxGapPass = st.passes;
    }
  }
  st.lastStart = start;
  ++st.passes;
  st.over = !StepFrame(*st.session, out, st.script, st.bot, frameTime, st.frames, st.toShow);
  return !st.over;
}

int Game::Finish() {
  State& st = *state_;
  const Options& options = st.options;
  platform::World& world = st.session->world();
  Output& out = *st.output;
  if (st.toShow) out.Present();
  // A window's stalls are what a player sees; a headless run's log stays the
  // same from run to run (its figure is in the report).
  if (out.window) {
    char gap[48];
    std::snprintf(gap, sizeof gap, "%.4f", st.maxGap);
    platform::Log::Info(std::string("frames: the longest interval between two frames was ") + gap +
                        " s (before frame " + std::to_string(st.maxGapPass + 1) + ")");
  }
  KeepPlacement(options, out);

  int exitCode = 0;
  if (!options.screenshotFile.empty() && !WriteScreenshot(options, world, out)) exitCode = kExitFailure;
  const std::string lastScene = platform::SceneManager::ActiveSceneName();
  const double lastTime = platform::Time::preciseTime();
  // What the last frame showed, taken before the World settles and goes.
  if (!options.uiDumpFile.empty() && !WriteRunFile(options.uiDumpFile, UiDumpOf(lastScene), "UI dump"))
    exitCode = kExitFailure;
  const std::optional<LevelRecord> lastLevel = st.recorder ? st.recorder->level() : std::nullopt;
  // The run ends as a closing game does: the window first, then the World,
  // whose objects settle what they owe on the way out (a result panel still
  // on show pays its reward). The report then gives the coins as saved.
  st.output.reset();
  st.session->EndWorld();
  if (st.recorder) {
    RunSummary summary{lastScene, options.seed,        static_cast<long long>(st.frames),
                       lastTime,  PlayerData::Coins(), st.maxGap};
    if (!WriteRunFile(options.reportFile, RunReportJson(summary, lastLevel), "report")) exitCode = kExitFailure;
  }
  if (StopSignals::Received()) exitCode = StopSignals::ExitStatus();
  std::printf("scene=%s frames=%lld time=%.3f\n", lastScene.c_str(), static_cast<long long>(st.frames), lastTime);
  std::fflush(stdout);
  state_.reset();
  return exitCode;
}

int Run(const Options& options) {
  Game game;
  if (std::optional<int> exitCode = game.Start(options)) return *exitCode;
  while (game.Step()) {
  }
  return game.Finish();
}

}  // namespace app
