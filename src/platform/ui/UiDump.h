// UiDump: what the UI shows, as data: every visible image and text with its
// path from the scene root (as the `click` script command takes it), its
// text, its rectangle in window pixels and its alpha. Tools and tests read it
// to check a layout without reading pixels (--ui-dump). Depends on ui; main
// thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

/// A rectangle in window pixels, origin at the window's top-left corner, +y down.
struct PixelRect {
  float x = 0, y = 0, width = 0, height = 0;
};

/// One visible UI element.
struct UiDumpElement {
  std::string path;    ///< '/'-separated object names from the scene root
  std::string kind;    ///< "image" or "text"
  std::string text;    ///< a text's string; empty for an image
  std::string sprite;  ///< an image's sprite name, when it has one
  PixelRect rect;
  float alpha = 1;            ///< as drawn: a button that cannot be used is faded
  bool button = false;        ///< the element is the plate of a button
  bool interactable = false;  ///< the button takes clicks
};

/// Every image and text drawn now, bottom first (UiSystem's draw order):
/// active, on a canvas, not fully transparent, a text with something to say,
/// and not scrolled out of its view.
std::vector<UiDumpElement> VisibleUiElements();

/// The path `click` takes for `object`: the names from its scene root down.
std::string PathFromRoot(const class GameObject& object);

/// The dump as one JSON object, with the window's size, the active scene's
/// name and, when one is given, the character's projected rect.
std::string UiDumpJson(const std::vector<UiDumpElement>& elements, Vec2 window, const std::string& scene,
                       const std::optional<PixelRect>& character);

}  // namespace platform
