#include "content/DailyRewardScreen.h"

#include "content/AdObject.h"
#include "content/ContentKit.h"
#include "content/NotificationObject.h"
#include "platform/core/Format.h"
#include "platform/core/World.h"
#include "platform/media/Camera.h"
#include "platform/media/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "playerdata/PlayerData.h"
#include "rewards/DailyRewardScene.h"

namespace content {

using namespace platform;

void BuildDailyRewardScene(Scene&) {
  AddAdObject();
  AddNotificationObject();
  GameObject& camObj = CreateObject("Main Camera");
  camObj.Add<Camera>().backgroundColor = Color::Hex(0x2b1a5e);
  // The burst of coins on a claim, in front of the camera.
  GameObject& burst = CreateObject("Coins", &camObj.transform());
  burst.transform().localPosition({0, 0.3f, 4});
  auto& ps = burst.Add<ParticleSystem>();
  ps.duration = 0.6f;
  ps.firstBurstCount(90);
  ps.startColor = Color::Hex(0xffd23f);
  ps.startSpeed = 4;
  ps.startLifetime = 1.4f;
  ps.startSize = 0.12f;
  ps.gravityModifier = 0.6f;

  GameObject& canvas = CreateCanvas("Canvas");
  Transform& c = canvas.transform();
  UiText("Title", c, {0.5f, 1}, {760, 150}, {70, -180}, "Daily Reward", 88, Color::Hex(0xffd23f), true);
  Button& back = UiButton("BackButton", c, {0, 1}, {170, 120}, {130, -180}, "<", Color::Hex(0xe03131), 80);
  UiImage("CoinIcon", c, {0.5f, 1}, {90, 90}, {-120, -360}, Color::white(), CoinSprite()).raycastTarget = false;
  Text& coins = UiText("CoinText", c, {0.5f, 1}, {300, 90}, {90, -360}, Format::Grouped(PlayerData::Coins()), 64,
                       Color::white(), true);
  coins.alignment = TextAnchor::MiddleLeft;

  UiText("Caption", c, {0.5f, 0.5f}, {900, 100}, {0, 420}, "A present every four hours", 54, Color(1, 1, 1, 0.85f));
  Image& gift = UiImage("RewardImage", c, {0.5f, 0.5f}, {460, 460}, {0, 110}, Color::white(), GiftSprite());
  gift.raycastTarget = false;
  Text& amount = UiText("RewardText", c, {0.5f, 0.5f}, {700, 200}, {0, 110}, "50", 170, Color::Hex(0xffd23f), true);
  amount.gameObject().SetActive(false);  // shown on a claim

  Button& claim = UiButton("ClaimButton", c, {0.5f, 0.5f}, {560, 170}, {0, -300}, "CLAIM", Color::Hex(0x2fbf4a), 72);

  // The dialog while nothing waits: a dimmed screen with a box; tapping OK closes it.
  Image& dialog = UiImage("InsuficientPanel", c, {0.5f, 0.5f}, {1080, 1920}, {}, Color(0, 0, 0, 0.6f));
  Image& box = UiImage("Box", dialog.transform(), {0.5f, 0.5f}, {860, 460}, {}, Color::Hex(0x3d2b7a),
                       RoundedRectSprite({860, 460}));
  UiText("Text", box.transform(), {0.5f, 0.5f}, {780, 220}, {0, 80}, "Next Reward Available In", 54,
                         Color::white(), true);
  Button& ok = UiButton("OkButton", box.transform(), {0.5f, 0.5f}, {300, 120}, {0, -130}, "OK", Color::Hex(0x7048e8), 60);
  GameObject* dialogObject = &dialog.gameObject();
  ok.onClick.AddPersistentListener([dialogObject] { dialogObject->SetActive(false); });
  dialog.gameObject().SetActive(false);

  auto& screen = canvas.Add<DailyRewardScene>();
  screen.ps = ps;
  screen.rewardImage = gift.gameObject();
  screen.rvtxt = amount;
  screen.InsuficientPanel = dialog.gameObject();
  screen.claimButton = claim;
  screen.coinTxt = coins;
  DailyRewardScene* self = &screen;
  claim.onClick.AddPersistentListener([self] { self->onClamButtonClick(); });
  back.onClick.AddPersistentListener([self] { self->OnBackButtonClick(); });
}

}  // namespace content
