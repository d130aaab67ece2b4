// Icons with an alpha channel: where the image has alpha, alpha decides and the mask does not;
// an image without alpha is cut out by its mask.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/forms/pictures/picture.h"
#include "tests/gdi/canvas.h"
#include "tests/support/pictures.h"

namespace {

using support::LittleEndian;

struct IconPixel {
  std::uint32_t bgra;  // as the file holds it: blue, green, red, alpha from the low byte up
  bool masked;         // the AND mask's bit: 1 is transparent
};

// A one-row 32-bit icon file of `row`.
std::vector<std::uint8_t> IconFile(const std::vector<IconPixel>& row) {
  const auto w = static_cast<std::uint32_t>(row.size());
  std::string image = LittleEndian(40, 4) + LittleEndian(w, 4) + LittleEndian(2, 4) +
                      LittleEndian(1, 2) + LittleEndian(32, 2) + std::string(24, '\0');
  std::uint32_t mask = 0;
  for (std::uint32_t x = 0; x < w; ++x) {
    image += LittleEndian(row[x].bgra, 4);
    if (row[x].masked) mask |= 0x80000000u >> x;
  }
  image += LittleEndian(mask >> 24 | (mask >> 8 & 0xFF00) | (mask << 8 & 0xFF0000) | mask << 24, 4);
  const std::string file = std::string("\0\0\1\0\1\0", 6) + static_cast<char>(w) + "\1" +
                           std::string("\0\0\1\0\x20\0", 6) +
                           LittleEndian(static_cast<std::uint32_t>(image.size()), 4) +
                           LittleEndian(22, 4) + image;
  return {file.begin(), file.end()};
}

std::vector<gdi::COLORREF> Drawn(const std::vector<IconPixel>& row) {
  const std::vector<std::uint8_t> file = IconFile(row);
  const forms::PicturePtr icon = forms::LoadPictureFromMemory(file, "test.ico");
  EXPECT_EQ(icon->Type(), forms::kPicTypeIcon);
  gdi::testing::Canvas canvas(static_cast<int>(row.size()), 1);
  const gdi::HBRUSH grey = gdi::CreateSolidBrush(0x808080);
  const gdi::RECT all{0, 0, static_cast<int>(row.size()), 1};
  gdi::FillRect(canvas.dc(), &all, grey);
  gdi::DeleteObject(grey);
  icon->DrawAt(canvas.dc());
  std::vector<gdi::COLORREF> out;
  for (int x = 0; x < static_cast<int>(row.size()); ++x) out.push_back(canvas.at(x, 0) & 0xFFFFFF);
  return out;
}

TEST(IconAlpha, AlphaWinsOverTheMask) {
  // On grey (128): opaque red; green at half alpha with mask bit 0, blended all the same; blue
  // at alpha 0; blue at half alpha with mask bit 1, blended all the same.
  EXPECT_EQ(
      Drawn({{0xFFFF0000, false}, {0x8000FF00, false}, {0x000000FF, true}, {0x800000FF, true}}),
      (std::vector<gdi::COLORREF>{0x0000FF, 0x40C040, 0x808080, 0xC04040}));
}

TEST(IconAlpha, WithoutAlphaTheMaskCutsOut) {
  EXPECT_EQ(Drawn({{0x00FF0000, false}, {0x0000FF00, true}}),
            (std::vector<gdi::COLORREF>{0x0000FF, 0x808080}));
}

}  // namespace
