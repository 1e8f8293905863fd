#include "content/GameHud.h"

#include "content/ContentKit.h"
#include "platform/core/World.h"

namespace content {

using namespace platform;

GameHudParts BuildGameHud() {
  GameHudParts parts;
  GameObject& canvas = CreateCanvas("Canvas");
  parts.canvas = &canvas;
  GameObject& hud = CreateObject("HUD", &canvas.transform());
  hud.Add<RectTransform>().Stretch();
  Transform& h = hud.transform();

  // The wealth bar: a dark rounded frame, the coloured fill, the points.
  Transform& bar = UiImage("StatusBar", h, {0.5f, 1}, {760, 86}, {0, -230}, Color(0.08f, 0.05f, 0.2f, 0.78f))
                       .transform();
  bar.gameObject().Get<Image>()->raycastTarget = false;
  Image& fill = UiImage("Fill", bar, {0.5f, 0.5f}, {736, 62}, {}, Color::Hex(0x31d36b));
  fill.type = Image::Type::Filled;
  fill.fillMethod = Image::FillMethod::Horizontal;
  fill.raycastTarget = false;
  parts.statusFill = &fill;
  Text& points = UiText("Points", bar, {0.5f, 0}, {700, 90}, {0, -58}, "00", 64, Color::white(), true);
  parts.statusText = &points;
  UiImage("Coin", bar, {0, 0.5f}, {96, 96}, {-30, 0}, Color::white(), CoinSprite()).raycastTarget = false;
  return parts;
}

}  // namespace content
