// MenuKit: the pieces every menu scene of the game shares, so that they look
// alike and are built once: the scene's start (the ad and notification
// objects, the camera on the menus' purple, the canvas), the title with the
// back button, the coin counter and the dimmed dialog.
#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/media/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace content {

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

/// "CoinIcon" and "CoinText" (the balance, "0,0"), `y` below the top of the canvas.
platform::Text& CoinCounter(platform::Transform& canvas, float y);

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
