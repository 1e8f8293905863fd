// SkinSelectionScene: builder of the "SkinSelection" scene (the ball shop),
// its cards, in a window that scrolls, wired to rewards' SkinSelection. Main thread, inside a scene build.
#include "content/SkinSelectionScene.h"

#include <string>

#include "content/BallCatalogue.h"
#include "content/CentredWhenAlone.h"
#include "content/ContentKit.h"
#include "content/MenuKit.h"
#include "content/Oriented.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "rewards/ConfirmationPanel.h"
#include "rewards/SkinItem.h"
#include "rewards/SkinSelection.h"

namespace content {

using namespace platform;

namespace {

constexpr Vec2 kCard{470, 400};

// The shop's look, in one place.
struct ShopStyle {
  TextStyle name{.fontSize = 46, .bold = true};
  // One line each at any window size (wrapping would run them into each other).
  TextStyle detail{.fontSize = 34, .color = Color(1, 1, 1, 0.8f), .shrinkToFit = true};
  TextStyle mark{.fontSize = 44, .bold = true};
};
constexpr ShopStyle kStyle;

// The cards scroll in a window between the header (title, coins) and the
// PLAY button: two to a row in portrait, three in landscape.
constexpr Vec2 kView{1080, 1290}, kWideView{1500, 860};
constexpr float kViewY = -100, kWideViewX = -110, kWideViewY = -50;
constexpr float kRowStep = 430, kWideRowStep = 420;

SkinItem& BallCard(Transform& parent, SkinSelection& shop, int index, Vec2 at, Vec2 wideAt) {
  const BallKind& ball = Balls()[static_cast<size_t>(index)];
  Image& card = UiImage("Ball" + std::to_string(index), parent,
                        {.place = {.anchor = {0.5f, 1}, .size = kCard, .offset = at},
                         .landscape = UiPlace{.anchor = {0.5f, 1}, .size = kCard, .offset = wideAt},
                         .color = kMenuLook.plate,
                         .sprite = RoundedRectSprite(kCard)});
  Transform& t = card.transform();
  // The picture left, the name and details right, each clear of the other and of the card's edge.
  UiImage("Picture", t, {.place = {.size = {140, 140}, .offset = {-130, 90}}, .sprite = BallPicture(index)});
  auto& item = card.gameObject().Add<SkinItem>();
  item.Key = "Ball" + std::to_string(index);
  item.ballName = ball.name;
  item.isFree = ball.free;
  item.weight = ball.weight;
  item.Bounce = ball.bounce;
  item.Price = ball.price;
  item.index = index;
  item.nameTxt = UiText("Name", t, {.place = {.size = {270, 70}, .offset = {85, 130}}, .style = kStyle.name});
  item.weightTxt = UiText("Weight", t, {.place = {.size = {270, 50}, .offset = {85, 70}}, .style = kStyle.detail});
  item.bounceTxt = UiText("Bounce", t, {.place = {.size = {270, 50}, .offset = {85, 30}}, .style = kStyle.detail});
  Image& owned = UiImage(
      "Owned", t, {.place = {.size = {64, 64}, .offset = {-60, 150}}, .color = kMenuLook.go, .sprite = DiscSprite()});
  UiText("Mark", owned.transform(), {.place = {.size = {64, 64}}, .text = "\u2713", .style = kStyle.mark});
  item.OwnedImage = owned.gameObject();
  Button& buy = UiButton("BuyButton", t,
                         {.place = {.size = {400, 110}, .offset = {0, -120}}, .color = kMenuLook.go, .fontSize = 46});
  item.buyButton = buy.gameObject();
  item.buyButtonTxt = FirstChildText(&buy.gameObject());
  SkinItem* self = &item;
  buy.onClick.AddPersistentListener([self] { self->OnBuyButton(); });
  item.buyFromShop = [held = Ref<SkinSelection>(shop)](int price, const std::string& key, SkinItem* which) {
    if (held) held->OnBuyButtonClick(price, key, which);
  };
  return item;
}

}  // namespace

void BuildSkinSelectionScene(Scene&) {
  GameObject& canvas = BeginMenuScene().canvas;
  Transform& c = canvas.transform();
  auto& shop = canvas.Add<SkinSelection>();
  SkinSelection* self = &shop;

  // The cards first, so that the header and footer drawn after them cover
  // the cards scrolled beneath. The window's clear image catches the drags.
  Image& viewImage = UiImage("Cards", c,
                             {.place = {.size = kView, .offset = {0, kViewY}},
                              .landscape = UiPlace{.size = kWideView, .offset = {kWideViewX, kWideViewY}},
                              .color = Color::clear(),
                              .raycastTarget = true});
  const int count = static_cast<int>(Balls().size());
  const int rows = (count + 1) / 2, wideRows = (count + 2) / 3;
  RectTransform& content = UiElement("Content", viewImage.transform(),
                                     {.anchor = {0.5f, 1}, .size = {kView.x, static_cast<float>(rows) * kRowStep}});
  content.pivot = {0.5f, 1};
  for (int i = 0; i < count; ++i) {
    const float x = i % 2 == 0 ? -250.0f : 250.0f, y = -kCard.y / 2 - 20 - static_cast<float>(i / 2) * kRowStep;
    const float wideX = -490.0f + 490.0f * static_cast<float>(i % 3),
                wideY = -kCard.y / 2 - 10 - static_cast<float>(i / 3) * kWideRowStep;
    BallCard(content.transform(), shop, i, {x, y}, {wideX, wideY});
  }
  auto& scroll = viewImage.gameObject().Add<ScrollRect>();
  scroll.content = content;
  scroll.horizontal = false;
  scroll.movementType = ScrollRect::MovementType::Clamped;
  RectTransform* contentRt = &content;
  viewImage.gameObject().Add<Oriented>().apply = [contentRt, rows, wideRows](bool wide) {
    contentRt->sizeDelta = wide ? Vec2{kWideView.x, static_cast<float>(wideRows) * kWideRowStep}
                                : Vec2{kView.x, static_cast<float>(rows) * kRowStep};
  };
  // Above and below the window, in the menus' own colour.
  const float viewTop = kViewY + kView.y / 2, viewBottom = kViewY - kView.y / 2;
  const float wideTop = kWideViewY + kWideView.y / 2, wideBottom = kWideViewY - kWideView.y / 2;
  UiImage("Header", c,
          {.place = {.size = {1080, 960 - viewTop}, .offset = {0, (960 + viewTop) / 2}},
           .landscape = UiPlace{.size = {1920, 540 - wideTop}, .offset = {0, (540 + wideTop) / 2}},
           .color = kMenuLook.background,
           .raycastTarget = true});
  UiImage("Footer", c,
          {.place = {.size = {1080, 960 + viewBottom}, .offset = {0, (-960 + viewBottom) / 2}},
           .landscape = UiPlace{.size = {1920, 540 + wideBottom}, .offset = {0, (-540 + wideBottom) / 2}},
           .color = kMenuLook.background,
           .raycastTarget = true});
  TitleWithBack(c, "Ball Shop").onClick.AddPersistentListener([self] { self->BackButtonClick(); });
  shop.coinTxt = CoinCounter(c, -340);
  Button& next = UiButton("NextButton", c,
                          {.place = {.anchor = {0.5f, 0}, .size = {520, 140}, .offset = {0, 120}},
                           .landscape = UiPlace{.size = {240, 140}, .offset = {800, -50}},
                           .label = "PLAY",
                           .color = kMenuLook.step,
                           .fontSize = 66});
  next.onClick.AddPersistentListener([self] { self->NextButtonClick(); });

  // The confirmation dialog; its confirm button's actions are set by the shop.
  Dialog dialog = DimmedDialog(c, "ConfirmationPanel", {880, 560});
  auto& panel = dialog.panel.Add<ConfirmationPanel>();
  panel.textMesh = dialog.text;
  Button& confirm = UiButton(
      "ConfirmButton", dialog.box,
      {.place = {.size = {340, 120}, .offset = {180, -170}}, .label = "YES", .color = kMenuLook.go, .fontSize = 54});
  panel.confirmButton = confirm.gameObject();
  panel.confirmButtonTxt = FirstChildText(&confirm.gameObject());
  Button& close = UiButton("CloseButton", dialog.box,
                           {.place = {.size = {300, 120}, .offset = {-190, -170}},
                            .label = "Close",
                            .color = kMenuLook.step,
                            .fontSize = 54});
  // Alone (nothing to confirm) it stands in the middle.
  auto& centred = close.gameObject().Add<CentredWhenAlone>();
  centred.partner = confirm.gameObject();
  centred.besideX = -190;
  ClosesDialog(close, dialog.panel);
  ClosesDialog(confirm, dialog.panel);  // the confirm button closes it too
  shop.confirmationPanel = dialog.panel;
}

}  // namespace content
