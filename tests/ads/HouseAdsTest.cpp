// Remote ad settings and house ads, fed from files written by the test
// (file:// addresses) or from a loopback server the test starts; nothing
// leaves the machine.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ads/AdFileDownloader.h"
#include "ads/AdManager.h"
#include "ads/AdsDownloader.h"
#include "ads/HouseAdCatalogue.h"
#include "ads/HouseadsActivate.h"
#include "content/Urls.h"
#include "gameplay/GameManager.h"
#include "platform/backend/PngWriter.h"
#include "platform/core/World.h"
#include "platform/net/HttpClient.h"
#include "platform/services/Device.h"
#include "platform/store/PreferencesStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/Loopback.h"
#include "support/Pictures.h"
#include "support/TestWorld.h"

using namespace platform;
using CoustomAdsScriptsByQZ::AdFileDownloader;
using CoustomAdsScriptsByQZ::AdManager;
using CoustomAdsScriptsByQZ::Sequence;
using houseAds::AdsDownloader;

namespace {

struct RecordingOpener : UrlOpener {
  std::vector<std::string>* calls;
  explicit RecordingOpener(std::vector<std::string>* c) : calls(c) {}
  bool Open(const std::string& url) override {
    calls->push_back(url);
    return true;
  }
};

class Remote : public ::testing::Test {
 protected:
  Remote() {
    GameManager::JsonData().reset();
    World::Get().Service<DeviceService>().urlOpener(std::make_unique<RecordingOpener>(&launched));
  }
  ~Remote() override { GameManager::JsonData().reset(); }

  std::string Write(const std::string& name, const std::string& text) {
    std::string path = dir.str() + "/" + name;
    std::ofstream(path) << text;
    return "file://" + path;
  }
  std::string Picture(const std::string& name) {
    Texture t(4, 4);
    std::string path = dir.str() + "/" + name;
    WritePng(path, t);
    return "file://" + path;
  }
  /// A catalogue of `names`, each with its own picture and store address.
  std::string Catalogue(const std::vector<std::string>& names) {
    std::string games;
    int k = 0;
    for (const auto& n : names)
      games += std::string(games.empty() ? "" : ",") + R"({"gameName":")" + n + R"(","gameURL":"https://example.com/)" +
               n + R"(","gameImageURL":")" + Picture("picture" + std::to_string(k++) + ".png") + "\"}";
    return Write("catalogue.json", R"({"title":"More games","id":"x","games":[)" + games + "]}");
  }
  /// A screen with the house-ad panel; the downloader is not started yet.
  AdsDownloader& Screen(const std::string& catalogueUrl, bool autoShow = true) {
    AdsDownloader* out = nullptr;
    World::Get().Build([&] {
      GameObject& panel = CreateObject("HouseAd");
      panel.Add<Image>();
      CreateObject("Name", &panel.transform()).Add<Text>();
      CreateObject("Install", &panel.transform()).Add<Button>();
      out = &CreateObject("Screen").Add<AdsDownloader>();
      out->houseAd = panel;
      out->CurrentGameName = "Bling Road";
      out->secondCatalogueUrl = catalogueUrl;
      out->autoShowAdWhenRedy = autoShow;
    });
    return *out;
  }
  bool StepUntil(const std::function<bool()>& done, int frames = 240) {
    auto& http = World::Get().Service<HttpClient>();
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      http.WaitForActivity(2);
      tw.StepFrames(1);
    }
    return done();
  }
  static std::string Shown(AdsDownloader& ads) {
    return ads.houseAd->transform().GetChild(0).gameObject().Get<Text>()->text;
  }
  /// Waits for the pop-up to finish, at its final size.
  bool Presented(AdsDownloader& ads) {
    return StepUntil(
        [&] { return ads.houseAd->activeSelf() && ads.houseAd->transform().localScale().x == ads.maxSize; });
  }

  testing_support::TestWorld tw;
  testing_support::TempDir dir;
  std::vector<std::string> launched;
};

