// AdFileDownloader: the settings fetch (a routine awaiting the HTTP client),
// their mapping and handing to AdManager, and the failure line when they
// cannot be read. Depends on platform/net, platform/services and
// ads/AdManager. Main thread.
#include "ads/AdFileDownloader.h"

#include <charconv>
#include <exception>

#include "ads/AdManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/services/Device.h"

namespace CoustomAdsScriptsByQZ {

namespace {

/// The app's version read as a plain decimal number ("1.2"); none for
/// anything else ("1.2.3").
bool VersionNumber(const std::string& text, float& out) {
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, out, std::chars_format::fixed);
  return error == std::errc() && at == end && !text.empty();
}

}  // namespace

void AdFileDownloader::OnStart() { StartRoutine("GetText", GetText()); }

platform::Routine AdFileDownloader::GetText() {
  if (settingsUrl.empty()) co_return;  // no address configured: nothing to fetch, and already said once
  std::shared_ptr<platform::Request> request =
      platform::HttpClient::GetText(settingsUrl, settingsOrigin, kMaxAdSettingsBytes);
  co_await request;
  const std::string from = settingsUrl + (settingsOrigin.from().empty() ? "" : " (" + settingsOrigin.from() + ")");
  if (request->overBound()) {
    platform::Log::Info("the ad settings " + from + " are not read: they are larger than the " +
                        std::to_string(kMaxAdSettingsBytes) + " bytes the settings may have (" + request->error() +
                        ")");
    co_return;
  }
  if (request->isNetworkError() || request->isHttpError()) {
    // The error names the address and where it was set; this says what it was for.
    platform::Log::Info("the ad settings are not read: " + request->error());
    co_return;
  }
  try {
    Processjson(request->text());
    platform::Log::Info("ad settings read from " + from + ": network " +
                        (JsonData.isLocationNetworkFirst == 1 ? "A" : "B") + " first");
  } catch (const std::exception& e) {
    // The operators who publish the settings need to know which file is broken.
    platform::Log::Info("the ad settings " + from + " are not valid: " + e.what());
  }
}

void AdFileDownloader::Processjson(const std::string& jsonString) {
  JsonData = platform::Json::FromJson<parseJSON_AdManager>(jsonString);
  freq = JsonData.frequency;
  checkFreq = true;
  try {
    if (AdManager* manager = Get<AdManager>()) manager->ChangePriority(JsonData.isLocationNetworkFirst);
  } catch (const std::exception& e) {
    platform::Log::Info(e.what());
  }
}

int AdFileDownloader::Frequency() {
  if (!checkFreq) {
    if (gameObject().activeInHierarchy()) StartRoutine("GetText", GetText());
    return 0;
  }
  float version = 0;
  if (JsonData.isInReview == 1 && VersionNumber(platform::AppInfo::Version(), version) &&
      version == JsonData.reviewVersion)
    return JsonData.reviewAdfrequency;
  return freq;
}

}  // namespace CoustomAdsScriptsByQZ
