// GlAtlas: shelf packing of pictures into RGBA pages. Each picture is
// uploaded with a border of its own edge texels, so that linear filtering at
// its edges never reads a neighbour. Pictures larger than a page get a page
// of their own. Dependencies: libepoxy (GL), TextRasterizer's masks.
// Threading: main thread, with the renderer's context current.
#include "platform/backend/GlAtlas.h"

#include <algorithm>

#include "platform/backend/GlApi.h"
#include "platform/backend/TextRasterizer.h"

namespace platform {
namespace {

constexpr int kPageSize = 4096;  // or the driver's largest texture, when smaller
/// A page starts this tall (16 MB at 4096 wide, where a full page is 64 MB, which a software GL driver keeps in
/// the game's own memory) and doubles in height when its shelves reach the bottom, up to kPageSize.
constexpr int kFirstPageHeight = 1024;
constexpr int kPadding = 2;
constexpr int kWhiteSize = 4;  // the white block at each page's corner
/// Pages that may be in use before everything is dropped at a frame's start.
constexpr size_t kPageBudget = 2;
/// A frame that drew from more than one page packs afresh (into one page, where its pictures fit), at most
/// this often: a frame's pictures then share a texture, and so a draw call, again.
constexpr uint64_t kRepackFrames = 60;
/// Frames a text stays when unused (its room is only given back when all is dropped).
constexpr uint64_t kTextKeepFrames = 300;

}  // namespace

GlAtlas::GlAtlas() = default;

GlAtlas::~GlAtlas() { DropEverything(); }

void GlAtlas::DropEverything() {
  for (Page& p : pages_) glDeleteTextures(1, &p.texture);
  pages_.clear();
  used_.clear();
  textures_.clear();
  texts_.clear();
}

void GlAtlas::BeginFrame() {
  if (frame_ == 0) {
    GLint max = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max);
    maxTextureSize_ = std::max(64, static_cast<int>(max));
  }
  ++frame_;
  const bool spread = std::count(used_.begin(), used_.end(), true) > 1;
  if (pages_.size() > kPageBudget || (spread && frame_ - lastDrop_ >= kRepackFrames)) {
    DropEverything();
    lastDrop_ = frame_;
  }
  used_.assign(pages_.size(), false);
  std::erase_if(textures_, [](const auto& kv) { return kv.second.texture.expired(); });
  std::erase_if(texts_, [&](const auto& kv) { return frame_ - kv.second.lastUsed > kTextKeepFrames; });
  const int pageSize = std::min(kPageSize, maxTextureSize_);
  if (pages_.empty())
    NewPage(pageSize, std::min(kFirstPageHeight, pageSize));  // plain colour needs a white block from the start
}

void GlAtlas::Grow(Page& page, int atLeast) {
  int height = page.height;
  while (height < atLeast) height *= 2;
  height = std::min({height, kPageSize, maxTextureSize_});
  GLuint taller = 0;
  glGenTextures(1, &taller);
  glBindTexture(GL_TEXTURE_2D, taller);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, page.width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // The texels so far go across on the GPU, to the same places: what was drawn
  // from the page this frame and every place handed out stay right.
  GLint read = 0, draw = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &draw);
  const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
  glDisable(GL_SCISSOR_TEST);
  GLuint fbos[2] = {0, 0};
  glGenFramebuffers(2, fbos);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbos[0]);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, page.texture, 0);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbos[1]);
  glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, taller, 0);
  glBlitFramebuffer(0, 0, page.width, page.height, 0, 0, page.width, page.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(draw));
  if (scissor) glEnable(GL_SCISSOR_TEST);
  glDeleteFramebuffers(2, fbos);
  glDeleteTextures(1, &page.texture);
  page.texture = taller;
  page.height = height;
}

