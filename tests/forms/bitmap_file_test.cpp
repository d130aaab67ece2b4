// BMP files of every layout the reader takes, and icon images of every depth: the pixels each
// file holds, widened to 8 bits a channel as pictures always were, and the files refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/forms/error.h"
#include "platform/forms/pictures/picture.h"
#include "tests/gdi/canvas.h"
#include "tests/support/pictures.h"

namespace {

using support::LittleEndian;

struct Bmp {
  std::int32_t width = 2, height = 2;  // negative height: top-down
  int bits = 24;
  std::uint32_t compression = 0;
  std::string masks = {};    // bit fields after the 40-byte header
  std::string palette = {};  // entries of four bytes, blue first
  std::string data = {};     // the rows as stored
  std::uint32_t used = 0;
};

std::vector<std::uint8_t> File(const Bmp& b) {
  const std::string info =
      LittleEndian(40, 4) + LittleEndian(static_cast<std::uint32_t>(b.width), 4) +
      LittleEndian(static_cast<std::uint32_t>(b.height), 4) + LittleEndian(1, 2) +
      LittleEndian(static_cast<std::uint32_t>(b.bits), 2) + LittleEndian(b.compression, 4) +
      LittleEndian(0, 4) + LittleEndian(0, 4) + LittleEndian(0, 4) + LittleEndian(b.used, 4) +
      LittleEndian(0, 4);
  const auto offset =
      static_cast<std::uint32_t>(14 + info.size() + b.masks.size() + b.palette.size());
  const std::string file =
      "BM" + LittleEndian(offset + static_cast<std::uint32_t>(b.data.size()), 4) +
      LittleEndian(0, 4) + LittleEndian(offset, 4) + info + b.masks + b.palette + b.data;
  return {file.begin(), file.end()};
}

// The picture's pixels drawn over grey, top row first.
std::vector<gdi::COLORREF> Pixels(const std::vector<std::uint8_t>& file, int w, int h) {
  const forms::PicturePtr picture = forms::LoadPictureFromMemory(file, "test");
  gdi::testing::Canvas canvas(w, h);
  const gdi::HBRUSH grey = gdi::CreateSolidBrush(0x808080);
  const gdi::RECT all{0, 0, w, h};
  gdi::FillRect(canvas.dc(), &all, grey);
  gdi::DeleteObject(grey);
  picture->DrawAt(canvas.dc());
  std::vector<gdi::COLORREF> out;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) out.push_back(canvas.at(x, y) & 0xFFFFFF);
  }
  return out;
}

const std::string kPalette =
    LittleEndian(0x000000FF, 4) + LittleEndian(0x0000FF00, 4) + LittleEndian(0x00FF0000, 4) +
    LittleEndian(0x00123456, 4);  // blue, green, red, 0x563412 (as 0xBBGGRR)

TEST(BitmapFile, EveryLayoutGivesThePixelsItHolds) {
  struct Case {
    const char* what;
    Bmp bmp;
    std::vector<gdi::COLORREF> pixels;  // 2 x 2, top row first
  };
  using namespace std::string_literals;
  const std::string r555 = LittleEndian((5 << 10) | (4 << 5) | 31, 2),
                    r565 = LittleEndian((31 << 11) | (21 << 5), 2);
  const std::vector<Case> cases = {
      {"24 bits, bottom row first, rows padded",
       {.data = "\x01\x02\x03\x04\x05\x06\0\0\x0A\x0B\x0C\x0D\x0E\x0F\0\0"s},
       {0x0A0B0C, 0x0D0E0F, 0x010203, 0x040506}},
      {"24 bits, top-down",
       {.height = -2, .data = "\x01\x02\x03\x04\x05\x06\0\0\x0A\x0B\x0C\x0D\x0E\x0F\0\0"s},
       {0x010203, 0x040506, 0x0A0B0C, 0x0D0E0F}},
      {"32 bits, the fourth byte no alpha",
       {.bits = 32,
        .data = LittleEndian(0x80010203, 4) + LittleEndian(0x00040506, 4) +
                LittleEndian(0xFF0A0B0C, 4) + LittleEndian(0, 4)},
       {0x0C0B0A, 0x000000, 0x030201, 0x060504}},
      {"1 bit",
       {.bits = 1,
        .palette = kPalette.substr(0, 8),
        .data = LittleEndian(0x40, 4) + LittleEndian(0x80, 4),
        .used = 2},
       {0x00FF00, 0xFF0000, 0xFF0000, 0x00FF00}},
      {"4 bits",
       {.bits = 4,
        .palette = kPalette,
        .data = LittleEndian(0x23, 4) + LittleEndian(0x10, 4),
        .used = 4},
       {0x00FF00, 0xFF0000, 0x0000FF, 0x563412}},
      {"8 bits, a palette of four",
       {.bits = 8, .palette = kPalette, .data = "\x03\x02\0\0\0\x01\0\0"s, .used = 4},
       {0xFF0000, 0x00FF00, 0x563412, 0x0000FF}},
      {"16 bits, 5-5-5, each channel widened as v * 255 / 31",
       {.bits = 16,
        .data = r555 + LittleEndian(0x7FFF, 2) + LittleEndian(0, 2) + LittleEndian(1, 2)},
       {0x000000, 0x080000, 0xFF2029, 0xFFFFFF}},
      {"16 bits, 5-6-5 bit fields, green widened as v * 97 / 24",
       {.bits = 16,
        .compression = 3,
        .masks = LittleEndian(0xF800, 4) + LittleEndian(0x07E0, 4) + LittleEndian(0x1F, 4),
        .data = r565 + LittleEndian(0, 2) + LittleEndian(0, 2) + LittleEndian(0, 2)},
       {0x000000, 0x000000, 0x0054FF, 0x000000}},
      {"RLE8: a run, the end of a row, a move right, the end",
       {.bits = 8,
        .compression = 1,
        .palette = kPalette,
        .data = "\x02\x01\0\0\0\x02\x01\0\x01\x03\0\x01"s,
        .used = 4},
       {0xFF0000, 0x563412, 0x00FF00, 0x00FF00}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Pixels(File(c.bmp), 2, 2), c.pixels) << c.what;
  }
}

