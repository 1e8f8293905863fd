// SettingsScreen: builder of the "SettingsScene" scene, wired to
// playerdata's PlayerData_Settings and, for withdrawals, to the notifications.
// Main thread, inside a scene build.
#include "content/SettingsScreen.h"

#include <string>

#include "content/ContentKit.h"
#include "content/MenuKit.h"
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

/// A switch: a button holding the pair of looks, "ON" and "OFF", one shown.
PlayerData_Settings::Toggle Switch(Transform& parent, const std::string& name, const std::string& caption, float y,
                                   Button*& button) {
  // The alignment is set on the text that UiText returns, as the call itself takes none. Left
  // alignment lines up the captions of all three switches at x = -470, whatever their length.
  UiText(name + "Caption", parent, {0.5f, 0.5f}, {560, 110}, {-190, y}, caption, 60, Color::white(), true).alignment =
      TextAnchor::MiddleLeft;
  RectTransform& at = UiElement(name, parent, {0.5f, 0.5f}, {240, 110}, {300, y});
  // Button and tap image share this object, while the looks hang below it, so swapping ON for OFF
  // leaves the tap area in place.
  button = &at.gameObject().Add<Button>();
  at.gameObject().Add<Image>().color = Color::clear();  // takes the tap
  Image& on =
      UiImage("On", at.transform(), {0.5f, 0.5f}, {240, 110}, {}, Color::Hex(0x2fbf4a), RoundedRectSprite({240, 110}));
  // The plates lie over the clear image; with their own raycasts off, the tap reaches the button's
  // object.
  on.raycastTarget = false;
  UiText("Label", on.transform(), {0.5f, 0.5f}, {240, 110}, {}, "ON", 56, Color::white(), true);
  Image& off =
      UiImage("Off", at.transform(), {0.5f, 0.5f}, {240, 110}, {}, Color::Hex(0x5f5585), RoundedRectSprite({240, 110}));
  off.raycastTarget = false;
  UiText("Label", off.transform(), {0.5f, 0.5f}, {240, 110}, {}, "OFF", 56, Color(1, 1, 1, 0.8f), true);
  return {on.gameObject(), off.gameObject()};
}

/// A volume slider from 0 to 1 with its icon on the left, kept within its bounds.
Slider& VolumeSlider(Transform& parent, const std::string& name, float y, Image*& icon) {
  // Created without a sprite; the caller picks speaker or note through the out parameter.
  icon = &UiImage(name + "Icon", parent, {0.5f, 0.5f}, {110, 110}, {-400, y}, Color::white());
  icon->raycastTarget = false;
  // The one image of the slider whose raycastTarget is not switched off, so drags land on the
  // object that holds the Slider.
  Image& track =
      UiImage(name, parent, {0.5f, 0.5f}, {680, 44}, {70, y}, Color::Hex(0x3d2b7a), RoundedRectSprite({680, 44}));
  auto& slider = track.gameObject().Add<Slider>();
  RectTransform& fillArea = UiElement("Fill", track.transform(), {0, 0.5f}, {0, 44});
  // Anchors at the track's corners with zero sizeDelta stretch the fill over the whole track,
  // replacing the zero width it was created with.
  fillArea.anchorMin = {0, 0};
  fillArea.anchorMax = {1, 1};
  fillArea.sizeDelta = {};
  fillArea.gameObject().Add<Image>().color = Color::Hex(0xffd23f);
  fillArea.gameObject().Get<Image>()->raycastTarget = false;
  Image& handle = UiImage("Handle", track.transform(), {1, 0.5f}, {90, 90}, {}, Color::white(), DiscSprite());
  handle.raycastTarget = false;
  slider.fillRect = fillArea;
  slider.handleRect = handle.gameObject().Get<RectTransform>();
  // Full volume is the starting position, set before SliderValue is attached with its limits of 0
  // and 1.
  slider.value(1);
  auto& keep = track.gameObject().Add<SliderValue>();
  keep.bar = slider;
  keep.minvalue = 0;
  keep.maxvalue = 1;
  return slider;
}

}  // namespace

// The screen component is added first, its fields are filled as the widgets appear, and the click
// listeners come last because they need the buttons, the screen and the tick source.
void BuildSettingsScene(Scene&) {
  GameObject& canvas = BeginMenuScene().canvas;
  Transform& c = canvas.transform();
  UiText("Title", c, {0.5f, 1}, {800, 150}, {0, -180}, "Settings", 96, Color::Hex(0xffd23f), true);

  auto& screen = canvas.Add<PlayerData_Settings>();
  // Switching reminders off withdraws every notification of the game.
  screen.OnNotificationsOff.Add([] {
    // With no instance there is nothing to call, and the switch goes on working without
    // withdrawing anything.
    if (NotificationReciveChecking* checking = NotificationReciveChecking::Instance()) checking->RemoveNotification();
  });
  // Null until the matching Switch call has set them; the listeners at the end rely on all three.
  Button *consent = nullptr, *vibration = nullptr, *notifications = nullptr;
  screen.ConsentToggle = Switch(c, "ConsentButton", "Data consent", 430, consent);
  screen.vibrationsToggle = Switch(c, "VibrationButton", "Vibration", 260, vibration);
  screen.notificationToggle = Switch(c, "NotificationsButton", "Reminders", 90, notifications);

  Image *soundIcon = nullptr, *musicIcon = nullptr;
  // The call sets soundIcon as well as returning the slider, so the icon may be dereferenced only
  // afterwards.
  screen.sounds = VolumeSlider(c, "SoundSlider", -140, soundIcon);
  screen.music = VolumeSlider(c, "MusicSlider", -320, musicIcon);
  screen.soundFx = *soundIcon;
  screen.musicFx = *musicIcon;
  screen.soundToggle = {SpeakerSprite(true), SpeakerSprite(false)};
  screen.musicToggle = {NoteSprite(true), NoteSprite(false)};
  // Gives the icons their first picture, the true variant, in keeping with sliders that start at
  // 1.
  soundIcon->sprite = SpeakerSprite(true);
  musicIcon->sprite = NoteSprite(true);

  Button& close = UiButton("CloseButton", c, {0.5f, 0}, {520, 160}, {0, 300}, "CLOSE", Color::Hex(0x7048e8), 68);

  // A tick on every switch, at the fixed volume of its handler.
  GameObject& sounds = CreateObject("Sounds");
  // A single source is shared by the three switches, on an object outside the canvas.
  auto& tick = sounds.Add<AudioSource>();
  tick.clip = AudioClip::Tone("switch", 660, 0.05f, 0.5f);
  sounds.Add<AudioVolumeHandler>().Volume = 0.25f;

  PlayerData_Settings* self = &screen;
  AudioSource* click = &tick;
  // Changes the setting, then ticks. Both captured pointers are raw, so the screen and the
  // "Sounds" object must outlive the button's use.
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
  close.onClick.AddPersistentListener([self] { self->OnCloseButtonClick(); });
}

}  // namespace content
