#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

#include "platform/forms/error.h"
#include "platform/forms/pictures/picture_codecs.h"

namespace forms {

namespace {

// What a decode leaves behind, kept in the caller's frame: libpng leaves by longjmp.
struct PngRead {
  PictureStream* in = nullptr;
  gdi::HBITMAP bitmap;
  char why[160] = "";
};

[[noreturn]] void OnError(png_structp png, png_const_charp message) {
  auto* read = static_cast<PngRead*>(png_get_error_ptr(png));
  if (read != nullptr) std::strncat(read->why, message, sizeof read->why - 1);
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

void ReadFromStream(png_structp png, png_bytep data, png_size_t length) {
  auto* read = static_cast<PngRead*>(png_get_io_ptr(png));
  if (read->in->Read(data, length) != length) png_error(png, "the file is cut short");
}

// Every kind of PNG as 8-bit RGBA, as its pixels are defined, without a gamma of its own. Only
// trivially destructible objects live here, for the longjmp.
bool ReadRows(png_structp png, png_infop info, PngRead* read) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  const png_byte type = png_get_color_type(png, info);
  png_set_strip_16(png);
  png_set_packing(png);
  if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (type == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) < 8) {
    png_set_expand_gray_1_2_4_to_8(png);
  }
  if (png_get_valid(png, info, PNG_INFO_tRNS) != 0) png_set_tRNS_to_alpha(png);
  if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  const auto width = static_cast<int>(png_get_image_width(png, info));
  const auto height = static_cast<int>(png_get_image_height(png, info));
  if (png_get_rowbytes(png, info) != static_cast<png_size_t>(width) * 4) {
    png_error(png, "an unexpected row layout");
  }
  read->bitmap = gdi::CreateBitmap(width, height, 1, 32, nullptr);
  const gdi::PixelSurface surface = gdi::GetBitmapSurface(read->bitmap);
  if (surface.pixels == nullptr) png_error(png, "no memory for its pixels");
  // Interlaced passes fill in the rows already read, in place.
  for (int pass = 0; pass < passes; ++pass) {
    for (int y = 0; y < height; ++y) {
      png_read_row(png,
                   reinterpret_cast<png_bytep>(surface.pixels + std::size_t(y) * surface.stride),
                   nullptr);
    }
  }
  return true;
}

struct PngWrite {
  std::string* out = nullptr;
};

void WriteToString(png_structp png, png_bytep data, png_size_t length) {
  static_cast<PngWrite*>(png_get_io_ptr(png))->out->append(reinterpret_cast<char*>(data), length);
}

void Flush(png_structp) {}

bool WriteRows(png_structp png, png_infop info, int width, int height, std::uint32_t* row,
               const std::function<void(int, std::uint32_t*)>& fill) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    fill(y, row);
    png_write_row(png, reinterpret_cast<png_bytep>(row));
  }
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

gdi::HBITMAP DecodePng(PictureStream& in, std::string_view name) {
  PngRead read;
  read.in = &in;
  struct Reader {
    ~Reader() { png_destroy_read_struct(&png, &info, nullptr); }
    png_structp png;
    png_infop info;
  } reader{png_create_read_struct(PNG_LIBPNG_VER_STRING, &read, OnError, OnWarning), nullptr};
  bool done = false;
  if (reader.png != nullptr) reader.info = png_create_info_struct(reader.png);
  if (reader.info != nullptr) {
    png_set_read_fn(reader.png, &read, ReadFromStream);
    try {
      done = ReadRows(reader.png, reader.info, &read);
    } catch (...) {  // refused by the raster layer's budget
      if (read.bitmap) gdi::DeleteObject(read.bitmap);
      throw;
    }
  }
  if (!done) {
    if (read.bitmap) gdi::DeleteObject(read.bitmap);
    throw RuntimeError(kErrInvalidPicture,
                       std::string(name) + ": " + (read.why[0] ? read.why : "no memory"));
  }
  return read.bitmap;
}

std::string EncodePng(int width, int height,
                      const std::function<void(int y, std::uint32_t* out)>& row) {
  std::string bytes;
  PngWrite write{&bytes};
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  bool done = false;
  if (info != nullptr) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width));
    png_set_write_fn(png, &write, WriteToString, Flush);
    done = WriteRows(png, info, width, height, pixels.data(), row);
  }
  png_destroy_write_struct(&png, &info);
  if (!done) bytes.clear();
  return bytes;
}

}  // namespace forms
