#include "content/FreeCoinsScreen.h"

#include <string>

#include "content/AdObject.h"
#include "content/ContentKit.h"
#include "content/NotificationObject.h"
#include "effects/MotionEffects.h"
#include "platform/core/World.h"
#include "platform/media/Camera.h"
#include "platform/media/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "rewards/RewadedScene.h"

namespace content {

using namespace platform;

void BuildFreeCoinsScene(Scene&) {
  AddAdObject();
  AddNotificationObject();
  GameObject& camObj = CreateObject("Main Camera");
  camObj.Add<Camera>().backgroundColor = Color::Hex(0x2b1a5e);
  GameObject& burst = CreateObject("Coins", &camObj.transform());
  burst.transform().localPosition({0, 0.6f, 4});
  auto& ps = burst.Add<ParticleSystem>();
  ps.duration = 0.6f;
  ps.firstBurstCount(70);
  ps.startColor = Color::Hex(0xffd23f);
  ps.startSpeed = 4;
  ps.startLifetime = 1.3f;
  ps.startSize = 0.12f;
  ps.gravityModifier = 0.6f;

  GameObject& canvas = CreateCanvas("Canvas");
  Transform& c = canvas.transform();
  auto& screen = canvas.Add<RewadedScene>();
  RewadedScene* self = &screen;
  UiText("Title", c, {0.5f, 1}, {700, 150}, {70, -180}, "Free Coins", 92, Color::Hex(0xffd23f), true);
  Button& back = UiButton("BackButton", c, {0, 1}, {170, 120}, {130, -180}, "<", Color::Hex(0xe03131), 80);
  back.onClick.AddPersistentListener([self] { self->OnBackButtonClick(); });
  UiImage("CoinIcon", c, {0.5f, 1}, {90, 90}, {-120, -340}, Color::white(), CoinSprite()).raycastTarget = false;
  Text& coins = UiText("CoinText", c, {0.5f, 1}, {300, 90}, {90, -340}, "00", 64, Color::white(), true);
  coins.alignment = TextAnchor::MiddleLeft;
  screen.coinsText = coins;

  UiImage("Picture", c, {0.5f, 0.5f}, {380, 380}, {0, 330}, Color::white(), CoinSprite()).raycastTarget = false;
  UiText("Caption", c, {0.5f, 0.5f}, {960, 90}, {0, 80}, "Every video pays more", 56, Color(1, 1, 1, 0.85f));

  // The five steps: a bar with the payout of each step beneath it.
  Image& track = UiImage("Progress", c, {0.5f, 0.5f}, {860, 50}, {0, -40}, Color::Hex(0x3d2b7a), RoundedRectSprite({860, 50}));
  track.raycastTarget = false;
  Image& fill = UiImage("Fill", track.transform(), {0.5f, 0.5f}, {860, 50}, {}, Color::Hex(0xffd23f), RoundedRectSprite({860, 50}));
  fill.raycastTarget = false;
  fill.type = Image::Type::Filled;
  screen.Fill = fill;
  screen.amt = 0.2f;
  for (int step = 0; step < 5; ++step)
    UiText("Step" + std::to_string(step + 1), c, {0.5f, 0.5f}, {172, 60}, {-344.0f + 172.0f * static_cast<float>(step), -105},
           std::to_string(50 * (step + 1)), 44, Color::white(), true);

  Button& watch = UiButton("WatchButton", c, {0.5f, 0.5f}, {600, 170}, {0, -330}, "WATCH VIDEO", Color::Hex(0x2fbf4a), 66);
  watch.gameObject().Add<ScaleBtnEffect>();
  watch.onClick.AddPersistentListener([self] { self->OnWatchVideoButtonClick(); });
  screen.RewardedVideoButton = watch;
  Text& notice = UiText("NoVideo", c, {0.5f, 0.5f}, {900, 120}, {0, -330}, "No video yet, one is on its way", 52,
                        Color(1, 1, 1, 0.75f), true);
  screen.adNotLoaded = notice.gameObject();
  screen.ps = ps;
}

}  // namespace content
