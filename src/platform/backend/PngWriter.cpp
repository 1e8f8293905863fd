// PngWriter: PNG encoding and the file write with error reporting.
// Depends on stb_image_write and platform/core (OutputFile). Any thread.
#include "platform/backend/PngWriter.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/Error.h"
#include "platform/core/OutputFile.h"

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
  // Opened without waiting: a FIFO that nobody reads is an error, not a hang.
  std::string why;
  const int fd = OpenOutputFile(path, why);
  if (fd < 0) throw Error("cannot write '" + path + "': " + why);
  const bool written = WriteAll(fd, bytes.data(), bytes.size(), why);
  if (::close(fd) != 0 && written) why = std::strerror(errno);
  if (!written || !why.empty()) throw Error("cannot write '" + path + "': " + why);
}

}  // namespace platform
