// SplashScene: builder of the first scene, wired to menus' Splash and
// ATTChecker (consent first for a player who withdrew it), and a fade. Main
// thread, inside a scene build.
#include "content/SplashScene.h"

#include "content/AdObject.h"
#include "content/ContentKit.h"
#include "content/NotificationObject.h"
#include "content/SplashShow.h"
#include "effects/FadeOutFadeInTextEffect.h"
#include "menus/ATTChecker.h"
#include "menus/Splash.h"
#include "platform/core/World.h"
#include "platform/media/Camera.h"
#include "platform/ui/Canvas.h"

namespace content {

using namespace platform;

namespace {

// The splash's look, in one place.
struct SplashStyle {
  Color background = Color::Hex(0x2b1a5e);
  TextStyle title{.fontSize = 150, .color = Color::Hex(0xffd23f), .bold = true};
  // Starts transparent: the fade brings it in.
  TextStyle tagline{.fontSize = 56, .color = Color(1, 1, 1, 0)};
  Color barTrack = Color(1, 1, 1, 0.15f);
  Color barFill = Color::Hex(0xffd23f);
};
constexpr SplashStyle kStyle;

}  // namespace

void BuildSplashScene(Scene&) {
  AddAdObject();
  AddNotificationObject();
  CreateObject("Main Camera").Add<Camera>().backgroundColor = kStyle.background;
  GameObject& canvas = CreateCanvas("Canvas");
  canvas.Get<Canvas>()->landscapeReference = kLandscapeCanvas;  // it fits either way: as large in both
  canvas.Add<Splash>();
  // Sends a player who withdrew consent to the consent screen first.
  canvas.Add<ATTChecker>();
  Transform& c = canvas.transform();
  Image& coin = UiImage("Coin", c, {.place = {.size = {360, 360}, .offset = {0, 300}}, .sprite = CoinSprite()});
  UiText("Title", c, {.place = {.size = {1000, 200}, .offset = {0, -20}}, .text = "Bling Road", .style = kStyle.title});
  Text& tagline = UiText(
      "Tagline", c,
      {.place = {.size = {1000, 80}, .offset = {0, -160}}, .text = "From rags to bling", .style = kStyle.tagline});
  // Fades in under the title in about three quarters of a second.
  auto& fade = tagline.gameObject().Add<FadeOutFadeInTextEffect>();
  fade.isAudtoFadeInFadeOut = true;
  fade.IncreseSpeed = 0.02f;
  // The bar that fills over the scene's stay, under the tagline.
  Image& bar = UiImage("LoadingBar", c,
                       {.place = {.size = {600, 28}, .offset = {0, -300}},
                        .color = kStyle.barTrack,
                        .sprite = RoundedRectSprite({600, 28})});
  Image& fill =
      UiImage("Fill", bar.transform(),
              {.place = {.size = {600, 28}}, .color = kStyle.barFill, .sprite = RoundedRectSprite({600, 28})});
  fill.type = Image::Type::Filled;
  auto& show = canvas.Add<SplashShow>();
  show.coin = coin.rectTransform();
  show.fill = fill;
  show.staySeconds = Splash::kStaySeconds;
}

}  // namespace content