TEST_F(Remote, TheCatalogueRotatesFromTheSavedCounterAndTheInstallButtonOpensTheEntryShown) {
  Prefs::SetInt("houseAdCount", 7);  // three entries: index 1 first
  AdsDownloader& ads = Screen(Catalogue({"Alpha", "Beta", "Gamma"}));
  ASSERT_TRUE(Presented(ads));
  EXPECT_EQ(Shown(ads), "Beta");
  EXPECT_EQ(Prefs::GetInt("houseAdCount", 0), 2);
  ads.HideHouseAd();  // hidden at once; the next entry pops up when its picture is in
  EXPECT_FALSE(ads.houseAd->activeSelf());
  ASSERT_TRUE(Presented(ads));
  EXPECT_EQ(Shown(ads), "Gamma");
  EXPECT_EQ(Prefs::GetInt("houseAdCount", 0), 3);
  ads.houseAd->transform().GetChild(1).gameObject().Get<Button>()->onClick.Invoke();
  ASSERT_EQ(launched.size(), 1u);  // the second presentation's address only
  EXPECT_EQ(launched[0], "https://example.com/Gamma");
}

TEST_F(Remote, TheGameSkipsItsOwnEntryAndALaterScreenFetchesNoCatalogue) {
  AdsDownloader& first = Screen(Catalogue({"Bling Road", "Beta"}));
  ASSERT_TRUE(Presented(first));
  EXPECT_EQ(Shown(first), "Beta");  // index 0 was this game: skipped before its picture was fetched
  EXPECT_EQ(Prefs::GetInt("houseAdCount", 0), 2);
  ASSERT_TRUE(GameManager::JsonData().has_value());
  // A second screen in the same run goes straight to the picture: its catalogue address is never read.
  AdsDownloader& second = Screen("file:///nonexistent/catalogue.json");
  ASSERT_TRUE(Presented(second));
  EXPECT_FALSE(tw.log().Contains("nonexistent"));
}

// A downloaded name is shown cut to 32 characters: two million of them took
// the text layout minutes for one frame, and a few hundred covered the hub.
TEST_F(Remote, ALongNameIsShownCutToOneShortLine) {
  const std::string e = "\u00e9";  // two bytes in UTF-8
  struct Case {
    std::string name, shown;
  };
  std::string e32, e31;
  for (int i = 0; i < 32; ++i) e32 += e;
  for (int i = 0; i < 31; ++i) e31 += e;
  const Case cases[] = {
      {std::string(50000, 'W'), std::string(31, 'W') + "\u2026"},  // far more than a line, within the catalogue bound
      {e32, e32},                                                  // exactly 32 characters: whole
      {e32 + "x", e31 + "\u2026"},                                 // cut between characters, never inside one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    GameManager::JsonData().reset();
    AdsDownloader& ads = Screen(Catalogue({c.name}));
    ASSERT_TRUE(Presented(ads));
    EXPECT_EQ(Shown(ads), c.shown);
  }
}

TEST_F(Remote, WithoutAutoShowThePanelWaitsForShowHouseAd) {
  AdsDownloader& ads = Screen(Catalogue({"Alpha"}), false);
  ASSERT_TRUE(StepUntil([&] { return ads.isHouseAdready; }));
  tw.StepFrames(5);
  EXPECT_FALSE(ads.houseAd->activeSelf());
  ads.ShowHouseAd();
  EXPECT_TRUE(Presented(ads));
}

TEST_F(Remote, FailedOrBrokenDownloadsShowNothingAndTryAgainNextTime) {
  AdsDownloader& missing = Screen("file:///nonexistent/catalogue.json");
  tw.StepFrames(30);
  EXPECT_FALSE(missing.houseAd->activeSelf());
  EXPECT_FALSE(GameManager::JsonData().has_value());
  tw.log().Clear();
  AdsDownloader& broken = Screen(Write("broken.json", "{ not json"));
  tw.StepFrames(30);
  EXPECT_FALSE(broken.houseAd->activeSelf());
  ASSERT_EQ(tw.log().Texts().size(), 1u);  // the operators learn why no panel shows
  EXPECT_NE(tw.log().Texts()[0].find("broken.json is not valid"), std::string::npos) << tw.log().Texts()[0];
  // Neither failure is remembered: the next screen fetches again and shows the game.
  AdsDownloader& good = Screen(Catalogue({"Alpha"}));
  ASSERT_TRUE(Presented(good));
  EXPECT_EQ(Shown(good), "Alpha");
  // A catalogue without games, in a run that has none yet.
  GameManager::JsonData().reset();
  AdsDownloader& empty = Screen(Write("empty.json", R"({"games":[]})"));
  tw.StepFrames(30);
  EXPECT_FALSE(empty.houseAd->activeSelf());
}

std::string CatalogueNaming(const std::string& pictureUrl) {
  return R"({"games":[{"gameName":"Alpha","gameURL":"https://example.com/a","gameImageURL":")" + pictureUrl + R"("}]})";
}

