/*
 * Encodes a texture to JPEG in memory, and rewrites the dimensions inside finished PNG or JPEG
 * bytes while leaving the compressed picture data as it was. The two rewriters take their input by
 * value, so they patch and return their own copy.
 */
#include "support/Pictures.h"

#include <jpeglib.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace testing_support {
namespace {

// Bit-by-bit CRC-32 as PNG chunks use it. `0u - (crc & 1u)` is all ones when the low bit is set
// and zero otherwise, so the polynomial is applied without a branch.
uint32_t Crc32(const uint8_t* data, size_t size) {
  uint32_t crc = 0xffffffffu;
  for (size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void PutBig32(uint8_t* at, uint32_t v) {
  at[0] = static_cast<uint8_t>(v >> 24);
  at[1] = static_cast<uint8_t>(v >> 16);
  at[2] = static_cast<uint8_t>(v >> 8);
  at[3] = static_cast<uint8_t>(v);
}

}  // namespace

std::vector<uint8_t> EncodeJpeg(const platform::Texture& image, int quality) {
  jpeg_compress_struct cinfo;
  jpeg_error_mgr errors;
  cinfo.err = jpeg_std_error(&errors);
  jpeg_create_compress(&cinfo);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &out, &size);
  cinfo.image_width = static_cast<JDIMENSION>(image.width());
  cinfo.image_height = static_cast<JDIMENSION>(image.height());
  cinfo.input_components = 4;
  cinfo.in_color_space = JCS_EXT_RGBA;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  const size_t stride = static_cast<size_t>(image.width()) * 4;
  while (cinfo.next_scanline < cinfo.image_height) {
    auto* row = const_cast<JSAMPROW>(image.pixels().data() + stride * cinfo.next_scanline);
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  // Finishing flushes the last bytes and settles `out` and `size`, so both are read only
  // afterwards. The buffer comes from libjpeg's malloc and outlives the destroy call, hence the
  // copy and the free.
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  std::vector<uint8_t> bytes(out, out + size);
  std::free(out);
  return bytes;
}

std::vector<uint8_t> WithPngSize(std::vector<uint8_t> png, uint32_t width, uint32_t height) {
  // Signature (8), then the IHDR chunk: length (4), type (4), width, height, ...
  if (png.size() < 33) throw std::runtime_error("not a PNG");
  PutBig32(&png[16], width);
  PutBig32(&png[20], height);
  PutBig32(&png[29], Crc32(&png[12], 17));  // over the type and the 13 data bytes
  return png;
}

std::vector<uint8_t> WithJpegSize(std::vector<uint8_t> jpeg, uint16_t width, uint16_t height) {
  // Walk the segments after SOI: FF xx, a big-endian length that counts itself, the data.
  size_t i = 2;
  // The bound keeps index i + 8, the low width byte, inside the buffer.
  while (i + 9 < jpeg.size() && jpeg[i] == 0xff) {
    const uint8_t marker = jpeg[i + 1];
    const size_t length = static_cast<size_t>(jpeg[i + 2]) << 8 | jpeg[i + 3];
    if (marker >= 0xc0 && marker <= 0xc2) {
      // precision (1), height (2), width (2)
      jpeg[i + 5] = static_cast<uint8_t>(height >> 8);
      jpeg[i + 6] = static_cast<uint8_t>(height);
      jpeg[i + 7] = static_cast<uint8_t>(width >> 8);
      jpeg[i + 8] = static_cast<uint8_t>(width);
      return jpeg;
    }
    // The length leaves out the two marker bytes: a segment at 2 with length 16 puts the next at 2
    // + 2 + 16 = 20.
    i += 2 + length;
  }
  throw std::runtime_error("no frame header in the JPEG");
}

}  // namespace testing_support
