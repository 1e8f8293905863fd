// The settings screen, in the game's own scene, and its two small helpers.
#include <gtest/gtest.h>

#include <string>

#include "content/ContentKit.h"
#include "content/Scenes.h"
#include "notifications/NotificationSchedule.h"
#include "platform/core/World.h"
#include "platform/media/AudioMixer.h"
#include "platform/media/AudioSource.h"
#include "platform/services/Notifications.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiSystem.h"
#include "playerdata/AudioVolumeHandler.h"
#include "playerdata/PlayerData_Settings.h"
#include "playerdata/Settings.h"
#include "playerdata/SliderValue.h"
#include "support/TestWorld.h"

using platform::UiSystem;

namespace {

// Drives the real settings scene through its object paths. Tests write saved values first and then
// call Open, because the screen takes them up while it loads; calling Open again gives a newly
// loaded screen.
class SettingsScreen : public ::testing::Test {
 protected:
  SettingsScreen() { content::RegisterScenes(tw.world()); }
  void Open() {
    tw.LoadScene("SettingsScene");
    tw.StepSeconds(0.6);  // the sliders are set half a second in
  }
  static platform::GameObject* At(const std::string& path) { return platform::World::Get().FindByPath(path); }
  // Returns whether the On look is active. Both looks are checked because a button showing both or
  // neither would otherwise pass as on or off; that check doesn't stop the test, so the On state
  // is still returned.
  static bool Shows(const std::string& button) {
    bool on = At("Canvas/" + button + "/On")->activeSelf(), off = At("Canvas/" + button + "/Off")->activeSelf();
    EXPECT_NE(on, off) << button << ": exactly one look shows";
    return on;
  }
  // Looks the slider up anew on each call, as every Open builds the scene again. The path must
  // exist in the active scene: the result is dereferenced without a null check.
  static platform::Slider& SliderAt(const char* name) {
    return *At(std::string("Canvas/") + name)->Get<platform::Slider>();
  }
  static const platform::Image& Icon(const char* name) {
    return *At(std::string("Canvas/") + name)->Get<platform::Image>();
  }

  testing_support::TestWorld tw;
};

TEST_F(SettingsScreen, AFreshPlayerSeesTheDefaults) {
  Open();
  EXPECT_TRUE(Shows("ConsentButton"));
  EXPECT_TRUE(Shows("VibrationButton"));
  EXPECT_FALSE(Shows("NotificationsButton"));
  EXPECT_FLOAT_EQ(SliderAt("SoundSlider").value(), 1);
  EXPECT_FLOAT_EQ(SliderAt("MusicSlider").value(), 1);
  EXPECT_EQ(Icon("SoundSliderIcon").sprite, content::SpeakerSprite(true));
  EXPECT_EQ(Icon("MusicSliderIcon").sprite, content::NoteSprite(true));
}

TEST_F(SettingsScreen, IconsFollowTheSavedVolumesAndOnlyCloseStoresTheSliders) {
  struct Case {
    float sound, music;
  };
  // The border for an icon is exactly zero: 0.01 still shows the sounding speaker, 0 the silent
  // one. The last round leaves 0.01 saved for sound, which the check after leaving the scene
  // relies on.
  for (const Case c : {Case{0, 0.4f}, Case{0.01f, 0}}) {
    Settings::soundVolume(c.sound);
    Settings::musicVolume(c.music);
    Open();
    EXPECT_FLOAT_EQ(SliderAt("SoundSlider").value(), c.sound);
    EXPECT_EQ(Icon("SoundSliderIcon").sprite, content::SpeakerSprite(c.sound > 0));
    EXPECT_EQ(Icon("MusicSliderIcon").sprite, content::NoteSprite(c.music > 0));
  }
  // Moved, then left another way: nothing saved.
  SliderAt("SoundSlider").value(0.7f);
  tw.LoadScene("HomeScreen");
  EXPECT_FLOAT_EQ(Settings::soundVolume(), 0.01f);
  // Moved and closed: both stored, and home.
  Open();
  SliderAt("SoundSlider").value(0.7f);
  SliderAt("MusicSlider").value(0);
  // The click stores both volumes at once, but the scene changes only as frames run. That is why
  // the icon can still be looked up below, before the two frames that lead home.
  ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/CloseButton"));
  EXPECT_FLOAT_EQ(Settings::soundVolume(), 0.7f);
  EXPECT_FLOAT_EQ(Settings::musicVolume(), 0);
  EXPECT_EQ(Icon("MusicSliderIcon").sprite, content::NoteSprite(false));
  tw.StepFrames(2);
  EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "HomeScreen");
}

