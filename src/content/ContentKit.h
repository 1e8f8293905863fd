// ContentKit: small builders shared by the scene files: shapes with a
// colour, UI elements on a canvas, and sprites drawn in code.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "content/Oriented.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/media/Mesh.h"
#include "platform/media/MeshRenderer.h"
#include "platform/media/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content {

/// A shape under `parent` at a local position and scale.
platform::GameObject& Shape(const std::string& name, platform::PrimitiveType type, platform::Transform* parent,
                            platform::Vec3 localPosition, platform::Vec3 scale, platform::Color color);

// Definitions for UI elements --------------------------------------------------
// Screens describe their elements with these structs and designated
// initialisers, so that a size can never be mistaken for an offset, and keep
// their colours and fonts in a style table of their own (a `constexpr` struct
// of `TextStyle`s and colours at the top of the screen's file).

/// Where an element sits: anchored at `anchor` (0..1 of the parent), `size`
/// and `offset` (from the anchor to the element's centre) in canvas units.
struct UiPlace {
  platform::Vec2 anchor{0.5f, 0.5f};
  platform::Vec2 size{100, 100};
  platform::Vec2 offset{};
};

/// How a text looks: line height in canvas units, colour, weight, alignment.
struct TextStyle {
  int fontSize = 40;
  platform::Color color = platform::Color::white();
  bool bold = false;
  platform::TextAnchor alignment = platform::TextAnchor::MiddleCenter;
  /// Drawn smaller when it would not fit its box (counters of any length).
  bool shrinkToFit = false;
};

/// The canvas units a menu lays out in when the window is wider than tall
/// (the portrait reference, 1080x1920, turned).
inline constexpr platform::Vec2 kLandscapeCanvas{1920, 1080};

// Every definition takes an optional `landscape` place: where the element
// sits while the window is wider than tall, on a canvas with a landscape
// reference. Without one it keeps `place` in both.

struct UiTextDef {
  UiPlace place;
  std::optional<UiPlace> landscape;
  std::string text;
  TextStyle style;
};

/// An image. Decorative by default: it takes no taps unless `raycastTarget`
/// is set (a plate that must swallow taps meant for what lies under it).
struct UiImageDef {
  UiPlace place;
  std::optional<UiPlace> landscape;
  platform::Color color = platform::Color::white();
  std::shared_ptr<platform::Sprite> sprite;
  bool raycastTarget = false;
};

/// A button: a coloured rounded plate with a bold white label.
struct UiButtonDef {
  UiPlace place;
  std::optional<UiPlace> landscape;
  std::string label;
  platform::Color color = platform::Color::white();
  int fontSize = 54;
};

/// A bare UI element (a RectTransform) placed under `parent`.
platform::RectTransform& UiElement(const std::string& name, platform::Transform& parent, const UiPlace& place);
platform::Image& UiImage(const std::string& name, platform::Transform& parent, const UiImageDef& def);
platform::Text& UiText(const std::string& name, platform::Transform& parent, const UiTextDef& def);

/// Sets `rt` to `place` (anchors together, centred pivot).
void Place(platform::RectTransform& rt, const UiPlace& place);
/// Places `rt` by `portrait` or `landscape` as the window turns.
void PlaceByOrientation(platform::RectTransform& rt, const UiPlace& portrait, const UiPlace& landscape);
/// Stretches `rt` over its parent, whatever the screen's shape (dimmed backdrops).
void FillParent(platform::RectTransform& rt);

/// A canvas object filling the screen.
platform::GameObject& CreateCanvas(const std::string& name, int sortingOrder = 0);

// Sprites drawn in code (cached: each is drawn once per run) -------------------
/// A white rounded rectangle, to be tinted. Drawn for the size it is shown at
/// (canvas units), so its corners stay round and smooth.
std::shared_ptr<platform::Sprite> RoundedRectSprite(platform::Vec2 size = {128, 128});
/// A white disc, to be tinted.
std::shared_ptr<platform::Sprite> DiscSprite();
/// A small white disc (32 pixels, its native size), to be tinted.
std::shared_ptr<platform::Sprite> DotSprite();
/// A gold coin with a rim and a mark.
std::shared_ptr<platform::Sprite> CoinSprite();
/// Two star places side by side, the first `filled` of them (0 to 2) gold.
std::shared_ptr<platform::Sprite> StarsSprite(int filled);
/// One star of StarsSprite's picture, gold when `earned` ("star-earned", "star-empty").
std::shared_ptr<platform::Sprite> StarSprite(bool earned);
/// A white pointing hand with a dark rim, the index finger up (the hint in the level).
std::shared_ptr<platform::Sprite> HandSprite();
/// A small standing figure, white to be tinted (a giant on the battle map).
std::shared_ptr<platform::Sprite> GiantFigureSprite();
/// A red no-entry sign (the delete gate on the battle map).
std::shared_ptr<platform::Sprite> NoEntrySprite();
/// A wrapped present: a red box with a gold ribbon and bow.
std::shared_ptr<platform::Sprite> GiftSprite();
/// A white loudspeaker with sound waves (`on`) or struck through.
std::shared_ptr<platform::Sprite> SpeakerSprite(bool on);
/// A white pair of quavers (`on`) or struck through.
std::shared_ptr<platform::Sprite> NoteSprite(bool on);
/// A white padlock, to be tinted.
std::shared_ptr<platform::Sprite> LockSprite();

}  // namespace content

namespace platform {
class Button;
}

namespace content {

platform::Button& UiButton(const std::string& name, platform::Transform& parent, const UiButtonDef& def);

}  // namespace content
