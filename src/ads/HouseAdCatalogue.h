// The house-ad catalogue as downloaded: the authors' other games to promote,
// in rotation order. Mapped from JSON by platform::Json.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/json/JsonMapper.h"

namespace houseAds {

struct gameData {
  std::string gameName;
  /// The store address the install button opens.
  std::string gameURL;
  /// The picture shown in the panel.
  std::string gameImageURL;
  BL_JSON_FIELDS(gameName, gameURL, gameImageURL)
};

struct parseJSON {
  std::string title;
  std::string id;
  std::vector<gameData> games;
  BL_JSON_FIELDS(title, id, games)

  /// The address the catalogue was read from (not part of its JSON). The
  /// picture addresses in it were downloaded, so they may name local files
  /// only when this is a file URL, and then only files in its folder.
  std::string sourceUrl;
};

/// The catalogue downloaded this run, kept for the rest of it once a download
/// succeeded. The house ads own it; GameManager::JsonData names the same value.
inline std::optional<parseJSON> downloadedCatalogue;

}  // namespace houseAds
