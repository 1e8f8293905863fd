// Desktop conventions in the window, on SDL's dummy video driver (no display
// needed) with synthetic SDL events as the app's loop pumps them: losing the
// focus pauses a level in play through its pause button, F11 and Alt+Enter
// toggle fullscreen (Enter alone stays a key of the game), and the kept
// placement file is read, checked and written back.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/Scenes.h"
#include "gameplay/GameManager.h"
#include "platform/backend/GameWindow.h"
#include "platform/backend/WindowState.h"
#include "platform/input/Input.h"
#include "support/TestWorld.h"

namespace {

using namespace platform;

// A path that finds no object counts as not shown, as does an object that is inactive itself or
// under an inactive parent.
bool Shown(const std::string& path) {
  GameObject* o = World::Get().FindByPath(path);
  return o && o->activeInHierarchy();
}

// SDL_PushEvent takes a pointer to a non-const event, hence the local copy. SDL copies the event
// into its queue, so the local may go out of scope at once.
void Push(const SDL_Event& e) {
  SDL_Event copy = e;
  SDL_PushEvent(&copy);
}

SDL_Event KeyDown(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  e.key.keysym.mod = mod;
  return e;
}

struct WindowedGame {
  WindowedGame() {
    // SDL picks its video driver when video is initialised, so the variable has to be set before
    // the window is built.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    content::RegisterScenes(tw.world());
    window = std::make_unique<GameWindow>(540, 960, "Bling Road test");
    tw.LoadScene("Game");
  }
  // Events are pumped before the frame, so an event pushed by a test is seen by the first frame
  // that follows. At 1/60 s a pass, 90 passes are 1.5 s of play.
  void Passes(int n) {
    for (int i = 0; i < n; ++i) {
      window->PumpEvents();
      tw.world().Frame(1.0 / 60.0);
    }
  }

