#include "platform/forms/pictures/icon_alpha.h"

#include <cstddef>

namespace forms {

namespace {

std::uint32_t Le(std::span<const std::uint8_t> b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
  return v;
}

constexpr std::size_t kDirectory = 6, kEntry = 16, kInfoHeader = 40;

}  // namespace

void KeepIconAlpha(std::span<const std::uint8_t> file, std::int32_t width, std::int32_t height,
                   std::uint32_t* pixels) {
  if (width <= 0 || height <= 0 || file.size() < kDirectory) return;
  const std::size_t count = Le(file, 4, 2);
  const auto w = static_cast<std::size_t>(width), h = static_cast<std::size_t>(height);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t entry = kDirectory + i * kEntry;
    if (entry + kEntry > file.size()) return;
    const std::size_t offset = Le(file, entry + 12, 4);
    if (offset > file.size() || file.size() - offset < kInfoHeader) continue;
    // A BMP image of that size (its height counts the mask too), 32 bits, not compressed.
    if (Le(file, offset, 4) != kInfoHeader || Le(file, offset + 4, 4) != w ||
        Le(file, offset + 8, 4) != 2 * h || Le(file, offset + 14, 2) != 32 ||
        Le(file, offset + 16, 4) != 0) {
      continue;
    }
    const std::size_t bits = offset + kInfoHeader;
    if ((file.size() - bits) / 4 / w < h) return;
    bool hasAlpha = false;
    for (std::size_t k = 0; k < w * h && !hasAlpha; ++k) hasAlpha = file[bits + 4 * k + 3] != 0;
    if (!hasAlpha) return;  // a 32-bit image without alpha: the mask decides
    for (std::size_t y = 0; y < h; ++y) {
      const std::size_t row = bits + (h - 1 - y) * w * 4;  // bottom-up
      for (std::size_t x = 0; x < w; ++x) {
        std::uint32_t& p = pixels[y * w + x];
        p = (p & 0x00FFFFFF) | (static_cast<std::uint32_t>(file[row + 4 * x + 3]) << 24);
      }
    }
    return;
  }
}

}  // namespace forms
