// jpeglib.h needs size_t and FILE declared first.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

#include <csetjmp>
#include <string>

#include "platform/forms/error.h"
#include "platform/forms/pictures/picture_codecs.h"

namespace forms {

namespace {

constexpr std::size_t kChunk = 4096;

// What a decode leaves behind, kept in the caller's frame: errors leave by longjmp.
struct JpegRead {
  jpeg_error_mgr errors{};
  std::jmp_buf leave{};
  jpeg_source_mgr source{};
  PictureStream* in = nullptr;
  JOCTET buffer[kChunk]{};
  gdi::HBITMAP bitmap;
  char why[JMSG_LENGTH_MAX] = "";
};

JpegRead* ReadOf(j_common_ptr info) {
  return static_cast<JpegRead*>(info->client_data);
}

[[noreturn]] void OnError(j_common_ptr info) {
  JpegRead* read = ReadOf(info);
  info->err->format_message(info, read->why);
  std::longjmp(read->leave, 1);
}

void OnMessage(j_common_ptr) {}

void StartSource(j_decompress_ptr) {}

// At the end of the file the decoder is given an end marker, so that a file cut short shows
// what it holds.
boolean FillSource(j_decompress_ptr info) {
  JpegRead* read = ReadOf(reinterpret_cast<j_common_ptr>(info));
  std::size_t got = read->in->Read(read->buffer, kChunk);
  if (got == 0) {
    read->buffer[0] = 0xFF;
    read->buffer[1] = JPEG_EOI;
    got = 2;
  }
  read->source.next_input_byte = read->buffer;
  read->source.bytes_in_buffer = got;
  return TRUE;
}

void SkipSource(j_decompress_ptr info, long count) {
  jpeg_source_mgr& source = ReadOf(reinterpret_cast<j_common_ptr>(info))->source;
  while (count > static_cast<long>(source.bytes_in_buffer)) {
    count -= static_cast<long>(source.bytes_in_buffer);
    FillSource(info);
  }
  source.next_input_byte += count;
  source.bytes_in_buffer -= static_cast<std::size_t>(count);
}

void EndSource(j_decompress_ptr) {}

// Only trivially destructible objects live here, for the longjmp.
bool ReadRows(jpeg_decompress_struct* info, JpegRead* read) {
  if (setjmp(read->leave)) return false;
  jpeg_create_decompress(info);
  info->src = &read->source;
  jpeg_read_header(info, TRUE);
  // Four components (CMYK, most often stored inverted) are shown unconverted: C, M and Y as
  // blue, green and red.
  const bool cmyk = info->num_components == 4;
  info->out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBX;
  jpeg_start_decompress(info);
  read->bitmap = gdi::CreateBitmap(static_cast<int>(info->output_width),
                                   static_cast<int>(info->output_height), 1, 32, nullptr);
  const gdi::PixelSurface surface = gdi::GetBitmapSurface(read->bitmap);
  if (surface.pixels == nullptr) {
    std::snprintf(read->why, sizeof read->why, "no memory for its pixels");
    return false;
  }
  while (info->output_scanline < info->output_height) {
    std::uint32_t* row = surface.pixels + std::size_t(info->output_scanline) * surface.stride;
    JSAMPROW rows[] = {reinterpret_cast<JSAMPROW>(row)};
    jpeg_read_scanlines(info, rows, 1);
    if (cmyk) {
      for (int x = 0; x < surface.width; ++x) {
        const std::uint32_t p = row[x];
        row[x] = ((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16);
      }
    }
  }
  jpeg_finish_decompress(info);
  return true;
}

}  // namespace

gdi::HBITMAP DecodeJpeg(PictureStream& in, std::string_view name) {
  JpegRead read;
  read.in = &in;
  read.source = {nullptr,  0, StartSource, FillSource, SkipSource, jpeg_resync_to_restart,
                 EndSource};
  jpeg_decompress_struct info{};
  info.err = jpeg_std_error(&read.errors);
  read.errors.error_exit = OnError;
  read.errors.output_message = OnMessage;
  info.client_data = &read;
  bool done = false;
  try {
    done = ReadRows(&info, &read);
  } catch (...) {  // refused by the raster layer's budget
    jpeg_destroy_decompress(&info);
    if (read.bitmap) gdi::DeleteObject(read.bitmap);
    throw;
  }
  jpeg_destroy_decompress(&info);
  if (!done) {
    if (read.bitmap) gdi::DeleteObject(read.bitmap);
    throw RuntimeError(kErrInvalidPicture, std::string(name) + ": " + read.why);
  }
  return read.bitmap;
}

}  // namespace forms
