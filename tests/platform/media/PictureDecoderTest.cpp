// Decoding of downloaded pictures: good ones come out as RGBA, and bad ones
// (forged sizes, truncated or corrupt data) give an error and no pixels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/PngWriter.h"
#include "platform/core/Error.h"
#include "platform/media/PictureDecoder.h"
#include "platform/media/Texture.h"
#include "support/Pictures.h"

using namespace platform;
using testing_support::EncodeJpeg;
using testing_support::WithJpegSize;
using testing_support::WithPngSize;

namespace {

Texture Checker(int width, int height) {
  Texture t(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) t.SetPixel(x, y, (x / 8 + y / 8) % 2 ? Color(1, 0.5f, 0, 1) : Color(0, 0, 1, 1));
  return t;
}

std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, size_t keep) {
  bytes.resize(keep);
  return bytes;
}

TEST(PictureDecoder, PngAndJpegComeOutAsRgbaTopRowFirst) {
  Texture image = Checker(32, 16);
  auto png = Texture::Decode(EncodePng(image));
  ASSERT_EQ(png->width(), 32);
  ASSERT_EQ(png->height(), 16);
  EXPECT_EQ(png->pixels(), image.pixels());

  auto jpeg = Texture::Decode(EncodeJpeg(image, 95));
  ASSERT_EQ(jpeg->width(), 32);
  ASSERT_EQ(jpeg->height(), 16);
  // Lossy, so near the colours; the block at (12, 4) is orange, (4, 4) blue.
  const Color orange = jpeg->GetPixel(12, 4), blue = jpeg->GetPixel(4, 4);
  EXPECT_NEAR(orange.r, 1, 0.08f);
  EXPECT_NEAR(orange.g, 0.5f, 0.08f);
  EXPECT_NEAR(blue.b, 1, 0.08f);
  EXPECT_NEAR(blue.r, 0, 0.08f);
  EXPECT_EQ(jpeg->GetPixel(0, 0).a, 1);
}

TEST(PictureDecoder, AHeaderClaimingTooManyPixelsIsRefusedBeforeDecoding) {
  // Small, valid pictures whose headers are rewritten: the pixel data stays
  // that of a 32x16 picture, so only the header check can tell.
  const std::vector<uint8_t> png = EncodePng(Checker(32, 16)), jpeg = EncodeJpeg(Checker(32, 16));
  struct Case {
    std::vector<uint8_t> bytes;
    std::string error;
  };
  const std::string budget = "more than " + std::to_string(kPictureMaxPixels) + " pixels";
  const Case cases[] = {
      {WithPngSize(png, 5000, 5000), budget},  // each side allowed, 25 megapixels not
      {WithJpegSize(jpeg, 5000, 5000), budget},
      {WithPngSize(png, 8193, 1), "out of range"},
      {WithJpegSize(jpeg, 1, 9000), "out of range"},
  };
  for (const Case& c : cases) {
    DecodedPicture result = DecodePicture(c.bytes.data(), c.bytes.size());
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.rgba.empty());
    EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
  }
}

TEST(PictureDecoder, TruncatedOrCorruptPicturesAreErrors) {
  const std::vector<uint8_t> png = EncodePng(Checker(64, 64)), jpeg = EncodeJpeg(Checker(64, 64));
  std::vector<uint8_t> pngFlipped = png, jpegMarker = jpeg;
  pngFlipped[png.size() / 2] ^= 0x5a;  // inside the pixel data: its checksum no longer holds
  // A stray marker in the middle of the entropy-coded data.
  jpegMarker[jpeg.size() * 3 / 4] = 0xff;
  jpegMarker[jpeg.size() * 3 / 4 + 1] = 0xc4;
  const std::vector<std::vector<uint8_t>> bad = {
      Cut(png, png.size() / 2),
      Cut(png, png.size() - 20),  // the last bytes of the pixel data gone
      pngFlipped,
      Cut(jpeg, jpeg.size() / 2),
      Cut(jpeg, jpeg.size() - 2),  // no EOI
      jpegMarker,
      {0xff, 0xd8, 0xff},                // a JPEG that ends after its first marker
      std::vector<uint8_t>(5000, 0xff),  // neither
  };
  for (size_t i = 0; i < bad.size(); ++i) {
    DecodedPicture result = DecodePicture(bad[i].data(), bad[i].size());
    EXPECT_FALSE(result.ok()) << "case " << i;
    EXPECT_EQ(result.error.rfind("cannot decode image: ", 0), 0u) << "case " << i << ": " << result.error;
    EXPECT_THROW(Texture::Decode(bad[i]), Error) << "case " << i;
  }
}

}  // namespace
