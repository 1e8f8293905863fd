// PictureDecoder: see PictureDecoder.h. PNG through libpng's simplified
// reader, JPEG through libjpeg-turbo with its errors turned into a longjmp
// back to one small function (no C++ object lives across that jump). Every
// libjpeg warning is taken as an error: a warning there means corrupt or
// truncated data, which would otherwise come out as a grey-filled picture.
#include "platform/media/PictureDecoder.h"

#include <png.h>
// jpeglib.h wants size_t and FILE declared before it.
#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>

namespace platform {
namespace {

// A progressive JPEG may hold any number of scans, and each one passes over
// the whole picture again: a small file of thousands of scans costs minutes.
// Real encoders write about ten.
constexpr int kMaxJpegScans = 256;
// libjpeg's working memory for one picture (coefficients of a progressive
// picture at the pixel budget take about 96 MB), on top of the output.
constexpr long kMaxJpegWorkBytes = 256L * 1024 * 1024;

DecodedPicture Fail(const std::string& why) {
  DecodedPicture out;
  out.error = "cannot decode image: " + why;
  return out;
}

// "" when a picture of that size may be decoded, else the reason.
std::string SizeProblem(uint64_t width, uint64_t height) {
  const std::string size = std::to_string(width) + "x" + std::to_string(height);
  if (width == 0 || height == 0 || width > kPictureMaxSide || height > kPictureMaxSide)
    return "size " + size + " is out of range (at most " + std::to_string(kPictureMaxSide) + " a side)";
  if (width * height > static_cast<uint64_t>(kPictureMaxPixels))
    return "size " + size + " has more than " + std::to_string(kPictureMaxPixels) + " pixels";
  return "";
}

bool IsPng(const uint8_t* data, size_t size) {
  static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
  return size >= sizeof signature && std::memcmp(data, signature, sizeof signature) == 0;
}

bool IsJpeg(const uint8_t* data, size_t size) {
  return size >= 3 && data[0] == 0xff && data[1] == 0xd8 && data[2] == 0xff;
}

DecodedPicture DecodePng(const uint8_t* data, size_t size) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  // Reads the signature and every chunk before the pixels; libpng caps the
  // memory a chunk may take (8 MB in Debian's build).
  if (!png_image_begin_read_from_memory(&image, data, size)) return Fail(image.message);
  if (std::string why = SizeProblem(image.width, image.height); !why.empty()) {
    png_image_free(&image);
    return Fail(why);
  }
  image.format = PNG_FORMAT_RGBA;
  DecodedPicture out;
  try {
    out.rgba.resize(PNG_IMAGE_SIZE(image));
  } catch (const std::bad_alloc&) {
    png_image_free(&image);
    return Fail("out of memory");
  }
  // Frees the reader whether it succeeds or not.
  if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) return Fail(image.message);
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  return out;
}

struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void JumpOut(j_common_ptr cinfo) {
  auto* errors = reinterpret_cast<JpegErrors*>(cinfo->err);
  std::longjmp(errors->jump, 1);
}

[[noreturn]] void OnJpegError(j_common_ptr cinfo) {
  auto* errors = reinterpret_cast<JpegErrors*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, errors->message);
  JumpOut(cinfo);
}

void OnJpegMessage(j_common_ptr cinfo, int level) {
  if (level >= 0) return;  // trace messages
  OnJpegError(cinfo);      // a warning: corrupt data
}

void OnJpegProgress(j_common_ptr cinfo) {
  auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
  if (d->input_scan_number <= kMaxJpegScans) return;
  auto* errors = reinterpret_cast<JpegErrors*>(cinfo->err);
  std::snprintf(errors->message, sizeof errors->message, "more than %d scans", kMaxJpegScans);
  JumpOut(cinfo);
}

// The only function that libjpeg jumps back into. Its locals are plain C
// values, and what it fills lives in the caller's frame, so the jump skips no
// destructor and leaves nothing half-written in a register. False with
// errors->message set on failure.
bool RunJpeg(jpeg_decompress_struct* cinfo, JpegErrors* errors, jpeg_progress_mgr* progress, const uint8_t* data,
             size_t size, DecodedPicture* out) {
  if (setjmp(errors->jump)) return false;
  jpeg_create_decompress(cinfo);
  cinfo->mem->max_memory_to_use = kMaxJpegWorkBytes;
  progress->progress_monitor = &OnJpegProgress;
  cinfo->progress = progress;
  jpeg_mem_src(cinfo, data, static_cast<unsigned long>(size));
  jpeg_read_header(cinfo, TRUE);
  {
    std::string why = SizeProblem(cinfo->image_width, cinfo->image_height);
    if (!why.empty()) {
      std::snprintf(errors->message, sizeof errors->message, "%s", why.c_str());
      return false;
    }
  }
  cinfo->out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(cinfo);
  if (cinfo->output_components != 4) {
    std::snprintf(errors->message, sizeof errors->message, "unexpected output of %d channels",
                  cinfo->output_components);
    return false;
  }
  const size_t stride = static_cast<size_t>(cinfo->output_width) * 4;
  out->rgba.resize(stride * cinfo->output_height);  // may throw bad_alloc: no C frame in between
  while (cinfo->output_scanline < cinfo->output_height) {
    JSAMPROW row = out->rgba.data() + stride * cinfo->output_scanline;
    jpeg_read_scanlines(cinfo, &row, 1);
  }
  jpeg_finish_decompress(cinfo);
  out->width = static_cast<int>(cinfo->output_width);
  out->height = static_cast<int>(cinfo->output_height);
  return true;
}

DecodedPicture DecodeJpeg(const uint8_t* data, size_t size) {
  jpeg_decompress_struct cinfo;
  std::memset(&cinfo, 0, sizeof cinfo);
  JpegErrors errors;
  std::memset(&errors, 0, sizeof errors);
  cinfo.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = &OnJpegError;
  errors.manager.emit_message = &OnJpegMessage;
  jpeg_progress_mgr progress;
  std::memset(&progress, 0, sizeof progress);
  DecodedPicture out;
  bool ok = false;
  try {
    ok = RunJpeg(&cinfo, &errors, &progress, data, size, &out);
  } catch (const std::bad_alloc&) {
    std::snprintf(errors.message, sizeof errors.message, "out of memory");
  }
  jpeg_destroy_decompress(&cinfo);
  if (!ok) return Fail(errors.message[0] ? errors.message : "bad JPEG data");
  return out;
}

}  // namespace

DecodedPicture DecodePicture(const uint8_t* data, size_t size) {
  if (!data || size == 0) return Fail("no data");
  if (IsPng(data, size)) return DecodePng(data, size);
  if (IsJpeg(data, size)) return DecodeJpeg(data, size);
  return Fail("not a PNG or JPEG picture");
}

}  // namespace platform
