// DailyRewardScreen: builder of the "DailyReward" scene, wired to rewards'
// DailyRewardScene. Main thread, inside a scene build.
#include "content/DailyRewardScreen.h"

#include "content/ContentKit.h"
#include "content/MenuKit.h"
#include "platform/core/World.h"
#include "platform/media/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "rewards/DailyRewardScene.h"

namespace content {

using namespace platform;

void BuildDailyRewardScene(Scene&) {
  MenuScene scene = BeginMenuScene();
  // The burst of coins on a claim, in front of the camera.
  ParticleSystem& ps = CoinBurst(scene.camera.transform(), {0, 0.3f, 4}, 90);
  Transform& c = scene.canvas.transform();
  Button& back = TitleWithBack(c, "Daily Reward", 88);
  Text& coins = CoinCounter(c, -360);

  UiText("Caption", c, {0.5f, 0.5f}, {900, 100}, {0, 420}, "A present every four hours", 54, Color(1, 1, 1, 0.85f));
  Image& gift = UiImage("RewardImage", c, {0.5f, 0.5f}, {460, 460}, {0, 110}, Color::white(), GiftSprite());
  gift.raycastTarget = false;
  Text& amount = UiText("RewardText", c, {0.5f, 0.5f}, {700, 200}, {0, 110}, "50", 170, Color::Hex(0xffd23f), true);
  amount.gameObject().SetActive(false);  // shown on a claim

  Button& claim = UiButton("ClaimButton", c, {0.5f, 0.5f}, {560, 170}, {0, -300}, "CLAIM", Color::Hex(0x2fbf4a), 72);

  // The dialog while nothing waits; OK closes it.
  Dialog dialog = DimmedDialog(c, "InsuficientPanel", {860, 460});
  dialog.text.text = "Next Reward Available In";
  Button& ok = UiButton("OkButton", dialog.box, {0.5f, 0.5f}, {300, 120}, {0, -130}, "OK", Color::Hex(0x7048e8), 60);
  ClosesDialog(ok, dialog.panel);

  auto& screen = scene.canvas.Add<DailyRewardScene>();
  screen.ps = ps;
  screen.rewardImage = gift.gameObject();
  screen.rvtxt = amount;
  screen.InsuficientPanel = dialog.panel;
  screen.claimButton = claim;
  screen.coinTxt = coins;
  DailyRewardScene* self = &screen;
  claim.onClick.AddPersistentListener([self] { self->onClamButtonClick(); });
  back.onClick.AddPersistentListener([self] { self->OnBackButtonClick(); });
}

}  // namespace content
