// MenuKit: the pieces every menu scene of the game shares, so that they look
// alike and are built once: the scene's start (the ad and notification
// objects, the camera on the menus' purple, the canvas), the title with the
// back button, the coin counter and the dimmed dialog.
#pragma once

#include <optional>
#include <string>

#include "content/ContentKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/media/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace content {

/// The look every menu screen shares: its colours and the texts of its
/// shared pieces. A screen's own style table builds on these.
struct MenuLook {
  platform::Color background = platform::Color::Hex(0x2b1a5e);  // the camera's purple behind every menu
  platform::Color plate = platform::Color::Hex(0x3d2b7a);       // panels, cards, bar tracks
  platform::Color gold = platform::Color::Hex(0xffd23f);        // titles, fills, amounts
  platform::Color go = platform::Color::Hex(0x2fbf4a);          // play, claim, agree, buy
  platform::Color stop = platform::Color::Hex(0xe03131);        // back, close, badges
  platform::Color step = platform::Color::Hex(0x7048e8);        // arrows and dialog buttons
  platform::Color quiet = platform::Color::Hex(0x5f5585);       // buttons of lesser weight
  platform::Color dim = platform::Color(0, 0, 0, 0.6f);         // over a screen behind a dialog
  TextStyle title{.fontSize = 92, .color = gold, .bold = true};
  TextStyle coins{.fontSize = 64, .bold = true, .alignment = platform::TextAnchor::MiddleLeft, .shrinkToFit = true};
  TextStyle dialog{.fontSize = 54, .bold = true};
};
inline constexpr MenuLook kMenuLook;

struct MenuScene {
  platform::GameObject& camera;  // "Main Camera"
  platform::GameObject& canvas;  // "Canvas"
};

/// Starts a menu scene being built.
MenuScene BeginMenuScene();

/// A burst of gold coins at `at` under `parent` (in front of a camera, say), played by the screen.
platform::ParticleSystem& CoinBurst(platform::Transform& parent, platform::Vec3 at, int count);

/// "Title" at the top of the canvas and "BackButton" on its left; returns the button.
platform::Button& TitleWithBack(platform::Transform& canvas, const std::string& title, int fontSize = 92);

/// "CoinIcon" and "CoinText" (the balance, "0,0"), `y` below the top of the
/// canvas; in landscape `landscapeY` below it, or at the header's right end
/// when none is given.
platform::Text& CoinCounter(platform::Transform& canvas, float y, std::optional<float> landscapeY = std::nullopt);

/// Starts a screen to read: a menu scene with `title` at the top and a plate
/// behind the body text. Returns the canvas.
platform::Transform& BeginReadingScene(const std::string& title);
/// Where a reading screen's body text goes, on its plate.
inline constexpr UiPlace kReadingBody{.size = {840, 900}, .offset = {0, 80}};
inline constexpr UiPlace kReadingBodyLandscape{.size = {1300, 600}, .offset = {0, 40}};
/// A button along a reading screen's bottom edge, `x` from its centre.
platform::Button& ReadingButton(platform::Transform& canvas, const std::string& name, const std::string& label,
                                platform::Vec2 size, float x, platform::Color color, int fontSize);

struct Dialog {
  platform::GameObject& panel;  // the dimmed screen; built inactive
  platform::Transform& box;     // "Box", holding the dialog's buttons
  platform::Text& text;         // "Text", its message
};

/// A dialog named `name` over the whole canvas: a dimmed screen with a box of `boxSize`.
Dialog DimmedDialog(platform::Transform& canvas, const std::string& name, platform::Vec2 boxSize);

/// Makes `button` close `dialog`. Bound in the scene, so it runs before the
/// actions that game code adds to the button at run time.
void ClosesDialog(platform::Button& button, platform::GameObject& dialog);

}  // namespace content
