// GlAtlas: the pictures the GL renderer samples, packed into a few large
// RGBA textures (pages) so that sprites, UI images and texts of one frame
// share a texture and draw in one call. Holds sprite textures (by identity,
// uploaded on first use) and text masks (by a key naming text, size and
// layout; white with the coverage as alpha). Every page has a white block at
// its corner for plain colour. Pages fill shelf by shelf; when too many are
// in use at the start of a frame, or the last frame drew from more than one
// (now and then), everything is dropped and uploaded again as it is next
// used, so that one frame's pictures come to share a page. Needs a current GL context; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/media/Texture.h"

namespace platform {

struct TextMask;

class GlAtlas {
 public:
  /// Where a picture lies in the atlas: its page and its top-left texel.
  struct Place {
    int page = 0;
    int x = 0, y = 0;
    int width = 0, height = 0;
  };

  GlAtlas();
  ~GlAtlas();
  GlAtlas(const GlAtlas&) = delete;
  GlAtlas& operator=(const GlAtlas&) = delete;

  /// Forgets everything when the pages in use passed their budget, and
  /// textures that no longer exist.
  void BeginFrame();
  /// `texture` in the atlas (uploaded now when new); null when it is empty.
  const Place* OfTexture(const std::shared_ptr<Texture>& texture);
  /// The text mask under `key`, or null: the caller then rasterises it and
  /// calls AddText.
  const Place* FindText(const std::string& key);
  const Place* AddText(const std::string& key, const TextMask& mask);
  /// A block of white texels on `page`.
  Place White(int page) const;

  /// The GL texture name of a page and its size in texels.
  unsigned PageTexture(int page) const { return pages_[page].texture; }
  int PageWidth(int page) const { return pages_[page].width; }
  int PageHeight(int page) const { return pages_[page].height; }
  size_t pageCount() const { return pages_.size(); }

 private:
  struct Page {
    unsigned texture = 0;
    int width = 0, height = 0;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
  };
  struct TextureEntry {
    std::weak_ptr<Texture> texture;
    Place place;
  };
  struct TextEntry {
    Place place;
    uint64_t lastUsed = 0;
  };

  /// Notes that this frame draws from the place's page.
  const Place* Use(const Place& place);
  /// Room for a width × height picture (with its padding), uploads `rgba` there.
  Place Upload(int width, int height, const uint8_t* rgba);
  int NewPage(int width, int height);
  /// Makes `page` at least `atLeast` texels tall (doubling), keeping its texels where they are.
  void Grow(Page& page, int atLeast);
  void DropEverything();

  std::vector<Page> pages_;
  std::vector<bool> used_;  // per page: drawn from this frame
  uint64_t lastDrop_ = 0;   // the frame everything was last dropped at
  std::unordered_map<const Texture*, TextureEntry> textures_;
  std::unordered_map<std::string, TextEntry> texts_;
  std::vector<uint8_t> scratch_;  // a padded copy of what is uploaded
  uint64_t frame_ = 0;
  int maxTextureSize_ = 2048;
};

}  // namespace platform