TEST_F(SettingsScreen, ASliderIsHeardAtOnceAndCloseKeepsWhatWasHeard) {
  auto& mixer = tw.world().Service<platform::AudioMixer>();
  using platform::AudioKind;
  // Only music gets a saved volume here. Sound stays at its default of 1, which is what the
  // effects volume must return to after leaving without Close.
  Settings::musicVolume(0.5f);
  Open();
  EXPECT_FLOAT_EQ(mixer.Volume(AudioKind::Music), 0.5f);
  // Moving a slider: that kind of sound plays at the new volume now, nothing saved.
  SliderAt("MusicSlider").value(0.2f);
  SliderAt("SoundSlider").value(0.6f);
  EXPECT_FLOAT_EQ(mixer.Volume(AudioKind::Music), 0.2f);
  EXPECT_FLOAT_EQ(mixer.Volume(AudioKind::Effects), 0.6f);
  EXPECT_FLOAT_EQ(Settings::musicVolume(), 0.5f);
  bool sample = false;  // the effects slider plays a sample of its own, at the new volume
  // The kind is tested along with the gain, so a music source that happened to play at 0.6 could
  // not count as the sample.
  for (const platform::AudioSource* source : mixer.playing())
    sample = sample || (source->kind == AudioKind::Effects && mixer.GainOf(*source) == 0.6f);
  EXPECT_TRUE(sample);
  // Left without Close: the saved volumes are back in force.
  tw.LoadScene("HomeScreen");
  EXPECT_FLOAT_EQ(mixer.Volume(AudioKind::Music), 0.5f);
  EXPECT_FLOAT_EQ(mixer.Volume(AudioKind::Effects), 1);
  // Moved and closed: saved, and still what plays in the next scene.
  Open();
  SliderAt("MusicSlider").value(0);
  ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/CloseButton"));
  tw.StepFrames(2);
  ASSERT_EQ(platform::SceneManager::ActiveSceneName(), "HomeScreen");
  EXPECT_FLOAT_EQ(Settings::musicVolume(), 0);
  EXPECT_FLOAT_EQ(mixer.Volume(AudioKind::Music), 0);
  int music = 0;  // the menus' piece plays on, silenced by the saved 0
  for (const platform::AudioSource* source : mixer.playing()) {
    if (source->kind != AudioKind::Music) continue;
    ++music;
    EXPECT_EQ(mixer.GainOf(*source), 0);
  }
  // Without this the loop above would also pass with no music playing at all, having checked
  // nothing.
  EXPECT_GT(music, 0);
}

TEST_F(SettingsScreen, ATapFlipsASettingAndASecondTapRestoresIt) {
  struct Case {
    const char* button;
    bool (*read)();
  };
  // The defaults cover both directions: consent and vibration start on and are tapped off first,
  // while notifications start off and are tapped on first.
  const Case cases[] = {{"ConsentButton", Settings::isCCPA_GDPR},
                        {"VibrationButton", Settings::isHapticsOn},
                        {"NotificationsButton", Settings::isNotifications}};
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    const bool before = c.read();
    ASSERT_TRUE(UiSystem::ClickButtonAtPath(std::string("Canvas/") + c.button));
    EXPECT_EQ(c.read(), !before);
    EXPECT_EQ(Shows(c.button), !before);
    ASSERT_TRUE(UiSystem::ClickButtonAtPath(std::string("Canvas/") + c.button));
    EXPECT_EQ(c.read(), before);
    EXPECT_EQ(Shows(c.button), before);
  }
}

