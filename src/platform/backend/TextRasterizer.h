// TextRasterizer: turns strings into coverage masks with SDL2_ttf and DejaVu
// Sans (regular and bold, from Debian's fonts-dejavu-core). Needs only
// TTF_Init, never SDL video, so it works without a display. Keeps opened
// fonts per pixel size and a cache of recent masks. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct _TTF_Font;

namespace platform {

/// 8-bit coverage of a rendered text block, row-major, top row first.
struct TextMask {
  int width = 0, height = 0;
  std::vector<uint8_t> coverage;
};

enum class TextLineAlign { Left, Center, Right };

class TextRasterizer {
 public:
  static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  TextRasterizer();
  ~TextRasterizer();
  TextRasterizer(const TextRasterizer&) = delete;
  TextRasterizer& operator=(const TextRasterizer&) = delete;

  /// The mask of `text` at `pixelSize`, lines broken at `wrapWidth` pixels
  /// (0: only at '\n'). Null for empty text or when fonts are unavailable
  /// (logged once). The pointer stays valid until the next EndFrame.
  const TextMask* Render(const std::string& text, int pixelSize, bool bold, int wrapWidth, TextLineAlign align);
  /// The mask of `text` (lines broken only at '\n') at the largest size up to
  /// `pixelSize` that fits `maxWidth` x `maxHeight` pixels, or at 1 pixel
  /// when none does. Null as Render.
  const TextMask* RenderToFit(const std::string& text, int pixelSize, bool bold, int maxWidth, int maxHeight,
                              TextLineAlign align);
  /// Forgets masks unused for a while. Call once per drawn frame.
  void EndFrame();

 private:
  _TTF_Font* Font(int pixelSize, bool bold);
  struct Entry {
    TextMask mask;
    uint64_t lastUsed = 0;
  };
  bool initialised_ = false;
  bool reportedFailure_ = false;
  std::map<std::pair<int, bool>, _TTF_Font*> fonts_;
  std::unordered_map<std::string, Entry> cache_;
  uint64_t frame_ = 0;
};

}  // namespace platform
