// ConsentScreens: builders of the "CCPAScene" and "pp" scenes over MenuKit,
// wired to menus' ConsentFlow components. Main thread, inside a scene build.
#include "content/ConsentScreens.h"

#include "content/ContentKit.h"
#include "content/MenuKit.h"
#include "menus/ConsentFlow.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"

namespace content {

using namespace platform;

namespace {

// The consent screens' look, in one place.
struct ConsentStyle {
  TextStyle title{.fontSize = 88, .color = kMenuLook.gold, .bold = true};
  TextStyle consentBody{.fontSize = 50};
  TextStyle policyBody{.fontSize = 48};
};
constexpr ConsentStyle kStyle;

// Begins the menu scene, so a builder calls it before adding anything else. The returned canvas
// transform is the parent for the body text, the buttons and the screen's component.
Transform& Screen(const std::string& title) {
  Transform& c = BeginMenuScene().canvas.transform();
  // The offset runs from the canvas top to the title's centre, so the 150-unit box covers 125 to
  // 275 units below the edge.
  UiText(
      "Title", c,
      {.place = {.anchor = {0.5f, 1}, .size = {1000, 150}, .offset = {0, -200}}, .text = title, .style = kStyle.title});
  // The sprite is drawn for the plate's own size; change both sizes together, or the corners
  // stretch.
  UiImage("Panel", c,
          {.place = {.size = {940, 1000}, .offset = {0, 80}},
           .color = kMenuLook.plate,
           .sprite = RoundedRectSprite({940, 1000})});
  return c;
}

/// A button along the screen's bottom.
Button& BottomButton(Transform& c, const std::string& name, const std::string& label, Vec2 size, float x, Color color,
                     int fontSize) {
  // Anchored to the bottom edge, with `x` measured from the middle: a button 130 high covers 265
  // to 395 units above the edge.
  return UiButton(name, c,
                  {.place = {.anchor = {0.5f, 0}, .size = size, .offset = {x, 330}},
                   .label = label,
                   .color = color,
                   .fontSize = fontSize});
}

}  // namespace

void BuildConsentScene(Scene&) {
  Transform& c = Screen("Your data");
  // Shares the plate's centre and leaves a 50-unit margin on every side. Shrinking is off in this
  // style, so longer wording needs a check against the box.
  UiText("Body", c,
         {.place = {.size = {840, 900}, .offset = {0, 80}},
          .text = "Bling Road shows ads from two ad networks, which may use data about this device to choose them.\n\n"
                  "Agree to let them, and to play on. You can change this at any time in the settings.",
          .style = kStyle.consentBody});
  auto& screen = c.gameObject().Add<CCPA>();
  // The click handlers keep this bare pointer, so the component must outlast any click on the
  // buttons.
  CCPA* self = &screen;
  // At -210 and 210, two buttons 360 wide leave a 60-unit gap between them.
  Button& terms = BottomButton(c, "TermsButton", "Terms", {360, 130}, -210, kMenuLook.quiet, 56);
  terms.onClick.AddPersistentListener([self] { self->openTerms(); });
  Button& agree = BottomButton(c, "AgreeButton", "AGREE", {360, 130}, 210, kMenuLook.go, 60);
  agree.onClick.AddPersistentListener([self] { self->OnAgreeButtonClick(); });
}

void BuildPrivacyPolicyScene(Scene&) {
  Transform& c = Screen("Privacy Policy");
  UiText("Body", c,
         {.place = {.size = {840, 900}, .offset = {0, 80}},
          .text = "The game keeps your coins, levels and settings on this device only.\n\n"
                  "Ads come from two ad networks; with your consent they may use data about this device to choose "
                  "them. Reminders are local notifications, sent only while you keep them switched on.",
          .style = kStyle.policyBody});
  auto& screen = c.gameObject().Add<PrivacyPolicy>();
  PrivacyPolicy* self = &screen;
  Button& agree = BottomButton(c, "AgreeButton", "AGREE", {460, 140}, 0, kMenuLook.go, 64);
  agree.onClick.AddPersistentListener([self] { self->OnAgreeButtonClick(); });
}

}  // namespace content
