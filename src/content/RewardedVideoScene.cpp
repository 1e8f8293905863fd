// RewardedVideoScene: builder of the "RewardedVideo" scene (free coins for
// videos), wired to rewards' RewadedScene and effects' motion. Main thread,
// inside a scene build.
#include "content/RewardedVideoScene.h"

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

namespace {

// The screen's look, in one place.
struct FreeCoinsStyle {
  TextStyle caption{.fontSize = 56, .color = Color(1, 1, 1, 0.85f)};
  TextStyle step{.fontSize = 44, .bold = true};
  // One line at any window shape: the phrase never breaks.
  TextStyle noVideo{.fontSize = 52, .color = Color(1, 1, 1, 0.75f), .bold = true, .shrinkToFit = true};
};
constexpr FreeCoinsStyle kStyle;

}  // namespace

// RewadedScene goes onto the canvas first, so each widget built below can be handed to one of its
// fields as soon as it exists. The back and watch buttons call it through the raw pointer self, so
// the component must live as long as those buttons.
void BuildRewardedVideoScene(Scene&) {
  MenuScene scene = BeginMenuScene();
  // Made before the screen component exists, so it waits in a local until the last line hands it
  // to screen.ps.
  ParticleSystem& ps = CoinBurst(scene.camera.transform(), {0, 0.6f, 4}, 70);
  GameObject& canvas = scene.canvas;
  Transform& c = canvas.transform();
  auto& screen = canvas.Add<RewadedScene>();
  RewadedScene* self = &screen;
  TitleWithBack(c, "Free Coins").onClick.AddPersistentListener([self] { self->OnBackButtonClick(); });
  screen.coinsText = CoinCounter(c, -340);

  UiImage("Picture", c,
          {.place = {.size = {380, 380}, .offset = {0, 330}},
           .landscape = UiPlace{.size = {380, 380}, .offset = {-540, -40}},
           .sprite = CoinSprite()});
  UiText("Caption", c,
         {.place = {.size = {960, 90}, .offset = {0, 80}},
          .landscape = UiPlace{.size = {960, 90}, .offset = {330, 230}},
          .text = "Every video pays more",
          .style = kStyle.caption});

  // The five steps: a bar with the payout of each step beneath it.
  Image& track = UiImage("Progress", c,
                         {.place = {.size = {860, 50}, .offset = {0, -40}},
                          .landscape = UiPlace{.size = {860, 50}, .offset = {330, 110}},
                          .color = kMenuLook.plate,
                          .sprite = RoundedRectSprite({860, 50})});
  // A child of the track with the same size and rounding, so it covers the track exactly and
  // follows it in both layouts without a landscape place of its own.
  Image& fill =
      UiImage("Fill", track.transform(),
              {.place = {.size = {860, 50}}, .color = kMenuLook.gold, .sprite = RoundedRectSprite({860, 50})});
  fill.type = Image::Type::Filled;
  screen.Fill = fill;
  // One fifth of the bar, to match the five labels below: 5 * 0.2 = 1, a full bar.
  screen.amt = 0.2f;
  // Each label is 172 wide, a fifth of the 860 bar, so its centre lies under its own fifth: step 0
  // at -344 (-430 + 86), step 2 at 0, step 4 at 344. Landscape adds 330, the track's own x there.
  // The texts run 50, 100, up to 250 and come from this loop, not from screen.
  for (int step = 0; step < 5; ++step)
    UiText("Step" + std::to_string(step + 1), c,
           {.place = {.size = {172, 60}, .offset = {-344.0f + 172.0f * static_cast<float>(step), -105}},
            .landscape = UiPlace{.size = {172, 60}, .offset = {330 - 344.0f + 172.0f * static_cast<float>(step), 45}},
            .text = std::to_string(50 * (step + 1)),
            .style = kStyle.step});

  Button& watch = UiButton("WatchButton", c,
                           {.place = {.size = {600, 170}, .offset = {0, -330}},
                            .landscape = UiPlace{.size = {600, 170}, .offset = {330, -170}},
                            .label = "WATCH VIDEO",
                            .color = kMenuLook.go,
                            .fontSize = 66});
  watch.gameObject().Add<ScaleBtnEffect>();
  watch.onClick.AddPersistentListener([self] { self->OnWatchVideoButtonClick(); });
  screen.RewardedVideoButton = watch;
  // Shares the watch button's centre in both layouts, so the two would overlap if shown together.
  // The screen gets a reference to each, to swap one for the other.
  Text& notice = UiText("NoVideo", c,
                        {.place = {.size = {1000, 120}, .offset = {0, -330}},
                         .landscape = UiPlace{.size = {1000, 120}, .offset = {330, -170}},
                         .text = "No video yet, one is on its way",
                         .style = kStyle.noVideo});
  screen.adNotLoaded = notice.gameObject();
  screen.ps = ps;
}

}  // namespace content
