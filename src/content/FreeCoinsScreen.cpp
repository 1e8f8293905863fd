// FreeCoinsScreen: builder of the "RewardedVideo" scene, wired to rewards'
// RewadedScene and effects' motion. Main thread, inside a scene build.
#include "content/FreeCoinsScreen.h"

#include <string>

#include "content/ContentKit.h"
#include "content/MenuKit.h"
#include "effects/ScaleBtnEffect.h"
#include "platform/core/World.h"
#include "platform/media/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "rewards/RewadedScene.h"

namespace content {

using namespace platform;

// Adds the controller before the widgets, the reverse of the daily reward builder, so that the
// back listener can capture it at once and its fields are filled as each widget is made.
void BuildFreeCoinsScene(Scene&) {
  MenuScene scene = BeginMenuScene();
  ParticleSystem& ps = CoinBurst(scene.camera.transform(), {0, 0.6f, 4}, 70);
  GameObject& canvas = scene.canvas;
  Transform& c = canvas.transform();
  auto& screen = canvas.Add<RewadedScene>();
  RewadedScene* self = &screen;
  TitleWithBack(c, "Free Coins").onClick.AddPersistentListener([self] { self->OnBackButtonClick(); });
  screen.coinsText = CoinCounter(c, -340);

  UiImage("Picture", c, {0.5f, 0.5f}, {380, 380}, {0, 330}, Color::white(), CoinSprite()).raycastTarget = false;
  UiText("Caption", c, {0.5f, 0.5f}, {960, 90}, {0, 80}, "Every video pays more", 56, Color(1, 1, 1, 0.85f));

  // The five steps: a bar with the payout of each step beneath it.
  Image& track =
      UiImage("Progress", c, {0.5f, 0.5f}, {860, 50}, {0, -40}, Color::Hex(0x3d2b7a), RoundedRectSprite({860, 50}));
  track.raycastTarget = false;
  // A child of the track with the same size and no offset, so a full bar covers the track exactly.
  Image& fill = UiImage("Fill", track.transform(), {0.5f, 0.5f}, {860, 50}, {}, Color::Hex(0xffd23f),
                        RoundedRectSprite({860, 50}));
  fill.raycastTarget = false;
  // A filled image draws just a share of itself, which lets the bar grow without being resized or
  // its round corners stretched.
  fill.type = Image::Type::Filled;
  screen.Fill = fill;
  // One fifth of the bar, matching the five labels below; change the number of steps and this
  // together.
  screen.amt = 0.2f;
  // Five labels of 172 span the 860 bar, so the first centre is -430 + 86 = -344 and the last -344
  // + 4 * 172 = 344. The texts run from 50 to 250 and are display only: no payout is passed to the
  // controller here.
  for (int step = 0; step < 5; ++step)
    UiText("Step" + std::to_string(step + 1), c, {0.5f, 0.5f}, {172, 60},
           {-344.0f + 172.0f * static_cast<float>(step), -105}, std::to_string(50 * (step + 1)), 44, Color::white(),
           true);

  Button& watch =
      UiButton("WatchButton", c, {0.5f, 0.5f}, {600, 170}, {0, -330}, "WATCH VIDEO", Color::Hex(0x2fbf4a), 66);
  watch.gameObject().Add<ScaleBtnEffect>();
  watch.onClick.AddPersistentListener([self] { self->OnWatchVideoButtonClick(); });
  screen.RewardedVideoButton = watch;
  // Sits at the watch button's own offset, as the two stand in for each other; the controller is
  // given both.
  Text& notice = UiText("NoVideo", c, {0.5f, 0.5f}, {900, 120}, {0, -330}, "No video yet, one is on its way", 52,
                        Color(1, 1, 1, 0.75f), true);
  screen.adNotLoaded = notice.gameObject();
  screen.ps = ps;
}

}  // namespace content
