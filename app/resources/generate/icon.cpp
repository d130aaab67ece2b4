// Writes the calculator's icon: one 32 x 32 image of 16 colours (4 bits per pixel) in a Windows
// .ico file, a white parabola over its axes on a rounded blue tile.
//
// usage: gen-icon OUT.ico
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int kSize = 32;

// The sixteen colours, blue green red as the file stores them.
struct Bgr {
  std::uint8_t b, g, r;
};
constexpr std::array<Bgr, 16> kPalette = {{
    {0, 0, 0},        // 0 black (under the transparent mask)
    {96, 40, 18},     // 1 dark navy: tile edge
    {150, 80, 36},    // 2 blue: tile
    {190, 120, 60},   // 3 light blue: tile highlight
    {255, 255, 255},  // 4 white: parabola
    {200, 200, 200},  // 5 light grey: axes
    {40, 200, 255},   // 6 amber: roots
    {128, 128, 128},
    {0, 0, 128},
    {0, 128, 0},
    {0, 128, 128},
    {128, 0, 0},
    {128, 0, 128},
    {128, 128, 0},
    {192, 192, 192},
    {0, 0, 255},
}};

// Colour index of pixel (x, y), top row first, or -1 for transparent.
int Pixel(int x, int y) {
  // Rounded tile with a radius of 6 pixels.
  const int cx = std::min(std::max(x, 6), kSize - 7);
  const int cy = std::min(std::max(y, 6), kSize - 7);
  const double corner = std::hypot(x - cx, y - cy);
  if (corner > 6.2) {
    return -1;
  }
  if (corner > 5.2 || x == 0 || y == 0 || x == kSize - 1 || y == kSize - 1) {
    return 1;
  }
  // The two roots on the x axis, then the curve over the axes.
  const int axis = kSize - 1 - 16;
  if (std::abs(y - axis) <= 1 && ((x >= 6 && x <= 7) || (x >= 24 && x <= 25))) {
    return 6;
  }
  // The curve y = (x − 16)² / 8 + 6 in tile pixels (upwards), drawn two pixels thick.
  const double fx = x + 0.5 - 16.0;
  const double curve = fx * fx / 8.0 + 6.0;
  const double slope = std::abs(fx) / 4.0;
  const double dist = std::abs((kSize - 1 - y + 0.5) - curve) / std::sqrt(1 + slope * slope);
  if (dist < 1.1 && y >= 2) {
    return 4;
  }
  if (y == axis || (x == 16 && y > 3 && y < kSize - 3)) {
    return 5;
  }
  return y < 10 ? 3 : 2;
}

void Put16(std::vector<std::uint8_t>& out, unsigned v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
void Put32(std::vector<std::uint8_t>& out, unsigned v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: gen-icon OUT.ico\n");
    return 2;
  }
  constexpr unsigned kXorBytes = kSize * kSize / 2;  // 16 bytes a row, already a multiple of 4
  constexpr unsigned kAndBytes = kSize * 4;          // 4 bytes a row
  constexpr unsigned kImageBytes = 40 + 16 * 4 + kXorBytes + kAndBytes;

  std::vector<std::uint8_t> out;
  // Icon directory: reserved, type 1 (icon), one image.
  Put16(out, 0);
  Put16(out, 1);
  Put16(out, 1);
  // Directory entry: 32 x 32, 16 colours, planes 1, 4 bits, size, offset.
  out.push_back(kSize);
  out.push_back(kSize);
  out.push_back(16);
  out.push_back(0);
  Put16(out, 1);
  Put16(out, 4);
  Put32(out, kImageBytes);
  Put32(out, 6 + 16);
  // The image: a bitmap info header of twice the height (colour rows, then the mask rows).
  Put32(out, 40);
  Put32(out, kSize);
  Put32(out, kSize * 2);
  Put16(out, 1);
  Put16(out, 4);
  Put32(out, 0);
  Put32(out, kXorBytes + kAndBytes);
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, 16);
  Put32(out, 0);
  for (const Bgr& c : kPalette) {
    out.push_back(c.b);
    out.push_back(c.g);
    out.push_back(c.r);
    out.push_back(0);
  }
  // Rows bottom-up, two pixels a byte, the left one in the high nibble.
  for (int y = kSize - 1; y >= 0; --y) {
    for (int x = 0; x < kSize; x += 2) {
      const int l = std::max(Pixel(x, y), 0);
      const int r = std::max(Pixel(x + 1, y), 0);
      out.push_back(static_cast<std::uint8_t>((l << 4) | r));
    }
  }
  // The mask, one bit a pixel, set where the icon is transparent.
  for (int y = kSize - 1; y >= 0; --y) {
    for (int x = 0; x < kSize; x += 8) {
      unsigned byte = 0;
      for (int i = 0; i < 8; ++i) {
        if (Pixel(x + i, y) < 0) {
          byte |= 0x80u >> i;
        }
      }
      out.push_back(static_cast<std::uint8_t>(byte));
    }
  }
  std::FILE* f = std::fopen(argv[1], "wb");
  if (f == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  return std::fclose(f) == 0 && ok ? 0 : 1;
}
