// CCPAScene: builder of the "CCPAScene" scene (the data-use consent) on
// MenuKit's reading screen, wired to menus' CCPA. Main thread, inside a
// scene build.
#include "content/CCPAScene.h"

#include "content/ContentKit.h"
#include "content/MenuKit.h"
#include "menus/CCPA.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"

namespace content {

using namespace platform;

namespace {

constexpr TextStyle kBody{.fontSize = 50};

}  // namespace

void BuildCCPAScene(Scene&) {
  Transform& c = BeginReadingScene("Your data");
  UiText("Body", c,
         {.place = kReadingBody,
          .landscape = kReadingBodyLandscape,
          .text = "Bling Road shows ads from two ad networks, which may use data about this device to choose them.\n\n"
                  "Agree to let them, and to play on. You can change this at any time in the settings.",
          .style = kBody});
  auto& screen = c.gameObject().Add<CCPA>();
  CCPA* self = &screen;
  Button& terms = ReadingButton(c, "TermsButton", "Terms", {360, 130}, -210, kMenuLook.quiet, 56);
  terms.onClick.AddPersistentListener([self] { self->openTerms(); });
  Button& agree = ReadingButton(c, "AgreeButton", "AGREE", {360, 130}, 210, kMenuLook.go, 60);
  agree.onClick.AddPersistentListener([self] { self->OnAgreeButtonClick(); });
}

}  // namespace content
