// ConsentScreens: builders of the "CCPAScene" and "pp" scenes over MenuKit,
// wired to menus' ConsentFlow components. Main thread, inside a scene build.
#include "content/ConsentScreens.h"

#include "content/ContentKit.h"
#include "content/MenuKit.h"
#include "menus/CCPA.h"
#include "menus/PrivacyPolicy.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"

namespace content {

using namespace platform;

namespace {

Transform& Screen(const std::string& title) {
  Transform& c = BeginMenuScene().canvas.transform();
  UiText("Title", c, {0.5f, 1}, {1000, 150}, {0, -200}, title, 88, Color::Hex(0xffd23f), true);
  UiImage("Panel", c, {0.5f, 0.5f}, {940, 1000}, {0, 80}, Color::Hex(0x3d2b7a), RoundedRectSprite({940, 1000}))
      .raycastTarget = false;
  return c;
}

}  // namespace

void BuildConsentScene(Scene&) {
  Transform& c = Screen("Your data");
  UiText("Body", c, {0.5f, 0.5f}, {840, 900}, {0, 80},
         "Bling Road shows ads from two ad networks, which may use data about this device to choose them.\n\n"
         "Agree to let them, and to play on. You can change this at any time in the settings.",
         50, Color::white());
  auto& screen = c.gameObject().Add<CCPA>();
  CCPA* self = &screen;
  Button& terms = UiButton("TermsButton", c, {0.5f, 0}, {360, 130}, {-210, 330}, "Terms", Color::Hex(0x5f5585), 56);
  terms.onClick.AddPersistentListener([self] { self->openTerms(); });
  Button& agree = UiButton("AgreeButton", c, {0.5f, 0}, {360, 130}, {210, 330}, "AGREE", Color::Hex(0x2fbf4a), 60);
  agree.onClick.AddPersistentListener([self] { self->OnAgreeButtonClick(); });
}

void BuildPrivacyPolicyScene(Scene&) {
  Transform& c = Screen("Privacy Policy");
  UiText("Body", c, {0.5f, 0.5f}, {840, 900}, {0, 80},
         "The game keeps your coins, levels and settings on this device only.\n\n"
         "Ads come from two ad networks; with your consent they may use data about this device to choose them. "
         "Reminders are local notifications, sent only while you keep them switched on.",
         48, Color::white());
  auto& screen = c.gameObject().Add<PrivacyPolicy>();
  PrivacyPolicy* self = &screen;
  Button& agree = UiButton("AgreeButton", c, {0.5f, 0}, {460, 140}, {0, 330}, "AGREE", Color::Hex(0x2fbf4a), 64);
  agree.onClick.AddPersistentListener([self] { self->OnAgreeButtonClick(); });
}

}  // namespace content
