// Pictures for decoding tests: JPEG bytes made with libjpeg (PNG bytes come
// from platform::EncodePng), and a PNG or JPEG whose header is rewritten to
// claim another size.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/media/Texture.h"

namespace testing_support {

/// The picture as a baseline JPEG of the given quality (1..100).
std::vector<uint8_t> EncodeJpeg(const platform::Texture& image, int quality = 90);
/// `png` with its IHDR width and height replaced (and its CRC made right again).
std::vector<uint8_t> WithPngSize(std::vector<uint8_t> png, uint32_t width, uint32_t height);
/// `jpeg` with the size in its first frame header (SOFn) replaced.
std::vector<uint8_t> WithJpegSize(std::vector<uint8_t> jpeg, uint16_t width, uint16_t height);

}  // namespace testing_support
