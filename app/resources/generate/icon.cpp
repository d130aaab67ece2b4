// Draws the calculator's icon, a white parabola over its axes on a rounded blue tile:
//   gen-icon ico OUT.ico        the window's icon: one 32 x 32 image of 16 colours (4 bits a pixel)
//   gen-icon png SIZE OUT.png   the same design SIZE pixels wide for the desktop's icon theme
//                               (32: the very pixels of the .ico; larger: smoothed)
//   gen-icon rgba SIZE OUT      the pixels of that PNG as they are: R, G, B, A bytes, rows top
//                               first (the window's icon, compiled into the program)
//   gen-icon svg OUT.svg        the same design as a scalable picture
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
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

// Colour index at (x, y) in the 32-pixel grid (pixel centres at whole numbers, top row first),
// or -1 for transparent. Whole numbers give the pixels of the .ico; the larger pictures sample
// between them.
int Shade(double x, double y) {
  // Rounded tile with a radius of 6 pixels.
  const double cx = std::clamp(x, 6.0, kSize - 7.0);
  const double cy = std::clamp(y, 6.0, kSize - 7.0);
  const double corner = std::hypot(x - cx, y - cy);
  if (corner > 6.2) {
    return -1;
  }
  if (corner > 5.2 || x < 0.5 || y < 0.5 || x >= kSize - 1.5 || y >= kSize - 1.5) {
    return 1;
  }
  // The two roots on the x axis, then the curve over the axes.
  const double axis = kSize - 1 - 16;
  if (std::abs(y - axis) <= 1 && ((x >= 5.5 && x < 7.5) || (x >= 23.5 && x < 25.5))) {
    return 6;
  }
  // The curve y = (x − 16)² / 8 + 6 in tile pixels (upwards), drawn two pixels thick.
  const double fx = x + 0.5 - 16.0;
  const double curve = fx * fx / 8.0 + 6.0;
  const double slope = std::abs(fx) / 4.0;
  const double dist = std::abs((kSize - 1 - y + 0.5) - curve) / std::sqrt(1 + slope * slope);
  if (dist < 1.1 && y >= 1.5) {
    return 4;
  }
  if (std::abs(y - axis) < 0.5 || (std::abs(x - 16) < 0.5 && y > 3.5 && y < kSize - 3.5)) {
    return 5;
  }
  return y < 9.5 ? 3 : 2;
}

int Pixel(int x, int y) {
  return Shade(x, y);
}

void Put16(std::vector<std::uint8_t>& out, unsigned v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
void Put32(std::vector<std::uint8_t>& out, unsigned v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

bool WriteFile(const char* path, const std::vector<std::uint8_t>& bytes) {
  std::FILE* f = std::fopen(path, "wb");
  if (f == nullptr) {
    std::perror(path);
    return false;
  }
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  if (std::fclose(f) != 0 || !ok) {
    std::perror(path);
    return false;
  }
  return true;
}

bool WriteIco(const char* path) {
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
  return WriteFile(path, out);
}

// RGBA pixels of the design `size` pixels wide: at 32 the pixels of the .ico, larger ones
// averaged over 4 x 4 samples a pixel so the curve and the corners are smooth.
std::vector<std::uint32_t> Render(int size) {
  const int samples = size == kSize ? 1 : 4;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size) * size);
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      double r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < samples; ++sy) {
        for (int sx = 0; sx < samples; ++sx) {
          // The sample's place in the 32-pixel grid.
          const double x = (px + (sx + 0.5) / samples) * kSize / size - 0.5;
          const double y = (py + (sy + 0.5) / samples) * kSize / size - 0.5;
          const int index = size == kSize ? Pixel(px, py) : Shade(x, y);
          if (index < 0) {
            continue;
          }
          const Bgr& c = kPalette[static_cast<std::size_t>(index)];
          r += c.r;
          g += c.g;
          b += c.b;
          a += 1;
        }
      }
      std::uint32_t rgba = 0;
      if (a > 0) {
        const auto channel = [&](double sum) {
          return static_cast<std::uint32_t>(std::lround(sum / a));
        };
        const auto alpha = static_cast<std::uint32_t>(std::lround(255.0 * a / (samples * samples)));
        rgba = channel(r) | channel(g) << 8 | channel(b) << 16 | alpha << 24;
      }
      pixels[static_cast<std::size_t>(py) * size + px] = rgba;
    }
  }
  return pixels;
}

