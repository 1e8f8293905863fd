// The house-ad catalogue as downloaded: the authors' other games to promote,
// in rotation order. Mapped from JSON by platform::Json.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/World.h"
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

/// What the house ads keep for a World's run.
struct HouseAdState final : platform::Subsystem {
  static constexpr platform::FrameSlot kFrameSlot = platform::FrameSlot::State;
  std::optional<parseJSON> catalogue;
};

/// The catalogue downloaded this run (the current World's), kept for the rest
/// of it once a download succeeded.
inline std::optional<parseJSON>& DownloadedCatalogue() {
  return platform::World::Get().Service<HouseAdState>().catalogue;
}

}  // namespace houseAds
