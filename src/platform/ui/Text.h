// Text: a line or block of screen text in the element's rectangle, with a
// font size in canvas units, a colour and an alignment. The renderer lays
// out and draws it. Main thread only.
#pragma once

#include <string>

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
};

}  // namespace platform
