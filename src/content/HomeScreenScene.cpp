#include "content/HomeScreenScene.h"

#include "content/AdObject.h"
#include "content/NotificationObject.h"
#include "content/ContentKit.h"
#include "menus/HomeScreen.h"
#include "rewards/RewadedScene.h"
#include "platform/core/Format.h"
#include "platform/core/World.h"
#include "platform/media/Camera.h"
#include "platform/store/PreferencesStore.h"
#include "platform/ui/Button.h"
#include "playerdata/PlayerData.h"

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

}  // namespace

void BuildHomeScreenScene(Scene&) {
  AddAdObject();
  AddNotificationObject();
  CreateObject("Main Camera").Add<Camera>().backgroundColor = Color::Hex(0x2b1a5e);
  GameObject& canvas = CreateCanvas("Canvas");
  Transform& c = canvas.transform();
  auto& home = canvas.Add<HomeScreen>();
  HomeScreen* self = &home;

  UiText("Title", c, {0.5f, 1}, {1000, 180}, {0, -260}, "Bling Road", 130, Color::Hex(0xffd23f), true);
  UiImage("CoinIcon", c, {0.5f, 1}, {90, 90}, {-150, -460}, Color::white(), CoinSprite()).raycastTarget = false;
  Text& coins = UiText("CoinText", c, {0.5f, 1}, {300, 90}, {60, -460}, Format::Grouped(PlayerData::Coins()), 64,
                       Color::white(), true);
  coins.alignment = TextAnchor::MiddleLeft;
  // The first level not yet completed is the one to play.
  UiText("NextLevel", c, {0.5f, 0.5f}, {900, 100}, {0, 220}, "Level " + std::to_string(Prefs::GetInt("Level", 0) + 1),
         80, Color::white(), true);
  Button& play = UiButton("PlayButton", c, {0.5f, 0.5f}, {600, 170}, {0, 40}, "PLAY", Color::Hex(0x2fbf4a), 80);
  play.onClick.AddPersistentListener([self] { self->PlayButton(); });
  // The loading bar under it, filling while the level selection loads.
  Image& track = UiImage("LoadingBar", c, {0.5f, 0.5f}, {600, 24}, {0, -80}, Color::Hex(0x3d2b7a), RoundedRectSprite({600, 24}));
  track.raycastTarget = false;
  Image& bar = UiImage("Fill", track.transform(), {0.5f, 0.5f}, {600, 24}, {}, Color::Hex(0xffd23f), RoundedRectSprite({600, 24}));
  bar.raycastTarget = false;
  bar.type = Image::Type::Filled;
  bar.fillAmount(0);
  home.fill = bar;

  Button& daily = UiButton("DailyButton", c, {0.5f, 0.5f}, {420, 140}, {-225, -260}, "DAILY GIFT", Color::Hex(0xf08c00), 52);
  daily.onClick.AddPersistentListener([self] { self->OpenDailyReward(); });
  Badge(daily, "AvilableDailyReward");
  Button& spin = UiButton("SpinButton", c, {0.5f, 0.5f}, {420, 140}, {225, -260}, "LUCKY SPIN", Color::Hex(0xe64980), 52);
  spin.onClick.AddPersistentListener([self] { self->PlaySpinButtonClick(); });
  Badge(spin, "spins");
  Button& shop = UiButton("ShopButton", c, {0.5f, 0.5f}, {420, 140}, {-225, -430}, "BALL SHOP", Color::Hex(0x1c7ed6), 52);
  shop.onClick.AddPersistentListener([self] { self->PlaySkinsButtonClick(); });
  Button& free = UiButton("FreeCoinsButton", c, {0.5f, 0.5f}, {420, 140}, {225, -430}, "FREE COINS", Color::Hex(0x2f9e44), 52);
  free.onClick.AddPersistentListener([self] { self->OpenRewardedVideo(); });
  Button& story = UiButton("StoryButton", c, {0.5f, 0.5f}, {420, 120}, {-225, -600}, "THE STORY", Color::Hex(0x5f5585), 48);
  Button& help = UiButton("HelpButton", c, {0.5f, 0.5f}, {420, 120}, {225, -600}, "HOW TO PLAY", Color::Hex(0x5f5585), 48);
  help.onClick.AddPersistentListener([] { SceneManager::LoadScene("Help"); });
  story.onClick.AddPersistentListener([] { SceneManager::LoadScene("Story"); });
  Button& settings = UiButton("SettingsButton", c, {1, 1}, {150, 120}, {-110, -90}, "\u2699", Color::Hex(0x7048e8), 72);
  settings.onClick.AddPersistentListener([self] { self->OpenSettings(); });
  Button& privacy = UiButton("PrivacyButton", c, {0, 1}, {220, 100}, {140, -90}, "Privacy", Color::Hex(0x5f5585), 44);
  privacy.onClick.AddPersistentListener([self] { self->PpButton(); });
  UiText("Hint", c, {0.5f, 0}, {1000, 160}, {0, 130}, "Hold to walk, move to steer.\nGrab the money, dodge the rags!",
         48, Color(1, 1, 1, 0.85f));
}

}  // namespace content
