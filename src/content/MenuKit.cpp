// MenuKit: the menu scenes' shared start (ad and notification objects,
// camera, canvas), title, coin counter, coin burst and dialog. Depends on
// ContentKit and playerdata. Main thread, inside a scene build.
#include "content/MenuKit.h"

#include "content/AdObject.h"
#include "content/ContentKit.h"
#include "content/NotificationObject.h"
#include "platform/core/Format.h"
#include "platform/core/World.h"
#include "platform/media/Camera.h"
#include "playerdata/PlayerData.h"

namespace content {

using namespace platform;

MenuScene BeginMenuScene() {
  AddAdObject();
  AddNotificationObject();
  GameObject& camera = CreateObject("Main Camera");
  camera.Add<Camera>().backgroundColor = Color::Hex(0x2b1a5e);
  return {camera, CreateCanvas("Canvas")};
}

ParticleSystem& CoinBurst(Transform& parent, Vec3 at, int count) {
  GameObject& burst = CreateObject("Coins", &parent);
  burst.transform().localPosition(at);
  auto& ps = burst.Add<ParticleSystem>();
  ps.duration = 0.6f;
  ps.firstBurstCount(count);
  ps.startColor = Color::Hex(0xffd23f);
  ps.startSpeed = 4;
  ps.startLifetime = 1.4f;
  ps.startSize = 0.12f;
  ps.gravityModifier = 0.6f;
  return ps;
}

Button& TitleWithBack(Transform& c, const std::string& title, int fontSize) {
  UiText("Title", c, {0.5f, 1}, {760, 150}, {70, -180}, title, fontSize, Color::Hex(0xffd23f), true);
  return UiButton("BackButton", c, {0, 1}, {170, 120}, {130, -180}, "<", Color::Hex(0xe03131), 80);
}

Text& CoinCounter(Transform& c, float y) {
  UiImage("CoinIcon", c, {0.5f, 1}, {90, 90}, {-120, y}, Color::white(), CoinSprite()).raycastTarget = false;
  Text& coins = UiText("CoinText", c, {0.5f, 1}, {300, 90}, {90, y}, Format::Grouped(PlayerData::Coins()), 64,
                       Color::white(), true);
  coins.alignment = TextAnchor::MiddleLeft;
  return coins;
}

Dialog DimmedDialog(Transform& c, const std::string& name, Vec2 boxSize) {
  Image& dim = UiImage(name, c, {0.5f, 0.5f}, {1080, 1920}, {}, Color(0, 0, 0, 0.6f));
  Image& box =
      UiImage("Box", dim.transform(), {0.5f, 0.5f}, boxSize, {}, Color::Hex(0x3d2b7a), RoundedRectSprite(boxSize));
  Text& text = UiText("Text", box.transform(), {0.5f, 0.5f}, {boxSize.x - 80, 240}, {0, boxSize.y / 2 - 160}, "", 54,
                      Color::white(), true);
  dim.gameObject().SetActive(false);
  return {dim.gameObject(), box.transform(), text};
}

void ClosesDialog(Button& button, GameObject& dialog) {
  GameObject* target = &dialog;
  button.onClick.AddPersistentListener([target] { target->SetActive(false); });
}

}  // namespace content
