// AdsDownloader: the catalogue fetch and its unwrapping, the rotation through
// its entries, the picture fetch and the panel's pop-up. Depends on
// platform/net, platform/store, platform/services (the URL opener) and
// ads/HouseAdCatalogue. Main thread (routines).
#include "ads/AdsDownloader.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "ads/HouseAdCatalogue.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/media/Texture.h"
#include "platform/net/HttpClient.h"
#include "platform/services/Device.h"
#include "platform/store/PreferencesStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace houseAds {

namespace {

// The rotation's place is kept in the preferences, so it carries on in the next run. The value
// stored is the current index plus one and is wrapped only when read: after index 2 of 3 entries
// it is 3, which reads back as 0.
const char* const kCounterKey = "houseAdCount";

const gameData* Entry(int index) {
  if (!DownloadedCatalogue() || index < 0 || static_cast<size_t>(index) >= DownloadedCatalogue()->games.size())
    return nullptr;
  return &DownloadedCatalogue()->games[static_cast<size_t>(index)];
}

}  // namespace

std::string PictureAddress(const std::string& catalogueUrl, const std::string& address) {
  const size_t scheme = address.find("://");
  // The "://" counts as a scheme only if no slash comes before it. A relative path that merely
  // carries an address in its query is therefore still resolved against the catalogue's folder.
  const bool absolute = scheme != std::string::npos && address.find('/') > scheme;
  if (absolute || address.empty() || address[0] == '/' || catalogueUrl.empty()) return address;
  const size_t folder = catalogueUrl.find_last_of('/');
  // When the last slash belongs to the "://" itself, the catalogue's address has no folder to
  // resolve against, and the picture's address is returned unchanged.
  if (folder == std::string::npos || folder < catalogueUrl.find("://") + 3) return address;
  return catalogueUrl.substr(0, folder + 1) + address;
}

std::string ShownName(const std::string& name) { return platform::Format::Shortened(name, kShownNameLength); }

int AdsDownloader::currentAdIndex() const {
  const size_t count = DownloadedCatalogue() ? DownloadedCatalogue()->games.size() : 0;
  if (count == 0) return 0;
  const int counter = platform::Prefs::GetInt(kCounterKey, 0);
  const int index = counter % static_cast<int>(count);
  return index < 0 ? index + static_cast<int>(count) : index;
}

void AdsDownloader::OnStart() { StartStep(); }

void AdsDownloader::StartStep() {
  if (houseAd) {
    houseAd->transform().localScale({0, 0, 0});
    houseAd->SetActive(false);
  }
  if (DownloadedCatalogue())
    StartRoutine("GetTexture", GetTexture());
  else
    StartRoutine("GetText", GetText());
}

platform::Routine AdsDownloader::GetText() {
  const std::string catalogueUrl = isQuorvex ? firstCatalogueUrl : secondCatalogueUrl;
  if (catalogueUrl.empty()) co_return;  // no address configured: nothing to fetch, and already said once
  std::shared_ptr<platform::Request> request = platform::HttpClient::GetText(
      catalogueUrl, isQuorvex ? firstCatalogueOrigin : secondCatalogueOrigin, kMaxCatalogueBytes);
  co_await request;
  if (request->overBound()) {
    platform::Log::Info("the house-ad catalogue " + catalogueUrl + " is not read: it is larger than the " +
                        std::to_string(kMaxCatalogueBytes) + " bytes a catalogue may have (" + request->error() + ")");
    co_return;
  }
  if (request->isNetworkError() || request->isHttpError()) {
    // The error names the address and where it was set; this says what it was for.
    platform::Log::Info("the house-ad catalogue is not read: " + request->error());
    co_return;
  }
  try {
    Processjson(request->text(), catalogueUrl);
  } catch (const std::exception& e) {
    // No panel; the operators who publish the catalogue need to know why.
    platform::Log::Info("the house-ad catalogue " + catalogueUrl + " is not valid: " + e.what());
  }
}

void AdsDownloader::Processjson(const std::string& jsonString, const std::string& sourceUrl) {
  parseJSON catalogue = platform::Json::FromJson<parseJSON>(jsonString);
  catalogue.sourceUrl = sourceUrl;
  DownloadedCatalogue() = std::move(catalogue);
  if (const gameData* entry = Entry(currentAdIndex()); entry && entry->gameName == CurrentGameName)
    platform::Prefs::SetInt(kCounterKey, currentAdIndex() + 1);  // the game does not promote itself
  StartRoutine("GetTexture", GetTexture());
}

