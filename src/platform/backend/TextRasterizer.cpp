// TextRasterizer: SDL2_ttf text to coverage masks.
#include "platform/backend/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "platform/core/Log.h"

namespace platform {
namespace {
// Counts masks, not bytes. Render may pass it within a frame, because only EndFrame trims.
constexpr size_t kCacheLimit = 512;
constexpr uint64_t kKeepFrames = 120;
}  // namespace

TextRasterizer::TextRasterizer() {
  if (TTF_Init() != 0) {
    Log::Error(std::string("text: cannot start SDL_ttf: ") + TTF_GetError());
    reportedFailure_ = true;
    return;
  }
  initialised_ = true;
}

TextRasterizer::~TextRasterizer() {
  cache_.clear();
  // Fonts must be closed before TTF_Quit shuts the library down. A null entry marks a size that
  // failed to open.
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
  if (initialised_) TTF_Quit();
}

TTF_Font* TextRasterizer::Font(int pixelSize, bool bold) {
  auto key = std::make_pair(pixelSize, bold);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(bold ? kBoldFont : kRegularFont, pixelSize);
  if (!font && !reportedFailure_) {
    Log::Error(std::string("text: cannot open font: ") + TTF_GetError());
    reportedFailure_ = true;
  }
  // A failed open is stored as null too, so later calls for this size and weight return at once
  // without trying the file again.
  fonts_[key] = font;
  return font;
}

const TextMask* TextRasterizer::Render(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                                       TextLineAlign align) {
  if (!initialised_ || text.empty()) return nullptr;
  // Clamped before the key is built, so sizes 600 and 512 share one entry.
  pixelSize = std::clamp(pixelSize, 1, 512);
  wrapWidth = std::max(wrapWidth, 0);
  // Size 24, bold, wrap 300, centred "Hi" gives "24b300/1/Hi". The text comes last, so a slash or
  // digit in it cannot be mistaken for another field.
  std::string key = std::to_string(pixelSize) + (bold ? "b" : "r") + std::to_string(wrapWidth) + "/" +
                    std::to_string(static_cast<int>(align)) + "/" + text;
  auto it = cache_.find(key);
  if (it != cache_.end()) {
    it->second.lastUsed = frame_;
    return &it->second.mask;
  }
  TTF_Font* font = Font(pixelSize, bold);
  if (!font) return nullptr;
  // Alignment is state kept on the shared font, so it is set again before each new rendering.
  TTF_SetFontWrappedAlign(font, align == TextLineAlign::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                : align == TextLineAlign::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                                 : TTF_WRAPPED_ALIGN_RIGHT);
  SDL_Color white{255, 255, 255, 255};
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(wrapWidth));
  if (!surface) return nullptr;  // e.g. only whitespace: nothing to draw
  Entry entry;
  entry.lastUsed = frame_;
  entry.mask.width = surface->w;
  entry.mask.height = surface->h;
  entry.mask.coverage.resize(static_cast<size_t>(surface->w) * surface->h);
  SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                          ? surface
                          : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (argb) {
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
      // Rows are stepped by pitch, in bytes, since a surface may pad its rows beyond width * 4.
      const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
      // Alpha is the top byte of ARGB8888 and serves as the coverage: 0x80FFFFFF gives 128.
      for (int x = 0; x < argb->w; ++x) entry.mask.coverage[static_cast<size_t>(y) * argb->w + x] = row[x] >> 24;
    }
    SDL_UnlockSurface(argb);
    if (argb != surface) SDL_FreeSurface(argb);
  }
  SDL_FreeSurface(surface);
  // An unordered_map keeps its elements in place when it rehashes, so masks handed out earlier
  // stay valid as new ones are added.
  return &cache_.emplace(std::move(key), std::move(entry)).first->second.mask;
}

const TextMask* TextRasterizer::RenderToFit(const std::string& text, int pixelSize, bool bold, int maxWidth,
                                            int maxHeight, TextLineAlign align) {
  const TextMask* mask = Render(text, pixelSize, bold, 0, align);
  // Glyphs scale about linearly with the size: start from the ratio, then
  // step down until it fits (a size or two at most).
  while (mask && pixelSize > 1 && (mask->width > maxWidth || mask->height > maxHeight)) {
    // Size 40 giving 300x50 for a 200x60 box: min(0.67, 1.2) = 0.67, so 26 is tried next.
    float ratio = std::min(static_cast<float>(maxWidth) / static_cast<float>(std::max(mask->width, 1)),
                           static_cast<float>(maxHeight) / static_cast<float>(std::max(mask->height, 1)));
    // Going down by at least one each time guarantees the loop ends, even when the ratio rounds
    // back to the same size.
    int next = std::min(pixelSize - 1, static_cast<int>(static_cast<float>(pixelSize) * ratio));
    pixelSize = std::max(next, 1);
    mask = Render(text, pixelSize, bold, 0, align);
  }
  return mask;
}

void TextRasterizer::EndFrame() {
  ++frame_;
  if (cache_.size() <= kCacheLimit) return;
  // At frame 200 a mask last used in frame 80 stays and one from 79 goes. Recently used masks
  // survive even above the limit.
  std::erase_if(cache_, [&](const auto& kv) { return frame_ - kv.second.lastUsed > kKeepFrames; });
}

}  // namespace platform
