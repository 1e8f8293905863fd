// SkinShopScreen: builder of the "SkinSelection" scene, its cards wired to
// rewards' SkinSelection. Main thread, inside a scene build.
#include "content/SkinShopScreen.h"

#include <string>

#include "content/BallCatalogue.h"
#include "content/ContentKit.h"
#include "content/MenuKit.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "rewards/SkinSelection.h"

namespace content {

using namespace platform;

namespace {

// Builds a ball shop: one card for each entry of Balls(), a coin counter, a PLAY button and a
// confirmation dialog. Each card carries a SkinItem filled from the catalogue, and its buy button
// calls that item. SkinSelection sits on the canvas and takes the back and PLAY clicks, the coin
// text and the dialog panel. The dialog is built last, hidden or shown by other code through the
// panel reference the shop receives.
constexpr Vec2 kCard{470, 400};

// The index must lie within Balls(), as it is used unchecked; it also picks the picture and names
// the card.
SkinItem& BallCard(Transform& parent, int index, Vec2 at) {
  const BallKind& ball = Balls()[static_cast<size_t>(index)];
  Image& card = UiImage("Ball" + std::to_string(index), parent, {0.5f, 0.5f}, kCard, at, Color::Hex(0x3d2b7a),
                        RoundedRectSprite(kCard));
  card.raycastTarget = false;
  Transform& t = card.transform();
  UiImage("Picture", t, {0.5f, 0.5f}, {150, 150}, {-120, 90}, Color::white(), BallPicture(index)).raycastTarget = false;
  auto& item = card.gameObject().Add<SkinItem>();
  // Built from the position in the catalogue, so reordering Balls() would give a ball another
  // one's key.
  item.Key = "Ball" + std::to_string(index);
  item.ballName = ball.name;
  item.isFree = ball.free;
  item.weight = ball.weight;
  item.Bounce = ball.bounce;
  item.Price = ball.price;
  item.index = index;
  // The three texts start empty; the item holds references to them so that it can write them.
  item.nameTxt = UiText("Name", t, {0.5f, 0.5f}, {280, 70}, {90, 130}, "", 46, Color::white(), true);
  item.weightTxt = UiText("Weight", t, {0.5f, 0.5f}, {260, 50}, {100, 70}, "", 34, Color(1, 1, 1, 0.8f));
  item.bounceTxt = UiText("Bounce", t, {0.5f, 0.5f}, {260, 50}, {100, 30}, "", 34, Color(1, 1, 1, 0.8f));
  Image& owned = UiImage("Owned", t, {0.5f, 0.5f}, {64, 64}, {-60, 150}, Color::Hex(0x2fbf4a), DiscSprite());
  owned.raycastTarget = false;
  UiText("Mark", owned.transform(), {0.5f, 0.5f}, {64, 64}, {}, "\u2713", 44, Color::white(), true);
  item.OwnedImage = owned.gameObject();
  Button& buy = UiButton("BuyButton", t, {0.5f, 0.5f}, {400, 110}, {0, -120}, "", Color::Hex(0x2fbf4a), 46);
  item.buyButton = buy.gameObject();
  // The button is made with an empty label, and its text child is looked up so the item can set
  // the wording.
  item.buyButtonTxt = FirstChildText(&buy.gameObject());
  SkinItem* self = &item;
  buy.onClick.AddPersistentListener([self] { self->OnBuyButton(); });
  return item;
}

}  // namespace

void BuildSkinShopScene(Scene&) {
  GameObject& canvas = BeginMenuScene().canvas;
  Transform& c = canvas.transform();
  auto& shop = canvas.Add<SkinSelection>();
  SkinSelection* self = &shop;
  TitleWithBack(c, "Ball Shop").onClick.AddPersistentListener([self] { self->BackButtonClick(); });
  shop.coinTxt = CoinCounter(c, -340);

  for (int i = 0; i < static_cast<int>(Balls().size()); ++i) {
    // The integer division i / 2 gives the row, so ball 3 lands at (250, -100) and ball 5 at (250,
    // -530). Columns are 500 apart and rows 430, which leaves 30 between cards of 470 by 400.
    const float x = i % 2 == 0 ? -250.0f : 250.0f, y = 330.0f - static_cast<float>(i / 2) * 430;
    BallCard(c, i, {x, y});
  }
  Button& next = UiButton("NextButton", c, {0.5f, 0}, {520, 140}, {0, 120}, "PLAY", Color::Hex(0x7048e8), 66);
  next.onClick.AddPersistentListener([self] { self->NextButtonClick(); });

  // The confirmation dialog; its confirm button's actions are set by the shop.
  Dialog dialog = DimmedDialog(c, "ConfirmationPanel", {880, 560});
  auto& panel = dialog.panel.Add<ConfirmationPanel>();
  panel.textMesh = dialog.text;
  Button& confirm =
      UiButton("ConfirmButton", dialog.box, {0.5f, 0.5f}, {340, 120}, {180, -170}, "YES", Color::Hex(0x2fbf4a), 54);
  panel.confirmButton = confirm.gameObject();
  panel.confirmButtonTxt = FirstChildText(&confirm.gameObject());
  Button& close =
      UiButton("CloseButton", dialog.box, {0.5f, 0.5f}, {300, 120}, {-190, -170}, "Close", Color::Hex(0x7048e8), 54);
  ClosesDialog(close, dialog.panel);
  ClosesDialog(confirm, dialog.panel);  // the confirm button closes it too
  shop.confirmationPanel = dialog.panel;
}

}  // namespace content
