// SettingsScene: builder of the "SettingsScene" scene, wired to
// playerdata's PlayerData_Settings and, for withdrawals, to the notifications.
// Main thread, inside a scene build.
#include "content/SettingsScene.h"

#include <string>

#include "content/ContentKit.h"
#include "content/MenuKit.h"
#include "content/SliderSampleSound.h"
#include "notifications/NotificationReciveChecking.h"
#include "platform/core/World.h"
#include "platform/media/AudioClip.h"
#include "platform/media/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "playerdata/AudioVolumeHandler.h"
#include "playerdata/PlayerData_Settings.h"
#include "playerdata/SliderValue.h"

namespace content {

using namespace platform;

namespace {

// The settings' look, in one place.
struct SettingsStyle {
  TextStyle title{.fontSize = 96, .color = kMenuLook.gold, .bold = true};
  TextStyle caption{.fontSize = 60, .bold = true, .alignment = TextAnchor::MiddleLeft};
  TextStyle on{.fontSize = 56, .bold = true};
  TextStyle off{.fontSize = 56, .color = Color(1, 1, 1, 0.8f), .bold = true};
  Color onPlate = kMenuLook.go;
  Color offPlate = kMenuLook.quiet;
  Color track = kMenuLook.plate;
  Color fill = kMenuLook.gold;
  Color handle = Color::white();
};
constexpr SettingsStyle kStyle;
// One size for the tap area, both plates and their labels, so ON and OFF lie exactly over each
// other and the whole plate can be tapped.
constexpr Vec2 kSwitch{240, 110};
// In landscape the switches stand left of the centre and the sliders right.
constexpr float kWideSwitchesX = -450, kWideSlidersX = 440;

/// A switch: a button holding the pair of looks, "ON" and "OFF", one shown.
PlayerData_Settings::Toggle Switch(Transform& parent, const std::string& name, const std::string& caption, float y,
                                   float wideY, Button*& button) {
  // Caption and switch must not meet. In portrait the caption spans -470 to 90 and the switch 180
  // to 420; in landscape -860 to -360 and -290 to -50.
  UiText(name + "Caption", parent,
         {.place = {.size = {560, 110}, .offset = {-190, y}},
          .landscape = UiPlace{.size = {500, 110}, .offset = {kWideSwitchesX - 160, wideY}},
          .text = caption,
          .style = kStyle.caption});
  // Its clear image takes the tap.
  Image& at = UiImage(name, parent,
                      {.place = {.size = kSwitch, .offset = {300, y}},
                       .landscape = UiPlace{.size = kSwitch, .offset = {kWideSwitchesX + 280, wideY}},
                       .color = Color::clear(),
                       .raycastTarget = true});
  // The button leaves through the out parameter because the return value is taken by the two
  // looks; the caller needs it to attach the click.
  button = &at.gameObject().Add<Button>();
  Image& on = UiImage("On", at.transform(),
                      {.place = {.size = kSwitch}, .color = kStyle.onPlate, .sprite = RoundedRectSprite(kSwitch)});
  UiText("Label", on.transform(), {.place = {.size = kSwitch}, .text = "ON", .style = kStyle.on});
  Image& off = UiImage("Off", at.transform(),
                       {.place = {.size = kSwitch}, .color = kStyle.offPlate, .sprite = RoundedRectSprite(kSwitch)});
  UiText("Label", off.transform(), {.place = {.size = kSwitch}, .text = "OFF", .style = kStyle.off});
  // Both looks are built and neither is hidden here; the pair goes to PlayerData_Settings, in the
  // order on, off.
  return {on.gameObject(), off.gameObject()};
}

/// A volume slider from 0 to 1 with its icon on the left, kept within its bounds.
Slider& VolumeSlider(Transform& parent, const std::string& name, float y, float wideY, Image*& icon) {
  // The icon gets no sprite here, since speaker and note differ by slider; the caller sets it
  // through the out parameter.
  icon = &UiImage(name + "Icon", parent,
                  {.place = {.size = {110, 110}, .offset = {-400, y}},
                   .landscape = UiPlace{.size = {110, 110}, .offset = {kWideSlidersX - 330, wideY}}});
  // The track takes the drags.
  Image& track = UiImage(name, parent,
                         {.place = {.size = {680, 44}, .offset = {70, y}},
                          .landscape = UiPlace{.size = {560, 44}, .offset = {kWideSlidersX + 60, wideY}},
                          .color = kStyle.track,
                          .sprite = RoundedRectSprite({680, 44}),
                          .raycastTarget = true});
  auto& slider = track.gameObject().Add<Slider>();
  Image& fill =
      UiImage("Fill", track.transform(), {.place = {.anchor = {0, 0.5f}, .size = {0, 44}}, .color = kStyle.fill});
  // Anchors at the parent's corners with no extra size make the fill as large as the track, so it
  // follows the track's 680 width in portrait and 560 in landscape. The zero width given above is
  // only a starting value.
  RectTransform& fillArea = *fill.rectTransform();
  fillArea.anchorMin = {0, 0};
  fillArea.anchorMax = {1, 1};
  fillArea.sizeDelta = {};
  Image& handle =
      UiImage("Handle", track.transform(),
              {.place = {.anchor = {1, 0.5f}, .size = {90, 90}}, .color = kStyle.handle, .sprite = DiscSprite()});
  slider.fillRect = fillArea;
  slider.handleRect = handle.gameObject().Get<RectTransform>();
  // Starts at full. The sample sound is added to the sounds slider only after this function
  // returns, so this first value is not heard.
  slider.value(1);
  // SliderValue sits on the same object as the slider it watches; its limits match the 0 to 1
  // range of the volume.
  auto& keep = track.gameObject().Add<SliderValue>();
  keep.bar = slider;
  keep.minvalue = 0;
  keep.maxvalue = 1;
  return slider;
}

}  // namespace

// Puts PlayerData_Settings on the canvas, builds the widgets and stores them in its fields, and
// connects the clicks last, when the screen, the buttons and the tick sound all exist. The
// component does the work of each click; this function only wires it.
void BuildSettingsScene(Scene&) {
  GameObject& canvas = BeginMenuScene().canvas;
  Transform& c = canvas.transform();
  UiText("Title", c,
         {.place = {.anchor = {0.5f, 1}, .size = {800, 150}, .offset = {0, -180}},
          .landscape = UiPlace{.anchor = {0.5f, 1}, .size = {800, 150}, .offset = {0, -100}},
          .text = "Settings",
          .style = kStyle.title});

  auto& screen = canvas.Add<PlayerData_Settings>();
  // Switching reminders off withdraws every notification of the game.
  screen.OnNotificationsOff.Add([] {
    // Instance() can be null; then nothing is withdrawn and the switch still works.
    if (NotificationReciveChecking* checking = NotificationReciveChecking::Instance()) checking->RemoveNotification();
  });
  // Switch fills these in, so they are valid only after the three calls below and must not be used
  // before.
  Button *consent = nullptr, *vibration = nullptr, *notifications = nullptr;
  screen.ConsentToggle = Switch(c, "ConsentButton", "Data consent", 430, 200, consent);
  screen.vibrationsToggle = Switch(c, "VibrationButton", "Vibration", 260, 40, vibration);
  screen.notificationToggle = Switch(c, "NotificationsButton", "Reminders", 90, -120, notifications);

  Image *soundIcon = nullptr, *musicIcon = nullptr;
  // The icon pointer is set during the call, so the lines that read it have to come after both
  // sliders are built.
  screen.sounds = VolumeSlider(c, "SoundSlider", -140, 120, soundIcon);
  AddSliderSampleSound(screen.sounds->gameObject());  // the music slider is heard in the music itself
  screen.music = VolumeSlider(c, "MusicSlider", -320, -60, musicIcon);
  screen.soundFx = *soundIcon;
  screen.musicFx = *musicIcon;
  // The sprite made with true comes first in both pairs, the same order as the on and off looks of
  // a switch.
  screen.soundToggle = {SpeakerSprite(true), SpeakerSprite(false)};
  screen.musicToggle = {NoteSprite(true), NoteSprite(false)};
  // The icons have no picture until now; the true sprites suit sliders that start at 1.
  soundIcon->sprite = SpeakerSprite(true);
  musicIcon->sprite = NoteSprite(true);

  Button& close = UiButton("CloseButton", c,
                           {.place = {.anchor = {0.5f, 0}, .size = {520, 160}, .offset = {0, 300}},
                            .landscape = UiPlace{.anchor = {0.5f, 0}, .size = {520, 160}, .offset = {0, 110}},
                            .label = "CLOSE",
                            .color = kMenuLook.step,
                            .fontSize = 68});

  // A tick on every switch, at the fixed volume of its handler.
  GameObject& sounds = CreateObject("Sounds");
  // One source serves all three switches. It lives on its own object rather than on the canvas,
  // next to the handler that sets its volume.
  auto& tick = sounds.Add<AudioSource>();
  tick.clip = AudioClip::Tone("switch", 660, 0.05f, 0.5f);
  sounds.Add<AudioVolumeHandler>().Volume = 0.25f;

  PlayerData_Settings* self = &screen;
  AudioSource* click = &tick;
  // The setting changes first and the tick follows. The listener keeps raw pointers to the screen
  // and to the source on "Sounds", so both must last as long as the switch.
  consent->onClick.AddPersistentListener([self, click] {
    self->onConsentCLick();
    click->Play();
  });
  vibration->onClick.AddPersistentListener([self, click] {
    self->onVibrationCLick();
    click->Play();
  });
  notifications->onClick.AddPersistentListener([self, click] {
    self->onNotificationsCLick();
    click->Play();
  });
  // Closing goes straight to the screen, without the tick of the switches.
  close.onClick.AddPersistentListener([self] { self->OnCloseButtonClick(); });
}

}  // namespace content
