// DrawList: the 2D drawing API of the UI pass, as plain data. Screen-space
// elements (filled rects, sprite rects with a fill amount, texts) are given
// in reference-canvas units (1080×1920, origin bottom-left, +y up) and drawn
// in the order added, on top of the 3D picture; the renderer scales the
// canvas into the screen. World texts are placed in the scene and sorted
// with it. Painters add to a DrawList through DrawSources each time a frame
// is drawn. No dependencies beyond Math and Texture; main thread only.
#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/World.h"
#include "platform/media/Texture.h"

namespace platform {

/// The reference canvas every UI rect is laid out in.
constexpr float kCanvasWidth = 1080;
constexpr float kCanvasHeight = 1920;

/// A rect in canvas units: (x, y) is its bottom-left corner.
struct UiRect {
  float x = 0, y = 0, width = 0, height = 0;
  bool Contains(float px, float py) const { return px >= x && py >= y && px < x + width && py < y + height; }
  static UiRect Everything() {
    const float big = std::numeric_limits<float>::max() / 4;
    return {-big, -big, 2 * big, 2 * big};
  }
};

enum class FillMethod { Horizontal, Vertical, Radial360 };

/// How much of an image shows: `amount` 0..1 of it, from `origin` (0 left
/// or bottom, 1 right or top; for Radial360 the sweep starts at the top and
/// runs clockwise, counter-clockwise when origin is 1).
struct ImageFill {
  FillMethod method = FillMethod::Horizontal;
  int origin = 0;
  float amount = 1;
};

enum class TextAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

struct TextStyle {
  /// Canvas units for screen text; metres per line for world text.
  float fontSize = 48;
  Color color = Color::white();
  bool bold = false;
  TextAlignment alignment = TextAlignment::MiddleCenter;
  /// Breaks lines at the rect's width (screen text only).
  bool wrap = false;
  /// Screen text only: drawn on its own lines, no wider or taller than the
  /// rect, as large as fits up to fontSize (a counter that grows long).
  bool shrinkToFit = false;
};

struct DrawCommand {
  enum class Kind { Image, Text };
  Kind kind = Kind::Image;
  UiRect rect;
  UiRect clip = UiRect::Everything();  ///< nothing outside it is drawn
  Color color = Color::white();        ///< tint of the sprite, or the fill colour
  std::shared_ptr<Sprite> sprite;      ///< none: a plain rect of `color`
  ImageFill fill;
  float rotation = 0;      ///< degrees counter-clockwise about `pivot`
  Vec2 pivot{0.5f, 0.5f};  ///< 0..1 within the rect
  std::string text;
  TextStyle style;
};

struct WorldText {
  Vec3 position;  ///< world metres; the text is centred on it per alignment
  std::string text;
  TextStyle style;
};

class DrawList {
 public:
  void FillRect(UiRect rect, Color color, ImageFill fill = {});
  /// `sprite` may be null (a plain rect). `rotation` in degrees about `pivot`.
  void DrawImage(UiRect rect, std::shared_ptr<Sprite> sprite, Color tint, ImageFill fill = {}, float rotation = 0,
                 Vec2 pivot = {0.5f, 0.5f});
  void DrawText(UiRect rect, std::string text, TextStyle style);
  void DrawWorldText(Vec3 position, std::string text, TextStyle style);
  /// Limits later commands to `rect` (intersected with the current clip).
  void PushClip(UiRect rect);
  void PopClip();

  const std::vector<DrawCommand>& commands() const { return commands_; }
  const std::vector<WorldText>& worldTexts() const { return worldTexts_; }
  void Clear();

 private:
  UiRect CurrentClip() const { return clips_.empty() ? UiRect::Everything() : clips_.back(); }
  std::vector<DrawCommand> commands_;
  std::vector<WorldText> worldTexts_;
  std::vector<UiRect> clips_;
};

/// The canvas units a `width`×`height` screen shows: the canvas scaled to
/// fit and centred, as every renderer lays it out, with the bands beside
/// it. What a renderer's viewport covers.
UiRect ViewOfScreen(int width, int height);

/// The rect of `c` as a renderer takes it: a plain, unrotated rect filled
/// whole (a backdrop) is cut to `view`, which draws the same pixels with
/// corners a GPU can place (UiRect::Everything() spans ±FLT_MAX/4; the GL
/// pass lost half of such a backdrop). Any other command keeps its rect, in
/// which its picture or its lines are laid out; its clip cuts it.
UiRect RectWithinView(const DrawCommand& c, UiRect view);

/// The painters of the UI pass. Each frame that is drawn, `paint` is
/// invoked with an empty DrawList in registration order (later painters
/// draw on top). Components register on activation and remove themselves on
/// deactivation.
class DrawSources : public Subsystem {
 public:
  static constexpr FrameSlot kFrameSlot = FrameSlot::DrawSources;
  Event<DrawList&> paint;
};

}  // namespace platform