bool WritePng(int size, const char* path) {
  std::vector<std::uint32_t> pixels = Render(size);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size, size, 32, size * 4,
                                                            SDL_PIXELFORMAT_ABGR8888);
  const bool ok = surface != nullptr && IMG_SavePNG(surface, path) == 0;
  if (!ok) {
    std::fprintf(stderr, "gen-icon: %s: %s\n", path, SDL_GetError());
  }
  SDL_FreeSurface(surface);
  return ok;
}

bool WriteRgba(int size, const char* path) {
  std::vector<std::uint8_t> bytes;
  for (const std::uint32_t rgba : Render(size)) {
    Put32(bytes, rgba);  // R in the low byte: R, G, B, A
  }
  return WriteFile(path, bytes);
}

std::string Hex(const Bgr& c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
  return text;
}

// The design as vectors, in SVG's coordinates: the 32-pixel grid counted from pixel edges, so
// pixel i of the .ico spans [i, i + 1] and every shape lands where Shade puts it.
bool WriteSvg(const char* path) {
  // The curve: Y = 26 − (X − 16)² / 8, cut where it reaches the tile's second row. A parabola
  // is exactly one quadratic Bézier, whose control point lies where the end tangents meet.
  const double half = std::sqrt(8.0 * 24.0);
  char curve[160];
  std::snprintf(curve, sizeof curve, "M %.3f 2 Q 16 50 %.3f 2", 16 - half, 16 + half);
  const auto rect = [](double x, double y, double w, double h, double r, const Bgr& c) {
    char text[160];
    std::snprintf(text, sizeof text,
                  "<rect x=\"%g\" y=\"%g\" width=\"%g\" height=\"%g\" rx=\"%g\" fill=\"%s\"/>", x,
                  y, w, h, r, Hex(c).c_str());
    return std::string(text);
  };
  const std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" "
      "viewBox=\"0 0 32 32\">\n"
      "  <defs><clipPath id=\"face\"><rect x=\"1.3\" y=\"1.3\" width=\"29.4\" "
      "height=\"29.4\" rx=\"5.2\"/></clipPath></defs>\n"
      // edge ring, then everything inside it clipped to the face
      "  " +
      rect(0.3, 0.3, 31.4, 31.4, 6.2, kPalette[1]) + "\n" +
      "  <g clip-path=\"url(#face)\">\n"
      "    " +
      rect(0, 0, 32, 32, 0, kPalette[2]) + "\n" + "    " + rect(0, 0, 32, 10, 0, kPalette[3]) +
      "\n" + "    <path d=\"M 0 15.5 H 32 M 16.5 4 V 29\" stroke=\"" + Hex(kPalette[5]) +
      "\" stroke-width=\"1\" fill=\"none\"/>\n"
      "    <path d=\"" +
      curve + "\" stroke=\"" + Hex(kPalette[4]) +
      "\" stroke-width=\"2.2\" fill=\"none\"/>\n"
      "    " +
      rect(6, 14, 2, 3, 0, kPalette[6]) + "\n" + "    " + rect(24, 14, 2, 3, 0, kPalette[6]) +
      "\n" +
      "  </g>\n"
      "</svg>\n";
  return WriteFile(path, std::vector<std::uint8_t>(svg.begin(), svg.end()));
}

int Usage() {
  std::fprintf(stderr,
               "usage: gen-icon ico OUT.ico | png SIZE OUT.png | rgba SIZE OUT | svg OUT.svg\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view kind = argc > 1 ? argv[1] : "";
  if (kind == "ico" && argc == 3) {
    return WriteIco(argv[2]) ? 0 : 1;
  }
  if (kind == "svg" && argc == 3) {
    return WriteSvg(argv[2]) ? 0 : 1;
  }
  if ((kind == "png" || kind == "rgba") && argc == 4) {
    const int size = std::atoi(argv[2]);
    if (size < 16 || size > 1024) {
      return Usage();
    }
    return (kind == "png" ? WritePng(size, argv[3]) : WriteRgba(size, argv[3])) ? 0 : 1;
  }
  return Usage();
}
