// Fuzz target: the house-ad catalogue as a hosting page delivers it: the JSON
// cut out from between its "_QZ_" markers and unescaped, then mapped to the
// catalogue record. Also maps the raw text, as a plain catalogue is served.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ads/AdsDownloader.h"
#include "ads/HouseAdCatalogue.h"
#include "platform/core/Error.h"
#include "platform/json/JsonMapper.h"

namespace {

void Map(const std::string& text) {
  try {
    auto catalogue = platform::Json::FromJson<houseAds::parseJSON>(text);
    (void)catalogue.games.size();
  } catch (const platform::Error&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (auto wrapped = houseAds::AdsDownloader::parse(text)) Map(*wrapped);
  Map(text);
  return 0;
}
