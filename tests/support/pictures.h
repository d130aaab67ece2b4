// Pixels and regions as text, and the live raster objects, for tests of every room: a picture
// reads as the grid it is, and a leak shows as a count that moved.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"

namespace support {

// A number as the `bytes` bytes a picture file stores it in: little-endian (BMP, ICO) or
// big-endian (PNG, JPEG), for tests that write files by hand.
inline std::string LittleEndian(std::uint32_t value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
  return out;
}
inline std::string BigEndian(std::uint32_t value, int bytes) {
  std::string out;
  for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
  return out;
}

// One string per row of `surface`, one character per pixel from `legend` ('?' for a colour it
// does not name). Colours are compared as 0xBBGGRR.
inline std::vector<std::string> PixelPicture(const gdi::PixelSurface& surface,
                                             const std::map<gdi::COLORREF, char>& legend) {
  std::vector<std::string> rows;
  for (std::int32_t y = 0; y < surface.height; ++y) {
    std::string row;
    for (std::int32_t x = 0; x < surface.width; ++x) {
      const gdi::COLORREF pixel =
          surface.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(surface.stride) +
                         static_cast<std::size_t>(x)] &
          0x00FFFFFF;
      const auto it = legend.find(pixel);
      row += it == legend.end() ? '?' : it->second;
    }
    rows.push_back(row);
  }
  return rows;
}

// One string per row of the w x h box at the origin: '#' for a pixel in `region`, '.' outside.
inline std::vector<std::string> RegionPicture(gdi::HRGN region, int width, int height) {
  std::vector<std::string> rows;
  for (int y = 0; y < height; ++y) {
    std::string row;
    for (int x = 0; x < width; ++x) row += gdi::PtInRegion(region, x, y) ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

// The live objects of every kind (stock objects excluded): equal before and after a call that
// leaks nothing.
inline std::vector<int> LiveObjectCounts() {
  std::vector<int> counts;
  for (int k = 0; k < gdi::kObjectKindCount; ++k) {
    counts.push_back(gdi::LiveObjectCount(static_cast<gdi::ObjectKind>(k)));
  }
  return counts;
}

}  // namespace support