TEST_F(Remote, APictureTheCatalogueNamesIsFetchedOnlyFromWhereItMayComeAndABadOneIsOneLogLine) {
  testing_support::FifoWatch fifo(dir.str() + "/fifo");
  ASSERT_TRUE(fifo.made);
  Texture art(64, 64);
  art.Fill(Color(1, 0, 0, 1));
  const std::vector<uint8_t> png = EncodePng(art), jpeg = testing_support::EncodeJpeg(art);
  testing_support::Loopback<> web;
  std::map<std::string, std::string> served;
  web.server.Get(R"(/(.+))", [&](const httplib::Request& req, httplib::Response& res) {
    res.set_header("Connection", "close");  // the server outlives no kept-alive connection at the end
    auto it = served.find(req.matches[1]);
    if (it == served.end()) return void(res.status = 404);
    res.set_content(it->second, "application/octet-stream");
  });
  served["half.png"] = std::string(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
  served["half.jpg"] = std::string(jpeg.begin(), jpeg.begin() + static_cast<long>(jpeg.size() / 2));
  web.Start();
  struct Case {
    bool catalogueOnTheWeb;  // else a file:// catalogue in the test's folder, as the build could ship one
    std::string picture;
    std::string error;
  };
  const Case cases[] = {
      {true, "file:///etc/passwd", "refused"},
      {true, fifo.Url(), "refused"},
      {false, "file:///etc/passwd", "refused"},  // outside the catalogue's folder
      {false, fifo.Url(), "not a regular file"},
      {true, web.Url("/half.png"), "not a picture"},
      {true, web.Url("/half.jpg"), "not a picture"},
      {true, "half.png", "not a picture"},                    // relative to the catalogue: on its server
      {false, "../../../../../../../etc/passwd", "refused"},  // relative, but out of the catalogue's folder
      {true, "", "no address"},
      {true, "gopher://127.0.0.1/x", "unsupported URL"},
  };
  int k = 0;
  for (const Case& c : cases) {
    GameManager::JsonData().reset();
    const std::string name = "c" + std::to_string(k++) + ".json";
    served[name] = CatalogueNaming(c.picture);
    const std::string catalogue = c.catalogueOnTheWeb ? web.Url("/" + name) : Write(name, served[name]);
    tw.log().Clear();
    AdsDownloader& ads = Screen(catalogue);
    EXPECT_TRUE(StepUntil([&] { return !tw.log().Texts().empty(); })) << c.picture;
    tw.StepFrames(30);  // frames go on; nothing more comes
    ASSERT_EQ(tw.log().Texts().size(), 1u) << c.picture;
    const std::string line = tw.log().Texts()[0];
    EXPECT_NE(line.find(c.error), std::string::npos) << line;
    EXPECT_NE(line.find(c.picture), std::string::npos) << line;
    EXPECT_NE(line.find("the house-ad catalogue " + catalogue + ", the picture of 'Alpha': "), std::string::npos)
        << line;
    EXPECT_FALSE(ads.isHouseAdready) << c.picture;
    EXPECT_FALSE(ads.houseAd->activeSelf()) << c.picture;
  }
  EXPECT_FALSE(fifo.readerSeen) << "the FIFO was opened for reading";
}

TEST_F(Remote, TheExampleCatalogueShowsOurGamesWithThePicturesBesideIt) {
  AdsDownloader& ads = Screen(content::FileUrl(std::string(BLINGROAD_SOURCE_DIR) + "/docs/examples/house-ads.json"));
  for (const char* name : {"Rocket Hop", "Jelly Stack", "Reef Dash"}) {
    ASSERT_TRUE(Presented(ads)) << name;
    EXPECT_EQ(Shown(ads), name);
    const auto& picture = ads.houseAd->Get<Image>()->sprite;
    ASSERT_TRUE(picture && picture->texture);
    EXPECT_EQ(picture->texture->width(), 860);
    ads.houseAd->transform().GetChild(1).gameObject().Get<Button>()->onClick.Invoke();
    ASSERT_FALSE(launched.empty());
    EXPECT_NE(launched.back().find(".example.invalid/"), std::string::npos) << launched.back();
    ads.HideHouseAd();
  }
}

TEST(HouseAdText, ParseUnwrapsTheJsonBetweenTheMarkers) {
  struct Case {
    const char* text;
    std::optional<std::string> json;
  };
  const Case cases[] = {
      {R"(abc_QZ_def_QZ_{\"games\":[]}_QZ___tail)", std::string(R"({"games":[]})")},
      {R"(xyz_QZ_123_QZ_a\\b\nc_QZ___)", std::string("a\\b\nc")},
      {R"(abc_QZ_{\"games\":[]}_QZ___)", std::nullopt},  // one marker before the end marker
      {"no markers at all", std::nullopt},
      {"a_QZ_b_QZ_c_QZ___", std::nullopt},  // fewer than three characters before the first marker
  };
  for (const Case& c : cases) EXPECT_EQ(AdsDownloader::parse(c.text), c.json) << c.text;
}

TEST_F(Remote, TheSettingsSetTheNetworkOrderAndTheFrequencyWithItsReviewRule) {
  struct Case {
    const char* json;
    Sequence first;
  };
  const Case orders[] = {{R"({"isLocationNetworkFirst":1})", Sequence::LocationNetwork},
                         {R"({"isLocationNetworkFirst":0})", Sequence::PlacementNetwork},
                         {R"({"isLocationNetworkFirst":2})", Sequence::PlacementNetwork},
                         {R"({"frequency":3})", Sequence::PlacementNetwork}};
  for (const Case& c : orders) {
    AdFileDownloader* settings = nullptr;
    AdManager* manager = nullptr;
    World::Get().Build([&] {
      GameObject& o = CreateObject("AdObject");
      manager = &o.Add<AdManager>();
      settings = &o.Add<AdFileDownloader>();
      settings->settingsUrl = Write("settings.json", c.json);
    });
    ASSERT_TRUE(StepUntil([&] { return settings->freq != 0 || manager->priority[0] == c.first; }));
    tw.StepFrames(2);
    EXPECT_EQ(manager->priority[0], c.first) << c.json;
    Destroy(settings->gameObject());
    tw.StepFrames(1);
  }
  // The review rule against this build's version, "1.0".
  AdFileDownloader* settings = nullptr;
  World::Get().Build([&] { settings = &CreateObject("Settings").Add<AdFileDownloader>(); });
  AdFileDownloader& review = *settings;
  review.Processjson(R"({"isInReview":1,"reviewVersion":1.0,"reviewAdfrequency":0,"frequency":3})");
  EXPECT_EQ(review.Frequency(), 0);
  review.Processjson(R"({"isInReview":1,"reviewVersion":1.2,"reviewAdfrequency":0,"frequency":3})");
  EXPECT_EQ(review.Frequency(), 3);
  review.Processjson(R"({"isInReview":0,"reviewVersion":1.0,"reviewAdfrequency":0,"frequency":3})");
  EXPECT_EQ(review.Frequency(), 3);
}

TEST_F(Remote, SettingsThatFailOrAreNotJsonAreLoggedAndChangeNothing) {
  for (std::string url : {std::string("file:///nonexistent/settings.json"), Write("bad.json", "[1, 2")}) {
    AdFileDownloader* settings = nullptr;
    AdManager* manager = nullptr;
    World::Get().Build([&] {
      GameObject& o = CreateObject("AdObject");
      manager = &o.Add<AdManager>();
      settings = &o.Add<AdFileDownloader>();
      settings->settingsUrl = url;
    });
    const size_t lines = tw.log().Texts().size();
    ASSERT_TRUE(StepUntil([&] { return tw.log().Texts().size() > lines; }));
    // The line names the address, so that the operators know which file to mend.
    EXPECT_NE(tw.log().Texts().back().find(url), std::string::npos) << tw.log().Texts().back();
    EXPECT_EQ(manager->priority[0], Sequence::LocationNetwork);  // the default order stays
    EXPECT_EQ(settings->Frequency(), 0);
    Destroy(settings->gameObject());
    tw.StepFrames(1);
  }
}

// A server that answers with a header line past libcurl's 100 KB cap (a
// probe sent 20 MB; 1 MB is as far past it and quick): the line said only
// libcurl's "Out of memory", as if the game had run out. It now says what was
// being fetched, from where, and what the library's words mean here.
TEST_F(Remote, AFailedFetchSaysWhatItWasForAndFromWhere) {
  testing_support::Loopback<> web;
  web.server.Get(R"(/(catalogue|settings))", [](const httplib::Request&, httplib::Response& res) {
    res.set_header("X-Padding", std::string(1 << 20, 'h'));
    res.set_content("{}", "application/json");
  });
  web.Start();
  const std::string catalogue = web.Url("/catalogue"), settingsUrl = web.Url("/settings");
  Screen(catalogue);
  World::Get().Build([&] {
    GameObject& o = CreateObject("AdObject");
    o.Add<AdManager>();
    o.Add<AdFileDownloader>().settingsUrl = settingsUrl;
  });
  auto said = [&](const std::string& fragment) {
    for (const std::string& line : tw.log().Texts())
      if (line.find(fragment) != std::string::npos) return true;
    return false;
  };
  const std::string why = "the response cannot be taken in: a header longer than libcurl takes (100 KB)";
  ASSERT_TRUE(StepUntil(
      [&] { return said("the house-ad catalogue is not read: ") && said("the ad settings are not read: "); }));
  EXPECT_TRUE(said("the house-ad catalogue is not read: " + why)) << testing::PrintToString(tw.log().Texts());
  EXPECT_TRUE(said("the ad settings are not read: " + why)) << testing::PrintToString(tw.log().Texts());
  EXPECT_TRUE(said("(GET " + catalogue)) << testing::PrintToString(tw.log().Texts());
  EXPECT_TRUE(said("(GET " + settingsUrl)) << testing::PrintToString(tw.log().Texts());
}

// A catalogue or settings document far larger than any real one (a few
// hundred bytes) is refused by its size, before the main thread parses it:
// an 8 MB catalogue held a frame for about 100 ms. Padding keeps it valid
// JSON, so only the size can refuse it.
TEST_F(Remote, ACatalogueOrSettingsFarLargerThanARealOneIsRefusedWithOneLine) {
  const std::string padding(200 * 1024, ' ');
  const std::string catalogue = CatalogueNaming(Picture("big.png")) + padding;
  const std::string settings = std::string(R"({"isLocationNetworkFirst":0})") + padding;
  testing_support::Loopback<> web;
  web.server.Get(R"(/(catalogue|settings))", [&](const httplib::Request& req, httplib::Response& res) {
    res.set_header("Connection", "close");
    const std::string body = req.matches[1] == "catalogue" ? catalogue : settings;
    res.set_chunked_content_provider("application/json", [body](size_t offset, httplib::DataSink& sink) {
      if (offset >= body.size()) {
        sink.done();
        return true;
      }
      return sink.write(body.data() + offset, std::min<size_t>(4096, body.size() - offset));
    });
  });
  web.Start();
  for (const std::string& url : {Write("big.json", catalogue), web.Url("/catalogue")}) {
    SCOPED_TRACE(url);
    GameManager::JsonData().reset();
    tw.log().Clear();
    AdsDownloader& ads = Screen(url);
    EXPECT_TRUE(StepUntil([&] { return !tw.log().Texts().empty(); }));
    tw.StepFrames(30);
    ASSERT_EQ(tw.log().Texts().size(), 1u);
    EXPECT_NE(tw.log().Texts()[0].find("the house-ad catalogue " + url + " is not read: it is larger than the "),
              std::string::npos)
        << tw.log().Texts()[0];
    EXPECT_FALSE(GameManager::JsonData().has_value());
    EXPECT_FALSE(ads.houseAd->activeSelf());
  }
  for (const std::string& url : {Write("big-settings.json", settings), web.Url("/settings")}) {
    SCOPED_TRACE(url);
    AdFileDownloader* downloader = nullptr;
    AdManager* manager = nullptr;
    World::Get().Build([&] {
      GameObject& o = CreateObject("AdObject");
      manager = &o.Add<AdManager>();
      downloader = &o.Add<AdFileDownloader>();
      downloader->settingsUrl = url;
    });
    tw.log().Clear();
    ASSERT_TRUE(StepUntil([&] { return !tw.log().Texts().empty(); }));
    EXPECT_NE(tw.log().Texts().back().find("the ad settings " + url + " are not read: they are larger than the "),
              std::string::npos)
        << tw.log().Texts().back();
    EXPECT_EQ(manager->priority[0], Sequence::LocationNetwork);  // the default order stays
    Destroy(downloader->gameObject());
    tw.StepFrames(1);
  }
}

TEST(HouseAdBackdrop, FollowsThePanel) {
  testing_support::TestWorld tw;
  GameObject *panel = nullptr, *dim = nullptr;
  World::Get().Build([&] {
    panel = &CreateObject("Panel");
    dim = &CreateObject("Dim");
    auto& follow = CreateObject("Follow").Add<houseAds::HouseadsActivate>();
    follow.Listner = *dim;
    follow.activater = *panel;
    panel->SetActive(false);
  });
  tw.StepFrames(1);
  EXPECT_FALSE(dim->activeSelf());
  panel->SetActive(true);
  tw.StepFrames(1);
  EXPECT_TRUE(dim->activeSelf());
}

}  // namespace
