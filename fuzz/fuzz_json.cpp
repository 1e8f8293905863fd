// Fuzz target: the JSON mapper with the two records that arrive from the
// network, the remote ad settings and the house-ad catalogue. Bad text may
// throw platform::Error; nothing else may go wrong (no crash, no undefined
// behaviour, no other exception).
#include <cstddef>
#include <cstdint>
#include <string>

#include "ads/AdFileDownloader.h"
#include "ads/HouseAdCatalogue.h"
#include "platform/core/Error.h"
#include "platform/json/JsonMapper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    auto settings = platform::Json::FromJson<CoustomAdsScriptsByQZ::parseJSON_AdManager>(text);
    (void)settings;
  } catch (const platform::Error&) {
  }
  try {
    auto catalogue = platform::Json::FromJson<houseAds::parseJSON>(text);
    for (const auto& game : catalogue.games) (void)game.gameName.size();
  } catch (const platform::Error&) {
  }
  return 0;
}
