// PngWriter: PNG encoding and the file write with error reporting.
#include "platform/backend/PngWriter.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "platform/core/Error.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace platform {

std::vector<uint8_t> EncodePng(const Texture& image) {
  if (image.width() <= 0 || image.height() <= 0) throw Error("cannot encode PNG: the image is empty");
  std::vector<uint8_t> out;
  auto append = [](void* context, void* data, int size) {
    auto* bytes = static_cast<std::vector<uint8_t>*>(context);
    auto* begin = static_cast<const uint8_t*>(data);
    bytes->insert(bytes->end(), begin, begin + size);
  };
  int ok =
      stbi_write_png_to_func(append, &out, image.width(), image.height(), 4, image.pixels().data(), image.width() * 4);
  if (!ok || out.empty()) throw Error("cannot encode PNG");
  return out;
}

void WritePng(const std::string& path, const Texture& image) {
  std::vector<uint8_t> bytes = EncodePng(image);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) throw Error("cannot write '" + path + "': " + std::strerror(errno));
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (!file) throw Error("cannot write '" + path + "': write failed");
}

}  // namespace platform
