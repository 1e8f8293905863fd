/*
 * Builds a portrait-style menu once per scene load: ads and notification objects and a camera
 * first, then a canvas whose texts are filled from the saved coins and level. Nothing here updates
 * those texts afterwards, so they show the values read during the build. Each button's listener
 * leaves by loading another scene by name, and what the next scene needs to know goes through
 * Prefs.
 */
#include "content/HubScene.h"

#include "ads/AdManager.h"
#include "content/AdObject.h"
#include "content/NotificationObject.h"
#include "content/ContentKit.h"
#include "platform/core/Format.h"
#include "platform/core/World.h"
#include "platform/media/Camera.h"
#include "platform/store/PreferencesStore.h"
#include "platform/ui/Button.h"
#include "playerdata/PlayerData.h"

namespace content {

using namespace platform;

void BuildHubScene(Scene&) {
  AddAdObject();
  AddNotificationObject();
  CreateObject("Main Camera").Add<Camera>().backgroundColor = Color::Hex(0x2b1a5e);
  GameObject& canvas = CreateCanvas("Canvas");
  Transform& c = canvas.transform();
  UiText("Title", c, {0.5f, 1}, {1000, 180}, {0, -260}, "Bling Road", 130, Color::Hex(0xffd23f), true);
  UiImage("CoinIcon", c, {0.5f, 1}, {90, 90}, {-150, -460}, Color::white(), CoinSprite()).raycastTarget = false;
  Text& coins = UiText("CoinText", c, {0.5f, 1}, {300, 90}, {60, -460}, Format::Grouped(PlayerData::Coins()), 64,
                       Color::white(), true);
  // Left-aligned, the number starts at its box's left edge, 60 - 150 = -90, just right of the
  // icon's edge at -150 + 45 = -105, and longer balances grow away from the icon.
  coins.alignment = TextAnchor::MiddleLeft;
  // The first level not yet completed is the one to play.
  int next = Prefs::GetInt("Level", 0);
  UiText("NextLevel", c, {0.5f, 0.5f}, {900, 100}, {0, 120}, "Level " + std::to_string(next + 1), 80, Color::white(),
         true);
  Button& play = UiButton("PlayButton", c, {0.5f, 0.5f}, {600, 170}, {0, -80}, "PLAY", Color::Hex(0x2fbf4a), 80);
  // The index is captured by value and stays zero-based: a saved 4 reads "Level 5" above but
  // stores 4. It is stored before the load is requested, so the new scene can read it.
  play.onClick.AddPersistentListener([next] {
    Prefs::SetInt("SelectedLevel", next);
    SceneManager::LoadScene("Game");
  });
  Button& levels = UiButton("LevelsButton", c, {0.5f, 0.5f}, {600, 140}, {0, -290}, "LEVELS", Color::Hex(0x7048e8), 64);
  levels.onClick.AddPersistentListener([] { SceneManager::LoadScene("LevelSelection"); });
  Button& daily = UiButton("DailyButton", c, {0.5f, 0.5f}, {600, 140}, {0, -460}, "DAILY GIFT", Color::Hex(0xf08c00), 64);
  daily.onClick.AddPersistentListener([] {
    // Without an ad manager the gift still opens; the load doesn't depend on the ad's outcome.
    if (auto* ads = CoustomAdsScriptsByQZ::AdManager::Instance()) ads->ShowInterstitialAd();
    SceneManager::LoadScene("DailyReward");
  });
  Button& settings = UiButton("SettingsButton", c, {1, 1}, {150, 120}, {-110, -90}, "\u2699", Color::Hex(0x7048e8), 72);
  settings.onClick.AddPersistentListener([] { SceneManager::LoadScene("SettingsScene"); });
  // Centres 170 apart leave 30 units between these 140-high buttons.
  Button& spin = UiButton("SpinButton", c, {0.5f, 0.5f}, {600, 140}, {0, -630}, "LUCKY SPIN", Color::Hex(0xe64980), 64);
  spin.onClick.AddPersistentListener([] {
    if (auto* ads = CoustomAdsScriptsByQZ::AdManager::Instance()) ads->ShowInterstitialAd();
    SceneManager::LoadScene("Spin");
  });
  UiText("Hint", c, {0.5f, 0}, {1000, 160}, {0, 130}, "Hold to walk, move to steer.\nGrab the money, dodge the rags!",
         48, Color(1, 1, 1, 0.85f));
}

}  // namespace content