TEST_F(SettingsScreen, SwitchingRemindersOffWithdrawsEveryNotificationAndOnPostsNone) {
  Open();
  tw.StepSeconds(1);  // past the start's own coin reminders, posted only while reminders are on
  auto& service = tw.world().Service<platform::NotificationService>();
  ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/NotificationsButton"));  // on
  NotificationSchedule schedule;
  // One of each state: number 7 is still two hours away, while number 11 is due at once and is
  // shown after a single frame. The empty list after switching off therefore covers waiting and
  // shown notifications alike.
  schedule.Schedule_Notification("Bling Road", "later", 1, 2, "", 7, TimeFrame::Hours);
  schedule.Schedule_Notification("Bling Road", "now", 1, 0, "", 11, TimeFrame::Sec);
  tw.StepFrames(1);
  ASSERT_TRUE(service.Find(11)->shown);
  ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/NotificationsButton"));  // off
  EXPECT_TRUE(service.List().empty());
  ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/NotificationsButton"));  // on again
  // Time for anything posted with a short delay to turn up, so the empty list isn't just read too
  // early.
  tw.StepSeconds(1.5);
  EXPECT_TRUE(service.List().empty());
}

TEST(SettingsHelpers, ASliderIsBroughtBackWithinItsBoundsAndSourcesTakeTheHandlersVolume) {
  testing_support::TestWorld tw;
  platform::Slider* slider = nullptr;
  platform::AudioSource *top = nullptr, *inner = nullptr;
  platform::GameObject* holder = nullptr;
  int changes = 0;
  tw.world().Build([&] {
    platform::GameObject& o = platform::CreateObject("Slider");
    o.Add<platform::RectTransform>();
    slider = &o.Add<platform::Slider>();
    slider->onValueChanged.AddListener([&changes](float) { ++changes; });
    auto& keep = o.Add<SliderValue>();
    keep.bar = *slider;
    keep.minvalue = 0.2f;
    keep.maxvalue = 0.8f;

    holder = &platform::CreateObject("Sounds");
    top = &holder->Add<platform::AudioSource>();
    platform::GameObject& child = platform::CreateObject("Inner", &holder->transform());
    inner = &child.Add<platform::AudioSource>();
    child.SetActive(false);
    // The volume is set after the handler is added but still inside the build, and both sources
    // have it once Build returns.
    holder->Add<AudioVolumeHandler>().Volume = 0.4f;
  });
  EXPECT_FLOAT_EQ(top->volume, 0.4f);
  EXPECT_FLOAT_EQ(inner->volume, 0.4f);  // inactive ones too
  // A value set by hand lasts only until the next activation, when the handler writes its own 0.4
  // over it.
  top->volume = 1;
  holder->SetActive(false);
  holder->SetActive(true);
  EXPECT_FLOAT_EQ(top->volume, 0.4f);  // again at every activation

  // The bounds are applied as a frame runs, not when they are set. The slider starts below the
  // minimum and is lifted to 0.2.
  tw.StepFrames(1);
  EXPECT_FLOAT_EQ(slider->value(), 0.2f);
  // Drops the notice from that first correction. From here 0.95 counts once when set and once more
  // when the frame pulls it back to 0.8; a silent correction would leave the count at 1.
  changes = 0;
  slider->value(0.95f);
  tw.StepFrames(1);
  EXPECT_FLOAT_EQ(slider->value(), 0.8f);
  EXPECT_EQ(changes, 2);  // the move and the correction, which notifies
}

}  // namespace
