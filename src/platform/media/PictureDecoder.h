// PictureDecoder: PNG and JPEG bytes to RGBA pixels, for pictures that come
// from outside the game (downloads). Decodes with libpng and libjpeg-turbo,
// both built to take hostile input, and checks the size the header claims
// before a single pixel is decoded or a buffer sized.
// Dependencies: libpng, libjpeg-turbo; nothing else of the engine, so that
// the fuzz target and the decode worker can use it alone.
// Threading: reentrant. It touches no shared state and never logs, so any
// thread may call it (the decode worker does).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

/// Longest side accepted, in pixels.
inline constexpr int kPictureMaxSide = 8192;
/// Most pixels accepted in one picture: 16 megapixels, 64 MB of RGBA. The
/// largest picture the game shows fills a 1080x1920 canvas (2 MP), so this
/// leaves room for any sensible art while a forged header cannot make us
/// allocate more than this (a small PNG claiming 8192x8192 would cost 256 MB).
inline constexpr int64_t kPictureMaxPixels = 16 * 1024 * 1024;

/// The result of one decode. On success `error` is empty and `rgba` holds
/// width*height*4 bytes, row-major, top row first.
struct DecodedPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
  std::string error;
  bool ok() const { return error.empty(); }
};

/// Decodes PNG or JPEG bytes. Never throws: a bad, truncated, oversized or
/// unknown picture gives an error text that starts with "cannot decode image: ".
DecodedPicture DecodePicture(const uint8_t* data, size_t size);

}  // namespace platform
