#include "content/SkinShopScreen.h"

#include <string>

#include "content/AdObject.h"
#include "content/ContentKit.h"
#include "content/NotificationObject.h"
#include "platform/core/World.h"
#include "platform/media/Camera.h"
#include "platform/ui/Button.h"
#include "rewards/SkinSelection.h"

namespace content {

using namespace platform;

namespace {

struct Ball {
  const char* name;
  unsigned colour;
  float weight, bounce;
  int price;
  bool free;
};
constexpr Ball kBalls[] = {
    {"Rubber", 0xe03131, 1, 0.8f, 0, true},       {"Tennis", 0xc0eb75, 0.5f, 0.7f, 500, false},
    {"Bowling", 0x364fc7, 6, 0.1f, 1000, false},  {"Beach", 0xffa8a8, 0.3f, 0.9f, 1500, false},
    {"Golden", 0xffd23f, 2.5f, 0.5f, 2500, false}, {"Diamond", 0x99e9f2, 1.5f, 0.95f, 5000, false},
};
constexpr Vec2 kCard{470, 400};

SkinItem& BallCard(Transform& parent, int index, Vec2 at) {
  const Ball& ball = kBalls[index];
  Image& card = UiImage("Ball" + std::to_string(index), parent, {0.5f, 0.5f}, kCard, at, Color::Hex(0x3d2b7a),
                        RoundedRectSprite(kCard));
  card.raycastTarget = false;
  Transform& t = card.transform();
  UiImage("Picture", t, {0.5f, 0.5f}, {150, 150}, {-120, 90}, Color::Hex(ball.colour), DiscSprite()).raycastTarget = false;
  auto& item = card.gameObject().Add<SkinItem>();
  item.Key = "Ball" + std::to_string(index);
  item.ballName = ball.name;
  item.isFree = ball.free;
  item.weight = ball.weight;
  item.Bounce = ball.bounce;
  item.Price = ball.price;
  item.index = index;
  item.nameTxt = UiText("Name", t, {0.5f, 0.5f}, {280, 70}, {90, 130}, "", 46, Color::white(), true);
  item.weightTxt = UiText("Weight", t, {0.5f, 0.5f}, {260, 50}, {100, 70}, "", 34, Color(1, 1, 1, 0.8f));
  item.bounceTxt = UiText("Bounce", t, {0.5f, 0.5f}, {260, 50}, {100, 30}, "", 34, Color(1, 1, 1, 0.8f));
  Image& owned = UiImage("Owned", t, {0.5f, 0.5f}, {64, 64}, {-60, 150}, Color::Hex(0x2fbf4a), DiscSprite());
  owned.raycastTarget = false;
  UiText("Mark", owned.transform(), {0.5f, 0.5f}, {64, 64}, {}, "\u2713", 44, Color::white(), true);
  item.OwnedImage = owned.gameObject();
  Button& buy = UiButton("BuyButton", t, {0.5f, 0.5f}, {400, 110}, {0, -120}, "", Color::Hex(0x2fbf4a), 46);
  item.buyButton = buy.gameObject();
  item.buyButtonTxt = buy.transform().GetChild(0).gameObject().Get<Text>();
  SkinItem* self = &item;
  buy.onClick.AddPersistentListener([self] { self->OnBuyButton(); });
  return item;
}

}  // namespace

void BuildSkinShopScene(Scene&) {
  AddAdObject();
  AddNotificationObject();
  CreateObject("Main Camera").Add<Camera>().backgroundColor = Color::Hex(0x2b1a5e);
  GameObject& canvas = CreateCanvas("Canvas");
  Transform& c = canvas.transform();
  auto& shop = canvas.Add<SkinSelection>();
  SkinSelection* self = &shop;
  UiText("Title", c, {0.5f, 1}, {700, 150}, {70, -180}, "Ball Shop", 92, Color::Hex(0xffd23f), true);
  Button& back = UiButton("BackButton", c, {0, 1}, {170, 120}, {130, -180}, "<", Color::Hex(0xe03131), 80);
  back.onClick.AddPersistentListener([self] { self->BackButtonClick(); });
  UiImage("CoinIcon", c, {0.5f, 1}, {90, 90}, {-120, -340}, Color::white(), CoinSprite()).raycastTarget = false;
  Text& coins = UiText("CoinText", c, {0.5f, 1}, {300, 90}, {90, -340}, "00", 64, Color::white(), true);
  coins.alignment = TextAnchor::MiddleLeft;
  shop.coinTxt = coins;

  for (int i = 0; i < 6; ++i) {
    const float x = i % 2 == 0 ? -250.0f : 250.0f, y = 330.0f - static_cast<float>(i / 2) * 430;
    BallCard(c, i, {x, y});
  }
  Button& next = UiButton("NextButton", c, {0.5f, 0}, {520, 140}, {0, 120}, "PLAY", Color::Hex(0x7048e8), 66);
  next.onClick.AddPersistentListener([self] { self->NextButtonClick(); });

  // The confirmation dialog; its confirm button's actions are set by the shop.
  Image& dialog = UiImage("ConfirmationPanel", c, {0.5f, 0.5f}, {1080, 1920}, {}, Color(0, 0, 0, 0.6f));
  Image& box = UiImage("Box", dialog.transform(), {0.5f, 0.5f}, {880, 560}, {}, Color::Hex(0x3d2b7a), RoundedRectSprite({880, 560}));
  auto& panel = dialog.gameObject().Add<ConfirmationPanel>();
  panel.textMesh = UiText("Text", box.transform(), {0.5f, 0.5f}, {800, 260}, {0, 100}, "", 54, Color::white(), true);
  Button& confirm = UiButton("ConfirmButton", box.transform(), {0.5f, 0.5f}, {340, 120}, {180, -170}, "YES", Color::Hex(0x2fbf4a), 54);
  panel.confirmButton = confirm.gameObject();
  panel.confirmButtonTxt = confirm.transform().GetChild(0).gameObject().Get<Text>();
  Button& close = UiButton("CloseButton", box.transform(), {0.5f, 0.5f}, {300, 120}, {-190, -170}, "Close", Color::Hex(0x7048e8), 54);
  GameObject* dialogObject = &dialog.gameObject();
  close.onClick.AddPersistentListener([dialogObject] { dialogObject->SetActive(false); });
  // The confirm button closes the dialog too, after its action.
  confirm.onClick.AddPersistentListener([dialogObject] { dialogObject->SetActive(false); });
  dialog.gameObject().SetActive(false);
  shop.confirmationPanel = dialog.gameObject();
}

}  // namespace content