TEST(BitmapFile, FilesThatCannotBeReadAreRefused) {
  using namespace std::string_literals;
  struct Case {
    const char* what;
    Bmp bmp;
  };
  const std::vector<Case> cases = {
      {"rows cut short", {.data = "\x01\x02\x03\x04\x05\x06\0\0"s}},
      {"an index beyond the palette",
       {.bits = 8, .palette = kPalette.substr(0, 8), .data = "\x03\x02\0\0\0\x01\0\0"s, .used = 2}},
      {"2 bits a pixel", {.bits = 2, .palette = kPalette, .data = std::string(8, '\0')}},
      {"a compression it does not know", {.compression = 4, .data = std::string(16, '\0')}},
      {"RLE8 ending inside its runs",
       {.bits = 8, .compression = 1, .palette = kPalette, .data = "\x02"s}},
  };
  for (const Case& c : cases) {
    EXPECT_THROW(forms::LoadPictureFromMemory(File(c.bmp), "test"), forms::RuntimeError) << c.what;
  }
}

// A 2 x 2 icon of `bits` with `colours` (palette and rows, bottom row first) and the AND mask
// 0x80 on its top row's first pixel.
std::vector<std::uint8_t> Icon(int bits, const std::string& colours) {
  const std::string image = LittleEndian(40, 4) + LittleEndian(2, 4) + LittleEndian(4, 4) +
                            LittleEndian(1, 2) + LittleEndian(static_cast<std::uint32_t>(bits), 2) +
                            std::string(24, '\0') + colours + LittleEndian(0, 4) +
                            LittleEndian(0x80, 4);
  const std::string file = std::string("\0\0\1\0\1\0\2\2\0\0\1\0", 12) +
                           LittleEndian(static_cast<std::uint32_t>(bits), 2) +
                           LittleEndian(static_cast<std::uint32_t>(image.size()), 4) +
                           LittleEndian(22, 4) + image;
  return {file.begin(), file.end()};
}

TEST(BitmapFile, IconImagesUnderTheirMask) {
  using namespace std::string_literals;
  struct Case {
    const char* what;
    std::vector<std::uint8_t> file;
  };
  // On grey, the masked pixel stays grey; bottom row green, blue; top row -, red.
  const std::vector<gdi::COLORREF> drawn = {0x808080, 0x0000FF, 0x00FF00, 0xFF0000};
  const std::vector<Case> cases = {
      {"24 bits", Icon(24, "\0\xFF\0\xFF\0\0\0\0\0\0\0\0\0\xFF\0\0"s)},
      {"4 bits", Icon(4, kPalette + std::string(12 * 4, '\0') + LittleEndian(0x10, 4) +
                             LittleEndian(0x02, 4))},
      {"8 bits", Icon(8, kPalette + std::string(252 * 4, '\0') + "\x01\0\0\0\0\x02\0\0"s)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Pixels(c.file, 2, 2), drawn) << c.what;
  }
}

}  // namespace
