// PrivacyPolicyScene: builder of the "pp" scene (the privacy policy) on
// MenuKit's reading screen, wired to menus' PrivacyPolicy. Main thread,
// inside a scene build.
#include "content/PrivacyPolicyScene.h"

#include "content/ContentKit.h"
#include "content/MenuKit.h"
#include "menus/PrivacyPolicy.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"

namespace content {

using namespace platform;

namespace {

constexpr TextStyle kBody{.fontSize = 48};

}  // namespace

void BuildPrivacyPolicyScene(Scene&) {
  Transform& c = BeginReadingScene("Privacy Policy");
  UiText("Body", c,
         {.place = kReadingBody,
          .landscape = kReadingBodyLandscape,
          .text = "The game keeps your coins, levels and settings on this device only.\n\n"
                  "Ads come from two ad networks; with your consent they may use data about this device to choose "
                  "them. Reminders are local notifications, sent only while you keep them switched on.",
          .style = kBody});
  auto& screen = c.gameObject().Add<PrivacyPolicy>();
  PrivacyPolicy* self = &screen;
  Button& agree = ReadingButton(c, "AgreeButton", "AGREE", {460, 140}, 0, kMenuLook.go, 64);
  agree.onClick.AddPersistentListener([self] { self->OnAgreeButtonClick(); });
}

}  // namespace content
