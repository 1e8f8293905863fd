// HomeScreenScene: builder of the "HomeScreen" hub, wired to menus'
// HomeScreen, the house ads and the free-coins offer. Main thread, inside a
// scene build.
#include "content/HomeScreenScene.h"

#include "ads/HouseAds.h"
#include "content/ContentKit.h"
#include "content/MenuKit.h"
#include "content/Urls.h"
#include "menus/HomeScreen.h"
#include "platform/core/World.h"
#include "platform/store/PreferencesStore.h"
#include "platform/ui/Button.h"
#include "playerdata/PlayerData.h"
#include "rewards/RewadedScene.h"

namespace content {

using namespace platform;

namespace {

/// A red dot with a saved count on a button's corner, shown (and the button
/// pulsing) while the count is above 0.
void Badge(Button& button, const std::string& key) {
  Image& dot = UiImage("Badge", button.transform(), {1, 1}, {64, 64}, {-10, -10}, Color::Hex(0xe03131), DiscSprite());
  dot.raycastTarget = false;
  Text& count = UiText("Count", dot.transform(), {0.5f, 0.5f}, {64, 64}, {}, "", 38, Color::white(), true);
  auto& badge = button.gameObject().Add<Avialability>();
  badge.Key = key;
  badge.OffItemOnUnavilable = {dot.gameObject()};
  badge.text = count;
  badge.WhereToAdComponent = button.gameObject();
}

/// The house-ad panel over a dimmed hub: the picture of another game, its
/// name, an install button and a close button; hidden until a picture arrives.
void AddHouseAd(Transform& c) {
  Image& dim = UiImage("HouseAdBackdrop", c, {0.5f, 0.5f}, {1080, 1920}, {}, Color(0, 0, 0, 0.6f));
  dim.gameObject().SetActive(false);  // HouseadsActivate shows it with the panel
  Image& panel = UiImage("HouseAd", c, {0.5f, 0.5f}, {860, 1000}, {0, 60}, Color::white());
  UiText("Name", panel.transform(), {0.5f, 0}, {800, 100}, {0, 240}, "", 68, Color::white(), true);
  UiButton("InstallButton", panel.transform(), {0.5f, 0}, {480, 140}, {0, 100}, "INSTALL", Color::Hex(0x2fbf4a), 64);
  Button& close =
      UiButton("CloseButton", panel.transform(), {1, 1}, {110, 110}, {-40, -40}, "X", Color::Hex(0xe03131), 60);
  auto& ads = c.gameObject().Add<houseAds::AdsDownloader>();
  ads.houseAd = panel.gameObject();
  ads.CurrentGameName = "Bling Road";
  ads.firstCatalogueUrl = Urls::Get("catalogue1");
  ads.secondCatalogueUrl = Urls::Get("catalogue2");
  ads.firstCatalogueOrigin = Urls::Origin("catalogue1");
  ads.secondCatalogueOrigin = Urls::Origin("catalogue2");
  houseAds::AdsDownloader* self = &ads;
  close.onClick.AddPersistentListener([self] { self->HideHouseAd(); });
  auto& follow = c.gameObject().Add<houseAds::HouseadsActivate>();
  follow.Listner = dim.gameObject();
  follow.activater = panel.gameObject();
}

}  // namespace

void BuildHomeScreenScene(Scene&) {
  GameObject& canvas = BeginMenuScene().canvas;
  Transform& c = canvas.transform();
  auto& home = canvas.Add<HomeScreen>();
  HomeScreen* self = &home;

  UiText("Title", c, {0.5f, 1}, {1000, 180}, {0, -260}, "Bling Road", 130, Color::Hex(0xffd23f), true);
  CoinCounter(c, -460);
  // The first level not yet completed is the one to play.
  UiText("NextLevel", c, {0.5f, 0.5f}, {900, 100}, {0, 220}, "Level " + std::to_string(PlayerData::Level() + 1), 80,
         Color::white(), true);
  Button& play = UiButton("PlayButton", c, {0.5f, 0.5f}, {600, 170}, {0, 40}, "PLAY", Color::Hex(0x2fbf4a), 80);
  play.onClick.AddPersistentListener([self] { self->PlayButton(); });
  // The loading bar under it, filling while the level selection loads.
  Image& track =
      UiImage("LoadingBar", c, {0.5f, 0.5f}, {600, 24}, {0, -80}, Color::Hex(0x3d2b7a), RoundedRectSprite({600, 24}));
  track.raycastTarget = false;
  Image& bar = UiImage("Fill", track.transform(), {0.5f, 0.5f}, {600, 24}, {}, Color::Hex(0xffd23f),
                       RoundedRectSprite({600, 24}));
  bar.raycastTarget = false;
  bar.type = Image::Type::Filled;
  bar.fillAmount(0);
  home.fill = bar;

  Button& daily =
      UiButton("DailyButton", c, {0.5f, 0.5f}, {420, 140}, {-225, -260}, "DAILY GIFT", Color::Hex(0xf08c00), 52);
  daily.onClick.AddPersistentListener([self] { self->OpenDailyReward(); });
  Badge(daily, "AvilableDailyReward");
  Button& spin =
      UiButton("SpinButton", c, {0.5f, 0.5f}, {420, 140}, {225, -260}, "LUCKY SPIN", Color::Hex(0xe64980), 52);
  spin.onClick.AddPersistentListener([self] { self->PlaySpinButtonClick(); });
  Badge(spin, "spins");
  Button& shop =
      UiButton("ShopButton", c, {0.5f, 0.5f}, {420, 140}, {-225, -430}, "BALL SHOP", Color::Hex(0x1c7ed6), 52);
  shop.onClick.AddPersistentListener([self] { self->PlaySkinsButtonClick(); });
  Button& free =
      UiButton("FreeCoinsButton", c, {0.5f, 0.5f}, {420, 140}, {225, -430}, "FREE COINS", Color::Hex(0x2f9e44), 52);
  free.onClick.AddPersistentListener([self] { self->OpenRewardedVideo(); });
  Button& story =
      UiButton("StoryButton", c, {0.5f, 0.5f}, {420, 120}, {-225, -600}, "THE STORY", Color::Hex(0x5f5585), 48);
  Button& help =
      UiButton("HelpButton", c, {0.5f, 0.5f}, {420, 120}, {225, -600}, "HOW TO PLAY", Color::Hex(0x5f5585), 48);
  help.onClick.AddPersistentListener([] { SceneManager::LoadScene("Help"); });
  story.onClick.AddPersistentListener([] { SceneManager::LoadScene("Story"); });
  Button& settings = UiButton("SettingsButton", c, {1, 1}, {150, 120}, {-110, -90}, "\u2699", Color::Hex(0x7048e8), 72);
  settings.onClick.AddPersistentListener([self] { self->OpenSettings(); });
  Button& privacy = UiButton("PrivacyButton", c, {0, 1}, {220, 100}, {140, -90}, "Privacy", Color::Hex(0x5f5585), 44);
  privacy.onClick.AddPersistentListener([self] { self->PpButton(); });
  UiText("Hint", c, {0.5f, 0}, {1000, 160}, {0, 130}, "Hold to walk, move to steer.\nGrab the money, dodge the rags!",
         48, Color(1, 1, 1, 0.85f));
  AddHouseAd(c);  // last, over everything
}

}  // namespace content