  // Members are destroyed in reverse order, so the window goes before the world.
  testing_support::TestWorld tw;
  std::unique_ptr<GameWindow> window;
};

TEST(WindowFocus, LosingTheFocusPausesALevelInPlayWithItsMenuUp) {
  WindowedGame game;
  game.Passes(90);  // the level's start
  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.button = SDL_BUTTON_LEFT;
  press.button.x = 270;
  // SDL counts y from the top: 700 of 960 lies in the lower part of the window.
  press.button.y = 700;
  Push(press);
  game.Passes(30);
  // Without a held pointer and a hidden panel at this point, the checks after the focus loss would
  // prove nothing.
  ASSERT_TRUE(Input::pointerHeld());
  ASSERT_FALSE(Shown("Canvas/PausePanel"));

  SDL_Event lost{};
  lost.type = SDL_WINDOWEVENT;
  lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Push(lost);
  // No button-up event is pushed, so the release checked below has to come from the focus loss
  // itself.
  game.Passes(2);
  EXPECT_TRUE(Shown("Canvas/PausePanel"));
  EXPECT_FALSE(GameManager::isControllerOn);
  EXPECT_FALSE(Input::pointerHeld()) << "the button let go elsewhere is let go here too";
}

TEST(WindowFocus, OnlyALevelStillInPlayPauses) {
  struct Case {
    const char* what;
    // A plain function pointer is enough, as the lambdas in the table capture nothing.
    void (*before)();
    bool pauses;
  };
  const Case cases[] = {
      {"in play", [] {}, true},
      {"won", [] { GameManager::SettleOutcome(RunOutcome::Won); }, false},
      {"lost", [] { GameManager::isGameOver = true; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TestWorld tw;
    content::RegisterScenes(tw.world());
    tw.LoadScene("Game");
    // The focus is lost at 2 s. The first step stops at 1.5 s, where before() sets the outcome,
    // and the second runs on to 2.5 s, past the loss. No window is needed, as the script delivers
    // the event.
    tw.RunScript("1 hold 0.5\n2 focus lost\n");
    tw.StepSeconds(1.5);
    c.before();
    tw.StepSeconds(1);
    EXPECT_EQ(Shown("Canvas/PausePanel"), c.pauses);
  }
}

TEST(WindowFullscreen, F11AndAltEnterToggleItAndEnterAloneIsAKey) {
  WindowedGame game;
  ASSERT_FALSE(game.window->placement().fullscreen);
  Push(KeyDown(SDLK_F11));
  game.Passes(1);
  EXPECT_TRUE(game.window->placement().fullscreen);
  EXPECT_TRUE(game.window->placementChangedByPlayer());
  EXPECT_EQ(game.window->placement().width, 540) << "the windowed size is kept for the way back";
  Push(KeyDown(SDLK_RETURN, KMOD_LALT));
  // A single pass, so that the KeyPressed check looks at the very frame that received the key.
  game.Passes(1);
  EXPECT_FALSE(game.window->placement().fullscreen);
  EXPECT_FALSE(Input::KeyPressed(Key::Enter));
  Push(KeyDown(SDLK_RETURN));
  game.Passes(1);
  EXPECT_FALSE(game.window->placement().fullscreen);
  EXPECT_TRUE(Input::KeyPressed(Key::Enter));
}

TEST(WindowPlacementFile, KeepsSizePositionAndFullscreenAndRefusesABrokenFile) {
  testing_support::TempDir dir;
  const std::string path = dir.str() + "/config/window.conf";
  // A missing file is no error: found is false, the message is empty and the placement is the
  // default one.
  KeptWindow missing = LoadWindowPlacement(path);
  EXPECT_FALSE(missing.found);
  EXPECT_EQ(missing.error, "");
  EXPECT_EQ(missing.placement, WindowPlacement{});

  // The negative x is deliberate: a position left of the origin must survive the round trip.
  const WindowPlacement kept{.width = 720, .height = 1280, .x = -40, .y = 25, .fullscreen = true};
  // An empty string means success. Nothing in this test creates the config directory, so the save
  // has to.
  ASSERT_EQ(SaveWindowPlacement(path, kept), "");
  KeptWindow read = LoadWindowPlacement(path);
  EXPECT_TRUE(read.found);
  EXPECT_EQ(read.placement, kept);

  // A file kept elsewhere and linked in stays linked: it was renamed over.
  const std::string elsewhere = dir.str() + "/dotfiles/window.conf";
  std::filesystem::create_directories(dir.str() + "/dotfiles");
  std::filesystem::rename(path, elsewhere);
  std::filesystem::create_symlink(elsewhere, path);
  const WindowPlacement moved{.width = 800, .height = 600};
  ASSERT_EQ(SaveWindowPlacement(path, moved), "");
  // The save must write through the link: replacing the link with a plain file would fail here and
  // leave the old placement in the file it points to.
  EXPECT_TRUE(std::filesystem::is_symlink(path));
  EXPECT_EQ(LoadWindowPlacement(elsewhere).placement, moved);

  struct Case {
    std::string text, error;
  };
  const Case broken[] = {
      {"width = 720\nheight = tall\n", "'height = tall' is not a whole number of pixels from 64 to 16384"},
      {"width = 20\n", "'width = 20' is not a whole number"},
      {"fullscreen = yes\n", "'fullscreen = yes' is not 0 or 1"},
      {"depth = 3\n", "unknown name 'depth'"},
      {"width 720\n", "line 1: expected name = value"},
  };
  for (const Case& c : broken) {
    SCOPED_TRACE(c.text);
    // path is still the link made above, so this writes the broken text into the linked file.
    std::ofstream(path) << c.text;
    KeptWindow k = LoadWindowPlacement(path);
    EXPECT_FALSE(k.found);
    EXPECT_NE(k.error.find(c.error), std::string::npos) << k.error;
    EXPECT_NE(k.error.find(path), std::string::npos) << k.error;
    // A broken file is refused whole: in the first case the valid width of 720 is dropped along
    // with the bad height.
    EXPECT_EQ(k.placement, WindowPlacement{});
  }
}

}  // namespace
