// PlayerInfo: plain pass-through accessors of the preferences store.
#pragma once

#include <string>

struct PlayerInfo {
  static int GetInt(const std::string& key, int defaultVal);
  static void SetInt(const std::string& key, int val);
  static std::string GetString(const std::string& key, const std::string& defaultVal);
  static void SetString(const std::string& key, const std::string& str);
  /// `str` is the value to store.
  static void SetFloat(const std::string& key, float str);
  /// `str` is the default returned when the key is absent.
  static float GetFloat(const std::string& key, float str);
};
