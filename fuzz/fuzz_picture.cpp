// Fuzz target: the decoder of downloaded pictures (PNG and JPEG), as the
// picture worker calls it. A result must be an error, or a picture within the
// size limits whose pixel buffer has exactly width*height*4 bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/media/PictureDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::DecodedPicture picture = platform::DecodePicture(data, size);
  if (picture.ok()) {
    const bool inLimits = picture.width > 0 && picture.height > 0 && picture.width <= platform::kPictureMaxSide &&
                          picture.height <= platform::kPictureMaxSide &&
                          static_cast<int64_t>(picture.width) * picture.height <= platform::kPictureMaxPixels;
    if (!inLimits || picture.rgba.size() != static_cast<size_t>(picture.width) * picture.height * 4) std::abort();
  } else if (!picture.rgba.empty() || picture.error.empty()) {
    std::abort();
  }
  return 0;
}
