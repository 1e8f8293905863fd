// Texture and Sprite: RGBA pictures in memory. Decoding is PictureDecoder's
// (libpng, libjpeg-turbo), with its size checks made before any pixel.
// Main thread only, like the rest of the engine.
#include "platform/media/Texture.h"

#include <algorithm>

#include "platform/core/Error.h"
#include "platform/media/PictureDecoder.h"

namespace platform {
namespace {

// Keeps each picture as one flat array of bytes, four per pixel, and converts between those bytes
// and float colours from 0 to 1, rounding to the nearest step (0.5 becomes 128). Decoded pixels
// are moved in whole through FromPicture, while SetPixel, GetPixel and Fill work on the array in
// place and rely on its size being width * height * 4.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

Texture::Texture(int width, int height) : width_(std::max(width, 0)), height_(std::max(height, 0)) {
  pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
}

std::shared_ptr<Texture> Texture::Decode(const std::vector<uint8_t>& bytes) {
  return FromPicture(DecodePicture(bytes.data(), bytes.size()));
}

std::shared_ptr<Texture> Texture::FromPicture(DecodedPicture&& picture) {
  if (!picture.ok()) throw Error(picture.error);
  auto texture = std::make_shared<Texture>(0, 0);
  texture->width_ = picture.width;
  texture->height_ = picture.height;
  texture->pixels_ = std::move(picture.rgba);
  return texture;
}

void Texture::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  // Rows follow each other without padding: in a texture 10 wide, x 3, y 2 starts at byte (2 * 10
  // + 3) * 4 = 92.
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
  // The size has to be read before this move empties the pointer. A null texture leaves a sprite
  // of 0 by 0.
  sprite->texture = std::move(texture);
  sprite->name = std::move(name);
  return sprite;
}

}  // namespace platform
