// House ads: the authors' other games, promoted from a downloaded catalogue.
// AdsDownloader rotates through the catalogue (the saved "houseAdCount"),
// fetches one picture at a time and pops the panel up with a grow-and-shrink;
// its install button opens the game's store page. The catalogue is fetched
// once per run and kept in DownloadedCatalogue().
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/media/Texture.h"
#include "platform/net/HttpClient.h"

namespace houseAds {

/// The address of an entry's picture: `address` as it stands when it has a
/// scheme (http://...), else relative to the folder of the catalogue read
/// from `catalogueUrl` ("house-ad-1.png" beside a catalogue file). The
/// address is still a FoundIn one: a file stays inside the catalogue's folder.
std::string PictureAddress(const std::string& catalogueUrl, const std::string& address);

/// An entry's name as the panel and the log show it: at most kShownNameLength
/// characters (code points), a longer one cut with "…". The name is
/// downloaded: laid out whole, two million characters took the text layout
/// minutes a frame and covered the hub.
constexpr size_t kShownNameLength = 32;
std::string ShownName(const std::string& name);

/// The largest catalogue read, in bytes. A real one names a handful of games
/// in a few hundred bytes; this leaves room for hundreds. Parsed on the main
/// thread, an 8 MB body held a frame for about 100 ms.
constexpr size_t kMaxCatalogueBytes = 128 * 1024;

class AdsDownloader : public platform::Component {
 public:
  /// The panel: an image on itself, the game's name on child 0, the install button on child 1.
  platform::Ref<platform::GameObject> houseAd;
  /// A picture has arrived; stays set once set.
  bool isHouseAdready = false;
  bool autoShowAdWhenRedy = true;
  /// This game's own name in the catalogue; its entry is skipped.
  std::string CurrentGameName;
  float maxSize = 0.9f;
  /// Chooses the first catalogue address; the second otherwise.
  bool isQuorvex = false;
  /// The two catalogue addresses (settings of the build; see content/Urls).
  std::string firstCatalogueUrl, secondCatalogueUrl;
  /// Where each was set (content/Urls), for the error texts.
  platform::UrlOrigin firstCatalogueOrigin = platform::UrlOrigin::Setting();
  platform::UrlOrigin secondCatalogueOrigin = platform::UrlOrigin::Setting();

  /// "houseAdCount" modulo the number of entries.
  int currentAdIndex() const;
  void ShowHouseAd();
  /// Hides the panel and fetches the next entry's picture.
  void HideHouseAd();
  void OnInstallButtonClick(const std::string& url);
  /// Maps the catalogue text (read from `sourceUrl`, "" when unknown) and
  /// fetches the picture in turn. Throws for text that is not a catalogue.
  void Processjson(const std::string& jsonString, const std::string& sourceUrl = "");
  /// The JSON text a hosting page wraps between "_QZ_" and "_QZ___" markers,
  /// unescaped; none when the text has no such shape.
  static std::optional<std::string> parse(const std::string& s);

  void OnStart() override;

 private:
  void StartStep();
  platform::Routine GetText();
  platform::Routine GetTexture();
  platform::Routine ShowAd();
  std::string currentURL;
  std::shared_ptr<platform::Sprite> AdSprite;
};

}  // namespace houseAds