platform::Routine AdsDownloader::GetTexture() {
  const gameData* entry = Entry(currentAdIndex());
  if (!entry) co_return;  // an empty catalogue: nothing in turn
  // Each failure names the catalogue and its entry: the operators who publish it mend it there.
  const std::string where = "the house-ad catalogue " + DownloadedCatalogue()->sourceUrl + ", the picture of '" +
                            ShownName(entry->gameName) + "': ";
  if (entry->gameImageURL.empty()) {
    platform::Log::Info(where + "no address (gameImageURL is missing, empty or not a string)");
    co_return;
  }
  const std::string pictureUrl = PictureAddress(DownloadedCatalogue()->sourceUrl, entry->gameImageURL);
  // The address came with the catalogue: it may not name just any local file.
  std::shared_ptr<platform::Request> request =
      platform::HttpClient::GetTexture(pictureUrl, platform::UrlOrigin::FoundIn(DownloadedCatalogue()->sourceUrl));
  co_await request;
  if (request->isNetworkError() || request->isHttpError() || !request->texture()) {
    platform::Log::Info(where + request->error());
    co_return;
  }
  AdSprite = platform::Sprite::Create(request->texture(), pictureUrl);
  entry = Entry(currentAdIndex());
  if (!entry) co_return;
  currentURL = entry->gameURL;
  isHouseAdready = true;
  if (autoShowAdWhenRedy) ShowHouseAd();
}

void AdsDownloader::ShowHouseAd() {
  if (isHouseAdready) StartRoutine("ShowAd", ShowAd());
}

platform::Routine AdsDownloader::ShowAd() {
  if (!houseAd) co_return;
  if (auto* image = houseAd->Get<platform::Image>()) image->sprite = AdSprite;
  platform::Transform& panel = houseAd->transform();
  if (const gameData* entry = Entry(currentAdIndex()))
    if (platform::Text* name = platform::FirstChildText(houseAd.get())) name->text = ShownName(entry->gameName);
  houseAd->SetActive(true);
  // Said once per pop-up: whoever publishes a catalogue can see it arrive.
  if (const gameData* entry = Entry(currentAdIndex()))
    platform::Log::Info("house ads: showing '" + ShownName(entry->gameName) + "' from " +
                        DownloadedCatalogue()->sourceUrl);
  float size = 0;
  while (panel.localScale().x <= 1.5f) {
    size += 0.1f;
    panel.localScale({size, size, size});
    co_await platform::WaitSeconds(0.001f);
  }
  while (panel.localScale().x >= 1.0f) {
    size -= 0.1f;
    panel.localScale({size, size, size});
    co_await platform::WaitSeconds(0.001f);
  }
  co_await platform::WaitSeconds(0.1f);
  panel.localScale({maxSize, maxSize, maxSize});
  if (panel.childCount() > 1)
    if (auto* install = panel.GetChild(1).gameObject().Get<platform::Button>()) {
      install->onClick.RemoveAllListeners();
      const std::string url = currentURL;
      install->onClick.AddListener([this, url] { OnInstallButtonClick(url); });
    }
  platform::Prefs::SetInt(kCounterKey, currentAdIndex() + 1);
}

void AdsDownloader::HideHouseAd() {
  // Does nothing when an ad is ready but its panel is not showing, which keeps the fetched picture
  // for ShowHouseAd. If no ad is ready, the call serves as another try at fetching.
  if (!isHouseAdready || (houseAd && houseAd->activeSelf())) StartStep();
}

void AdsDownloader::OnInstallButtonClick(const std::string& url) { platform::Device::OpenURL(url); }

// The first marker is only a lead-in, the next opens the text and one with three trailing
// underscores closes it. For abc_QZ__QZ_hi_QZ___ first is 3, and cutting six characters leaves
// __QZ_hi_QZ___; there b is 1 and a is 7, so two characters from position 5 are taken: hi.
std::optional<std::string> AdsDownloader::parse(const std::string& s) {
  const size_t first = s.find("_QZ_");
  if (first == std::string::npos || first < 3) return std::nullopt;
  std::string cut = s.substr(0, first - 3) + s.substr(first + 3);
  const size_t a = cut.find("_QZ___"), b = cut.find("_QZ_");
  // The last test also keeps the unsigned length below from wrapping round when the closing marker
  // is the first one found.
  if (a == std::string::npos || b == std::string::npos || b + 4 > a) return std::nullopt;
  const std::string wrapped = cut.substr(b + 4, a - b - 4);
  // Undo the escapes of the hosting page: \" \\ \n \t and friends.
  std::string out;
  for (size_t i = 0; i < wrapped.size(); ++i) {
    // A backslash at the very end has nothing to escape and is kept as it is.
    if (wrapped[i] != '\\' || i + 1 == wrapped.size()) {
      out += wrapped[i];
      continue;
    }
    // Consumes the escaped character together with its backslash, so a doubled backslash followed
    // by n yields a backslash and an n, not a line break.
    const char c = wrapped[++i];
    switch (c) {
      case 'n':
        out += '\n';
        break;
      case 't':
        out += '\t';
        break;
      case 'r':
        out += '\r';
        break;
      default:
        out += c;
        break;  // \" \\ \/ \. and the like stand for the character itself
    }
  }
  return out;
}

}  // namespace houseAds
