// Text: a line or block of screen text in the element's rectangle, with a
// font size in canvas units, a colour and an alignment. The renderer lays
// out and draws it. Main thread only.
#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"

namespace platform {

/// Where text sits in its box.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

class Text : public Graphic {
 public:
  std::string text;
  /// Line height in canvas units.
  int fontSize = 40;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool bold = false;
  /// Drawn smaller, as large as fits its box, when the text would not fit
  /// at fontSize (lines broken only at '\n'); otherwise wrapped at the box's width.
  bool shrinkToFit = false;
};

/// The Text on `o`'s first child (a button's label, a counter's digits), or
/// nullptr when `o` is null, has no children or its first child has no Text.
inline Text* FirstChildText(const GameObject* o) {
  if (!o || o->transform().childCount() == 0) return nullptr;
  return o->transform().GetChild(0).gameObject().Get<Text>();
}

}  // namespace platform
