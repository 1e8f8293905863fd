// DailyRewardSceneBuilder: builder of the "DailyReward" scene, wired to rewards'
// DailyRewardScene. Main thread, inside a scene build.
#include "content/DailyRewardSceneBuilder.h"

#include "content/CoinFlight.h"
#include "content/ContentKit.h"
#include "content/MenuKit.h"
#include "platform/core/World.h"
#include "platform/media/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "rewards/DailyRewardScene.h"

namespace content {

using namespace platform;

namespace {

// The screen's look, in one place.
struct DailyStyle {
  TextStyle caption{.fontSize = 54, .color = Color(1, 1, 1, 0.85f)};
  TextStyle amount{.fontSize = 170, .color = kMenuLook.gold, .bold = true};
};
constexpr DailyStyle kStyle;

}  // namespace

void BuildDailyRewardScene(Scene&) {
  MenuScene scene = BeginMenuScene();
  // The burst of coins on a claim, in front of the camera.
  ParticleSystem& ps = CoinBurst(scene.camera.transform(), {0, 0.3f, 4}, 90);
  Transform& c = scene.canvas.transform();
  Button& back = TitleWithBack(c, "Daily Reward", 88);
  Text& coins = CoinCounter(c, -360);
  RectTransform* coinIcon = c.Find("CoinIcon")->gameObject().Get<RectTransform>();

  UiText("Caption", c,
         {.place = {.size = {900, 100}, .offset = {0, 420}},
          .landscape = UiPlace{.size = {800, 100}, .offset = {420, 130}},
          .text = "A present every four hours",
          .style = kStyle.caption});
  Image& gift = UiImage("RewardImage", c,
                        {.place = {.size = {460, 460}, .offset = {0, 110}},
                         .landscape = UiPlace{.size = {460, 460}, .offset = {-420, -60}},
                         .sprite = GiftSprite()});
  Text& amount = UiText("RewardText", c,
                        {.place = {.size = {700, 200}, .offset = {0, 110}},
                         .landscape = UiPlace{.size = {700, 200}, .offset = {-420, -60}},
                         .text = "50",
                         .style = kStyle.amount});
  amount.gameObject().SetActive(false);  // shown on a claim

  Button& claim = UiButton("ClaimButton", c,
                           {.place = {.size = {560, 170}, .offset = {0, -300}},
                            .landscape = UiPlace{.size = {560, 170}, .offset = {420, -80}},
                            .label = "CLAIM",
                            .color = kMenuLook.go,
                            .fontSize = 72});

  // The dialog while nothing waits; OK closes it.
  Dialog dialog = DimmedDialog(c, "InsuficientPanel", {860, 460});
  dialog.text.text = "Next Reward Available In";
  Button& ok = UiButton(
      "OkButton", dialog.box,
      {.place = {.size = {300, 120}, .offset = {0, -130}}, .label = "OK", .color = kMenuLook.step, .fontSize = 60});
  ClosesDialog(ok, dialog.panel);

  auto& screen = scene.canvas.Add<DailyRewardScene>();
  screen.ps = ps;
  screen.rewardImage = gift.gameObject();
  screen.rvtxt = amount;
  screen.InsuficientPanel = dialog.panel;
  screen.claimButton = claim;
  screen.coinTxt = coins;
  // The present's coins fly from its amount, shown in its place on a claim, to the counter; the amount is
  // the screen's own, so the flight brings no "+N" of its own.
  CoinFlight& flight = AddCoinFlight(c, false);
  flight.from = amount.rectTransform();
  flight.to = coinIcon;
  flight.counter = coins;
  DailyRewardScene* self = &screen;
  claim.onClick.AddPersistentListener([self] { self->onClamButtonClick(); });
  back.onClick.AddPersistentListener([self] { self->OnBackButtonClick(); });
}

}  // namespace content
