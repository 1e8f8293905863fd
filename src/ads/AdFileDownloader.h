// AdFileDownloader: the remote ad settings, fetched once when the ad object
// starts. They set which network the mediator tries first and carry an
// interstitial frequency, with a value of their own for a build under store
// review. Sits on the ad object next to AdManager.
#pragma once

#include <cstddef>
#include <string>

#include "platform/core/Component.h"
#include "platform/json/JsonMapper.h"
#include "platform/net/HttpClient.h"

namespace CoustomAdsScriptsByQZ {

/// The largest settings document read, in bytes: the five numbers take about
/// 120; anything near this bound is not the settings.
constexpr size_t kMaxAdSettingsBytes = 16 * 1024;

struct parseJSON_AdManager {
  int frequency = 0;
  int reviewAdfrequency = 0;
  int isInReview = 0;
  float reviewVersion = 0;
  /// 1: network A first; anything else: network B first.
  int isLocationNetworkFirst = 0;
  BL_JSON_FIELDS(frequency, reviewAdfrequency, isInReview, reviewVersion, isLocationNetworkFirst)
};

class AdFileDownloader : public platform::Component {
 public:
  /// Where the settings are fetched from (a setting of the build; see content/Urls).
  std::string settingsUrl;
  /// Where settingsUrl was set (content/Urls), for the log and error lines.
  platform::UrlOrigin settingsOrigin = platform::UrlOrigin::Setting();
  /// The settings' "frequency", once parsed.
  int freq = 0;

  /// Parses the settings text and applies the network order.
  void Processjson(const std::string& jsonString);
  /// The interstitial frequency in force; 0 (and a new fetch) until the
  /// settings have arrived. Nothing in the game caps interstitials by it yet.
  int Frequency();
  const parseJSON_AdManager& settings() const { return JsonData; }

  void OnStart() override;

 private:
  platform::Routine GetText();
  parseJSON_AdManager JsonData;
  bool checkFreq = false;
};

}  // namespace CoustomAdsScriptsByQZ
