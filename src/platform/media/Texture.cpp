// Texture and Sprite: RGBA pictures in memory. Decoding uses stb_image from
// Debian's libstb-dev; its implementation is compiled here and nowhere else.
// Main thread only, like the rest of the engine.
#include "platform/media/Texture.h"

#include <algorithm>
#include <climits>

#include "platform/core/Error.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_FAILURE_USERMSG
#include <stb/stb_image.h>

namespace platform {
namespace {

// Larger pictures than this are refused before decoding: a downloaded image
// with a forged header must not make us allocate gigabytes.
constexpr int kMaxSide = 8192;

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

Texture::Texture(int width, int height) : width_(std::max(width, 0)), height_(std::max(height, 0)) {
  pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
}

std::shared_ptr<Texture> Texture::Decode(const std::vector<uint8_t>& bytes) {
  if (bytes.empty()) throw Error("cannot decode image: no data");
  if (bytes.size() > static_cast<size_t>(INT_MAX)) throw Error("cannot decode image: too large");
  int w = 0, h = 0, channels = 0;
  const auto* data = bytes.data();
  int length = static_cast<int>(bytes.size());
  if (!stbi_info_from_memory(data, length, &w, &h, &channels))
    throw Error(std::string("cannot decode image: ") + stbi_failure_reason());
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide)
    throw Error("cannot decode image: size " + std::to_string(w) + "x" + std::to_string(h) + " is out of range");
  stbi_uc* decoded = stbi_load_from_memory(data, length, &w, &h, &channels, 4);
  if (!decoded) throw Error(std::string("cannot decode image: ") + stbi_failure_reason());
  auto texture = std::make_shared<Texture>(w, h);
  std::copy(decoded, decoded + static_cast<size_t>(w) * h * 4, texture->pixels_.begin());
  stbi_image_free(decoded);
  return texture;
}

void Texture::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  p[0] = ToByte(c.r);
  p[1] = ToByte(c.g);
  p[2] = ToByte(c.b);
  p[3] = ToByte(c.a);
}

Color Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
  const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::Fill(Color c) {
  uint8_t rgba[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
  for (size_t i = 0; i < pixels_.size(); i += 4) std::copy(rgba, rgba + 4, &pixels_[i]);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, std::string name) {
  auto sprite = std::make_shared<Sprite>();
  if (texture) {
    sprite->width = texture->width();
    sprite->height = texture->height();
  }
  sprite->texture = std::move(texture);
  sprite->name = std::move(name);
  return sprite;
}

}  // namespace platform
