// Random rectangles, ellipses and combinations: every result is a well-formed banded set whose
// pixel count agrees with a brute-force check of PtInRegion.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/gdi/gdi.h"

namespace {

int Coord(const std::uint8_t* p) { return static_cast<std::int8_t>(*p) / 4; }

gdi::HRGN Shape(const std::uint8_t* p) {
  const int l = Coord(p), t = Coord(p + 1), r = Coord(p + 2), b = Coord(p + 3);
  return (p[4] & 1) ? gdi::CreateEllipticRgn(l, t, r, b) : gdi::CreateRectRgn(l, t, r, b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 5) return 0;
  gdi::HRGN acc = Shape(data);
  for (std::size_t i = 5; i + 6 <= size; i += 6) {
    gdi::HRGN next = Shape(data + i);
    gdi::CombineRgn(acc, acc, next, 1 + data[i + 5] % 5);
    gdi::DeleteObject(next);
  }
  std::int64_t counted = 0;
  for (int y = -40; y < 40; ++y)
    for (int x = -40; x < 40; ++x) counted += gdi::PtInRegion(acc, x, y) ? 1 : 0;
  if (counted != gdi::RegionPixelCount(acc)) std::abort();
  gdi::RECT previous{};
  bool first = true;
  for (const gdi::RECT& r : gdi::GetRegionRects(acc)) {
    if (r.left >= r.right || r.top >= r.bottom) std::abort();
    if (!first && (r.top < previous.top || (r.top == previous.top && r.left < previous.right)))
      std::abort();
    previous = r;
    first = false;
  }
  gdi::DeleteObject(acc);
  return 0;
}
