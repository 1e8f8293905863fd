// SplashScene: builder of the first scene, wired to menus' Splash and
// ConsentFlow and a fade. Main thread, inside a scene build.
#include "content/SplashScene.h"

#include "content/AdObject.h"
#include "content/ContentKit.h"
#include "content/NotificationObject.h"
#include "effects/FadeEffects.h"
#include "menus/ConsentFlow.h"
#include "menus/Splash.h"
#include "platform/core/World.h"
#include "platform/media/Camera.h"

namespace content {

using namespace platform;

void BuildSplashScene(Scene&) {
  AddAdObject();
  AddNotificationObject();
  CreateObject("Main Camera").Add<Camera>().backgroundColor = Color::Hex(0x2b1a5e);
  GameObject& canvas = CreateCanvas("Canvas");
  canvas.Add<Splash>();
  // Sends a player who withdrew consent to the consent screen first.
  canvas.Add<ATTChecker>();
  Transform& c = canvas.transform();
  UiImage("Coin", c, {0.5f, 0.5f}, {360, 360}, {0, 300}, Color::white(), CoinSprite()).raycastTarget = false;
  UiText("Title", c, {0.5f, 0.5f}, {1000, 200}, {0, -20}, "Bling Road", 150, Color::Hex(0xffd23f), true);
  Text& tagline =
      UiText("Tagline", c, {0.5f, 0.5f}, {1000, 80}, {0, -160}, "From rags to bling", 56, Color(1, 1, 1, 0));
  // Fades in under the title in about three quarters of a second.
  auto& fade = tagline.gameObject().Add<FadeOutFadeInTextEffect>();
  fade.isAudtoFadeInFadeOut = true;
  fade.IncreseSpeed = 0.02f;
}

}  // namespace content
