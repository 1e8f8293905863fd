// PngWriter: saves an RGBA texture as a PNG file (stb_image_write from
// Debian's libstb-dev; its implementation is compiled in PngWriter.cpp only).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/media/Texture.h"

namespace platform {

/// The PNG bytes of `image`. Throws Error when encoding fails.
std::vector<uint8_t> EncodePng(const Texture& image);
/// Writes `image` to `path`. Throws Error naming the file and the reason.
void WritePng(const std::string& path, const Texture& image);

}  // namespace platform
