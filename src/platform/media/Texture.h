// Texture and Sprite: RGBA pictures, generated in code or decoded from PNG
// and JPEG bytes. Shared by sprites, images and the renderer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

struct DecodedPicture;

class Texture {
 public:
  Texture(int width, int height);
  /// Decodes PNG or JPEG bytes on the calling thread; throws Error naming the
  /// reason for a bad image. Downloads are decoded off the main thread instead
  /// (HttpClient's picture worker), then handed over through FromPicture.
  static std::shared_ptr<Texture> Decode(const std::vector<uint8_t>& bytes);
  /// Takes over the pixels of a decode; throws Error with its text if it failed.
  static std::shared_ptr<Texture> FromPicture(DecodedPicture&& picture);

  int width() const { return width_; }
  int height() const { return height_; }
  /// Row-major RGBA, top row first; width*height*4 bytes.
  std::vector<uint8_t>& pixels() { return pixels_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  void SetPixel(int x, int y, Color c);
  Color GetPixel(int x, int y) const;
  void Fill(Color c);

 private:
  int width_, height_;
  std::vector<uint8_t> pixels_;
};

/// A region of a texture (pixels, origin top-left) with a pivot (0..1).
struct Sprite {
  std::shared_ptr<Texture> texture;
  int x = 0, y = 0, width = 0, height = 0;
  Vec2 pivot{0.5f, 0.5f};
  std::string name;

  /// A sprite covering the whole texture.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, std::string name = "");
};

}  // namespace platform
