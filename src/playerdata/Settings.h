// Settings: the player's settings over the preferences store. Haptics,
// consent, sound and music are saved inverted (0 or absent = on) so a fresh
// install reads them as on; notifications are plain (exactly 1 = on).
#pragma once

struct Settings {
  static bool isHapticsOn();
  static void isHapticsOn(bool value);
  static bool isCCPA_GDPR();
  static void isCCPA_GDPR(bool value);
  static bool isSoundFx();
  static void isSoundFx(bool value);
  static bool isMusicFx();
  static void isMusicFx(bool value);
  static float soundVolume();
  static void soundVolume(float value);
  static float musicVolume();
  static void musicVolume(float value);
  static bool isNotifications();
  static void isNotifications(bool value);
};
