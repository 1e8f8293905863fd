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
#include "platform/ui/Canvas.h"
#include "playerdata/PlayerData.h"

namespace content {

using namespace platform;

// Each call creates a new camera and canvas along with the ad and notification objects, so a scene
// build calls this once, before adding its own elements. BeginReadingScene already does so.
MenuScene BeginMenuScene() {
  AddAdObject();
  AddNotificationObject();
  GameObject& camera = CreateObject("Main Camera");
  camera.Add<Camera>().backgroundColor = kMenuLook.background;
  GameObject& canvas = CreateCanvas("Canvas");
  canvas.Get<Canvas>()->landscapeReference = kLandscapeCanvas;
  return {camera, canvas};
}

// Only configures the system and hands it back; nothing here starts it. The position is local to
// `parent`, so the burst moves with it.
ParticleSystem& CoinBurst(Transform& parent, Vec3 at, int count) {
  GameObject& burst = CreateObject("Coins", &parent);
  burst.transform().localPosition(at);
  auto& ps = burst.Add<ParticleSystem>();
  ps.duration = 0.6f;
  ps.firstBurstCount(count);
  ps.startColor = kMenuLook.gold;
  ps.startSpeed = 4;
  ps.startLifetime = 1.4f;
  ps.startSize = 0.12f;
  ps.gravityModifier = 0.6f;
  return ps;
}

// The portrait title sits 70 units right of centre to clear the button: on a 1080-wide canvas it
// spans 230 to 990, and the button 45 to 215. The wider landscape canvas has room for a centred
// title.
Button& TitleWithBack(Transform& c, const std::string& title, int fontSize) {
  TextStyle style = kMenuLook.title;
  style.fontSize = fontSize;
  UiText("Title", c,
         {.place = {.anchor = {0.5f, 1}, .size = {760, 150}, .offset = {70, -180}},
          .landscape = UiPlace{.anchor = {0.5f, 1}, .size = {1000, 150}, .offset = {0, -100}},
          .text = title,
          .style = style});
  return UiButton("BackButton", c,
                  {.place = {.anchor = {0, 1}, .size = {170, 120}, .offset = {130, -180}},
                   .landscape = UiPlace{.anchor = {0, 1}, .size = {170, 120}, .offset = {130, -100}},
                   .label = "<",
                   .color = kMenuLook.stop,
                   .fontSize = 80});
}

// `y` goes straight into an offset from the top edge, so a negative value lies below it. The
// amount is read once, here; the returned text is the caller's handle for showing a later balance.
Text& CoinCounter(Transform& c, float y, std::optional<float> landscapeY) {
  const UiPlace icon{.anchor = {0.5f, 1}, .size = {90, 90}, .offset = {-120, y}};
  // Left-aligned from just right of the icon, with room for the longest balance.
  const UiPlace text{.anchor = {0.5f, 1}, .size = {500, 90}, .offset = {190, y}};
  // Anchored to the top right corner: the text ends 50 units from the edge and the icon ends 15
  // units before the text starts, the same gap as in portrait.
  UiPlace wideIcon{.anchor = {1, 1}, .size = {90, 90}, .offset = {-470, -100}};
  UiPlace wideText{.anchor = {1, 1}, .size = {360, 90}, .offset = {-230, -100}};
  // With a landscape height given, the counter stays centred as in portrait and only its height
  // differs.
  if (landscapeY) {
    wideIcon = icon, wideText = text;
    wideIcon.offset.y = wideText.offset.y = *landscapeY;
  }
  UiImage("CoinIcon", c, {.place = icon, .landscape = wideIcon, .sprite = CoinSprite()});
  return UiText(
      "CoinText", c,
      {.place = text, .landscape = wideText, .text = Format::Grouped(PlayerData::Coins()), .style = kMenuLook.coins});
}

Transform& BeginReadingScene(const std::string& title) {
  Transform& c = BeginMenuScene().canvas.transform();
  TextStyle style = kMenuLook.title;
  style.fontSize = 88;
  UiText("Title", c,
         {.place = {.anchor = {0.5f, 1}, .size = {1000, 150}, .offset = {0, -200}},
          .landscape = UiPlace{.anchor = {0.5f, 1}, .size = {1000, 150}, .offset = {0, -100}},
          .text = title,
          .style = style});
  // Shares its centre with kReadingBody and kReadingBodyLandscape, leaving the text a margin of 50
  // units at the sides; moving or resizing the plate means changing those too.
  UiImage("Panel", c,
          {.place = {.size = {940, 1000}, .offset = {0, 80}},
           .landscape = UiPlace{.size = {1400, 660}, .offset = {0, 40}},
           .color = kMenuLook.plate,
           .sprite = RoundedRectSprite({940, 1000})});
  return c;
}

// Anchored to the bottom edge. On a 1920-high portrait canvas the plate ends 540 units up and the
// button's centre is at 330, so a button up to 420 high stays clear of it.
Button& ReadingButton(Transform& c, const std::string& name, const std::string& label, Vec2 size, float x, Color color,
                      int fontSize) {
  return UiButton(name, c,
                  {.place = {.anchor = {0.5f, 0}, .size = size, .offset = {x, 330}},
                   .landscape = UiPlace{.anchor = {0.5f, 0}, .size = size, .offset = {x, 105}},
                   .label = label,
                   .color = color,
                   .fontSize = fontSize});
}

// Call this after building whatever the dialog must cover, since later siblings draw on top. The
// dimmed image takes the taps, keeping them from the screen beneath.
Dialog DimmedDialog(Transform& c, const std::string& name, Vec2 boxSize) {
  Image& dim = UiImage(name, c, {.place = {.size = {1080, 1920}}, .color = kMenuLook.dim, .raycastTarget = true});
  FillParent(*dim.rectTransform());  // the whole screen, whatever its shape
  Image& box = UiImage("Box", dim.transform(),
                       {.place = {.size = boxSize}, .color = kMenuLook.plate, .sprite = RoundedRectSprite(boxSize)});
  // The message starts 40 units below the box's top and is 240 high, so buttons have the space
  // from 280 down. For a box 800 high the offset is 400 - 160 = 240.
  Text& text =
      UiText("Text", box.transform(),
             {.place = {.size = {boxSize.x - 80, 240}, .offset = {0, boxSize.y / 2 - 160}}, .style = kMenuLook.dialog});
  // Box and text are children of the dimmed image, so this one switch hides or shows the whole
  // dialog.
  dim.gameObject().SetActive(false);
  return {dim.gameObject(), box.transform(), text};
}

void ClosesDialog(Button& button, GameObject& dialog) {
  // The listener keeps a plain pointer, so the dialog must exist for as long as the button can be
  // clicked.
  GameObject* target = &dialog;
  button.onClick.AddPersistentListener([target] { target->SetActive(false); });
}

}  // namespace content