int GlAtlas::NewPage(int width, int height) {
  Page page;
  page.width = std::min(width, maxTextureSize_);
  page.height = std::min(height, maxTextureSize_);
  glGenTextures(1, &page.texture);
  glBindTexture(GL_TEXTURE_2D, page.texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, page.width, page.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  const std::vector<uint8_t> white(static_cast<size_t>(kWhiteSize) * kWhiteSize * 4, 255);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kWhiteSize, kWhiteSize, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
  page.shelfX = kWhiteSize;
  page.shelfY = 0;
  page.shelfHeight = kWhiteSize;
  pages_.push_back(page);
  used_.push_back(false);
  return static_cast<int>(pages_.size()) - 1;
}

const GlAtlas::Place* GlAtlas::Use(const Place& place) {
  used_[place.page] = true;
  return &place;
}

GlAtlas::Place GlAtlas::White(int page) const {
  // The centre texels of the block: filtering there reads only white.
  return {page, 1, 1, kWhiteSize - 2, kWhiteSize - 2};
}

GlAtlas::Place GlAtlas::Upload(int width, int height, const uint8_t* rgba) {
  // Larger than a page can hold: the picture is cut to the largest texture the driver takes.
  width = std::min(width, maxTextureSize_ - 2 * kPadding);
  height = std::min(height, maxTextureSize_ - 2 * kPadding - kWhiteSize);
  const int paddedW = width + 2 * kPadding, paddedH = height + 2 * kPadding;
  int page = -1, x = 0, y = 0;
  for (size_t i = 0; i < pages_.size() && page < 0; ++i) {
    Page& p = pages_[i];
    if (p.shelfX + paddedW > p.width) {  // next shelf
      p.shelfY += p.shelfHeight;
      p.shelfX = 0;
      p.shelfHeight = 0;
    }
    const int tallest = std::min(kPageSize, maxTextureSize_);
    if (p.shelfX + paddedW <= p.width && p.shelfY + paddedH > p.height && p.shelfY + paddedH <= tallest)
      Grow(p, p.shelfY + paddedH);
    if (p.shelfX + paddedW <= p.width && p.shelfY + paddedH <= p.height) {
      page = static_cast<int>(i);
      x = p.shelfX;
      y = p.shelfY;
    }
  }
  if (page < 0) {
    const int pageSize = std::min(kPageSize, maxTextureSize_);
    page = NewPage(std::max(pageSize, paddedW), std::max(std::min(kFirstPageHeight, pageSize), paddedH + kWhiteSize));
    Page& p = pages_[page];
    if (p.shelfX + paddedW > p.width) {
      p.shelfY += p.shelfHeight;
      p.shelfX = 0;
      p.shelfHeight = 0;
    }
    x = p.shelfX;
    y = p.shelfY;
  }
  Page& p = pages_[page];
  p.shelfX = x + paddedW;
  p.shelfHeight = std::max(p.shelfHeight, paddedH);

  // The picture with its edge texels repeated into the padding.
  scratch_.resize(static_cast<size_t>(paddedW) * paddedH * 4);
  for (int row = 0; row < paddedH; ++row) {
    const int srcRow = std::clamp(row - kPadding, 0, height - 1);
    for (int col = 0; col < paddedW; ++col) {
      const int srcCol = std::clamp(col - kPadding, 0, width - 1);
      const uint8_t* s = rgba + (static_cast<size_t>(srcRow) * width + srcCol) * 4;
      std::copy(s, s + 4, &scratch_[(static_cast<size_t>(row) * paddedW + col) * 4]);
    }
  }
  glBindTexture(GL_TEXTURE_2D, p.texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, paddedW, paddedH, GL_RGBA, GL_UNSIGNED_BYTE, scratch_.data());
  return {page, x + kPadding, y + kPadding, width, height};
}

const GlAtlas::Place* GlAtlas::OfTexture(const std::shared_ptr<Texture>& texture) {
  if (!texture || texture->width() <= 0 || texture->height() <= 0) return nullptr;
  auto it = textures_.find(texture.get());
  // A texture freed and another made at its address is a new picture.
  if (it != textures_.end() && it->second.texture.lock() == texture) return Use(it->second.place);
  // The source rows must be as wide as the texture for Upload: a texture wider than the
  // driver allows is uploaded from a cropped copy.
  const int w = texture->width(), h = texture->height();
  Place place;
  if (w <= maxTextureSize_ - 2 * kPadding) {
    place = Upload(w, h, texture->pixels().data());
  } else {
    const int cw = maxTextureSize_ - 2 * kPadding;
    std::vector<uint8_t> cropped(static_cast<size_t>(cw) * h * 4);
    for (int row = 0; row < h; ++row)
      std::copy_n(&texture->pixels()[static_cast<size_t>(row) * w * 4], static_cast<size_t>(cw) * 4,
                  &cropped[static_cast<size_t>(row) * cw * 4]);
    place = Upload(cw, h, cropped.data());
  }
  auto& entry = textures_[texture.get()];
  entry.texture = texture;
  entry.place = place;
  return Use(entry.place);
}

const GlAtlas::Place* GlAtlas::FindText(const std::string& key) {
  auto it = texts_.find(key);
  if (it == texts_.end()) return nullptr;
  it->second.lastUsed = frame_;
  return Use(it->second.place);
}

const GlAtlas::Place* GlAtlas::AddText(const std::string& key, const TextMask& mask) {
  if (mask.width <= 0 || mask.height <= 0) return nullptr;
  std::vector<uint8_t> rgba(static_cast<size_t>(mask.width) * mask.height * 4, 255);
  for (size_t i = 0; i < mask.coverage.size(); ++i) rgba[i * 4 + 3] = mask.coverage[i];
  TextEntry& entry = texts_[key];
  entry.place = Upload(mask.width, mask.height, rgba.data());
  entry.lastUsed = frame_;
  return Use(entry.place);
}

}  // namespace platform
