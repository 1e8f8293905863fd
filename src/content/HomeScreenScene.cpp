// HomeScreenScene: builder of the "HomeScreen" hub, wired to menus'
// HomeScreen, the house ads and the free-coins offer. Main thread, inside a
// scene build.
#include "content/HomeScreenScene.h"

#include "ads/AdsDownloader.h"
#include "ads/HouseadsActivate.h"
#include "content/ContentKit.h"
#include "content/MenuKit.h"
#include "content/Pictures.h"
#include "content/Urls.h"
#include "menus/HomeScreen.h"
#include "platform/core/World.h"
#include "platform/store/PreferencesStore.h"
#include "platform/ui/Button.h"
#include "playerdata/PlayerData.h"
#include "rewards/Avialability.h"
#include "rewards/RewadedScene.h"

namespace content {

using namespace platform;

namespace {

// The hub's look, in one place.
struct HomeStyle {
  TextStyle title{.fontSize = 130, .color = kMenuLook.gold, .bold = true};
  TextStyle nextLevel{.fontSize = 80, .bold = true};
  TextStyle badgeCount{.fontSize = 38, .bold = true};
  TextStyle adName{.fontSize = 68, .bold = true, .shrinkToFit = true};  // a downloaded name: one line
  TextStyle hint{.fontSize = 48, .color = Color(1, 1, 1, 0.85f)};
  Color daily = Color::Hex(0xf08c00);
  Color spin = Color::Hex(0xe64980);
  Color shop = Color::Hex(0x1c7ed6);
  Color freeCoins = Color::Hex(0x2f9e44);
  Color adPanel = Color::white();  // the picture of the other game shows through it
};
constexpr HomeStyle kStyle;

/// A red dot with a saved count on a button's corner, shown (and the button
/// pulsing) while the count is above 0.
void Badge(Button& button, const std::string& key) {
  Image& dot = UiImage("Badge", button.transform(),
                       {.place = {.anchor = {1, 1}, .size = {64, 64}, .offset = {-10, -10}},
                        .color = kMenuLook.stop,
                        .sprite = DiscSprite()});
  Text& count = UiText("Count", dot.transform(), {.place = {.size = {64, 64}}, .style = kStyle.badgeCount});
  auto& badge = button.gameObject().Add<Avialability>();
  badge.Key = key;
  badge.OffItemOnUnavilable = {dot.gameObject()};
  badge.text = count;
  badge.WhereToAdComponent = button.gameObject();
}

/// The house-ad panel over a dimmed hub: the picture of another game, its
/// name, an install button and a close button; hidden until a picture arrives.
void AddHouseAd(Transform& c) {
  // Both swallow the taps meant for the hub beneath.
  Image& dim =
      UiImage("HouseAdBackdrop", c, {.place = {.size = {1080, 1920}}, .color = kMenuLook.dim, .raycastTarget = true});
  FillParent(*dim.rectTransform());
  dim.gameObject().SetActive(false);  // HouseadsActivate shows it with the panel
  Image& panel = UiImage("HouseAd", c,
                         {.place = {.size = {860, 1000}, .offset = {0, 60}},
                          .landscape = UiPlace{.size = {800, 940}},
                          .color = kStyle.adPanel,
                          .raycastTarget = true});
  UiText("Name", panel.transform(),
         {.place = {.anchor = {0.5f, 0}, .size = {800, 100}, .offset = {0, 240}}, .style = kStyle.adName});
  UiButton("InstallButton", panel.transform(),
           {.place = {.anchor = {0.5f, 0}, .size = {480, 140}, .offset = {0, 100}},
            .label = "INSTALL",
            .color = kMenuLook.go,
            .fontSize = 64});
  Button& close = UiButton("CloseButton", panel.transform(),
                           {.place = {.anchor = {1, 1}, .size = {110, 110}, .offset = {-40, -40}},
                            .label = "X",
                            .color = kMenuLook.stop,
                            .fontSize = 60});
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

// In landscape the way into the levels (the runner, the next level, PLAY)
// stands left of the centre, the other screens' buttons right of it.
constexpr float kWidePlayX = -360;

/// One of the hub's buttons to another screen, in the grid under PLAY in
/// portrait, in the right half in landscape (where PLAY takes the left).
Button& HubButton(Transform& c, const std::string& name, const std::string& label, Vec2 size, Vec2 at, Vec2 wideAt,
                  Color color, int fontSize) {
  return UiButton(name, c,
                  {.place = {.size = size, .offset = at},
                   .landscape = UiPlace{.size = size, .offset = wideAt},
                   .label = label,
                   .color = color,
                   .fontSize = fontSize});
}

/// The way into the levels: the next level's number, the play button, the
/// runner beside it and the loading bar that fills while the levels load.
void BuildWayIntoLevels(Transform& c, HomeScreen& home) {
  HomeScreen* self = &home;
  // The first level not yet completed is the one to play.
  UiText("NextLevel", c,
         {.place = {.size = {600, 100}, .offset = {0, 220}},
          .landscape = UiPlace{.size = {600, 100}, .offset = {kWidePlayX, 110}},
          .text = "Level " + std::to_string(PlayerData::Level() + 1),
          .style = kStyle.nextLevel});
  Button& play = HubButton(c, "PlayButton", "PLAY", {600, 170}, {0, 40}, {kWidePlayX, -50}, kMenuLook.go, 80);
  play.onClick.AddPersistentListener([self] { self->PlayButton(); });
  // The runner in bling beside the way into the levels, as the player wants to end a level.
  // Clear of the window's left edge by a margin, and of PLAY's left end.
  constexpr float kRunnerWidth = 190;
  constexpr Vec2 kRunner{kRunnerWidth, kRunnerWidth * kHubRunnerAspect.y / kHubRunnerAspect.x};
  UiImage("Runner", c,
          {.place = {.size = kRunner, .offset = {-410, 130}},
           .landscape = UiPlace{.size = kRunner, .offset = {kWidePlayX - 440, 20}},
           .sprite = HubRunnerPicture(kRunnerWidth)});
  // The loading bar under it, filling while the level selection loads.
  Image& track = UiImage("LoadingBar", c,
                         {.place = {.size = {600, 24}, .offset = {0, -80}},
                          .landscape = UiPlace{.size = {600, 24}, .offset = {kWidePlayX, -170}},
                          .color = kMenuLook.plate,
                          .sprite = RoundedRectSprite({600, 24})});
  Image& bar = UiImage("Fill", track.transform(),
                       {.place = {.size = {600, 24}}, .color = kMenuLook.gold, .sprite = RoundedRectSprite({600, 24})});
  bar.type = Image::Type::Filled;
  bar.fillAmount(0);
  home.fill = bar;
}

/// The hub's buttons to the other screens, two to a row, with their badges.
void BuildHubButtons(Transform& c, HomeScreen& home) {
  HomeScreen* self = &home;
  Button& daily = HubButton(c, "DailyButton", "DAILY GIFT", {420, 140}, {-225, -260}, {225, 110}, kStyle.daily, 52);
  daily.onClick.AddPersistentListener([self] { self->OpenDailyReward(); });
  Badge(daily, "AvilableDailyReward");
  Button& spin = HubButton(c, "SpinButton", "LUCKY SPIN", {420, 140}, {225, -260}, {675, 110}, kStyle.spin, 52);
  spin.onClick.AddPersistentListener([self] { self->PlaySpinButtonClick(); });
  Badge(spin, "spins");
  Button& shop = HubButton(c, "ShopButton", "BALL SHOP", {420, 140}, {-225, -430}, {225, -50}, kStyle.shop, 52);
  shop.onClick.AddPersistentListener([self] { self->PlaySkinsButtonClick(); });
  Button& free =
      HubButton(c, "FreeCoinsButton", "FREE COINS", {420, 140}, {225, -430}, {675, -50}, kStyle.freeCoins, 52);
  free.onClick.AddPersistentListener([self] { self->OpenRewardedVideo(); });
  Button& story = HubButton(c, "StoryButton", "THE STORY", {420, 120}, {-225, -600}, {225, -200}, kMenuLook.quiet, 48);
  Button& help = HubButton(c, "HelpButton", "HOW TO PLAY", {420, 120}, {225, -600}, {675, -200}, kMenuLook.quiet, 48);
  help.onClick.AddPersistentListener([] { SceneManager::LoadScene("Help"); });
  story.onClick.AddPersistentListener([] { SceneManager::LoadScene("Story"); });
}

/// The settings and privacy buttons in the top corners.
void BuildCornerButtons(Transform& c, HomeScreen& home) {
  HomeScreen* self = &home;
  Button& settings = UiButton("SettingsButton", c,
                              {.place = {.anchor = {1, 1}, .size = {150, 120}, .offset = {-110, -90}},
                               .label = "\u2699",
                               .color = kMenuLook.step,
                               .fontSize = 72});
  settings.onClick.AddPersistentListener([self] { self->OpenSettings(); });
  Button& privacy = UiButton("PrivacyButton", c,
                             {.place = {.anchor = {0, 1}, .size = {220, 100}, .offset = {140, -90}},
                              .label = "Privacy",
                              .color = kMenuLook.quiet,
                              .fontSize = 44});
  privacy.onClick.AddPersistentListener([self] { self->PpButton(); });
}

}  // namespace

void BuildHomeScreenScene(Scene&) {
  GameObject& canvas = BeginMenuScene().canvas;
  Transform& c = canvas.transform();
  auto& home = canvas.Add<HomeScreen>();

  UiText("Title", c,
         {.place = {.anchor = {0.5f, 1}, .size = {1000, 180}, .offset = {0, -260}},
          .landscape = UiPlace{.anchor = {0.5f, 1}, .size = {1000, 180}, .offset = {0, -130}},
          .text = "Bling Road",
          .style = kStyle.title});
  CoinCounter(c, -460, -270);
  BuildWayIntoLevels(c, home);
  BuildHubButtons(c, home);
  BuildCornerButtons(c, home);
  UiText("Hint", c,
         {.place = {.anchor = {0.5f, 0}, .size = {1000, 160}, .offset = {0, 130}},
          .landscape = UiPlace{.anchor = {0.5f, 0}, .size = {1600, 130}, .offset = {0, 90}},
          .text = "Hold to walk, move to steer.\nGrab the money, dodge the rags!",
          .style = kStyle.hint});
  AddHouseAd(c);  // last, over everything
}

}  // namespace content
