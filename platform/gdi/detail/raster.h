// Inner drawing routines shared by the primitives. Public calls translate by the viewport in
// 64-bit arithmetic, intersect with the DC's effective clip and return when nothing is left;
// the routines marked "callers must clip" then touch only pixels inside the surface. Everything
// up to the inner routines is logical; they alone paint a logical pixel as its device block.
#pragma once

#include <cstdint>

#include "platform/gdi/detail/objects.h"

namespace gdi::detail {

// A rectangle in surface coordinates, wide enough that no translation overflows.
struct Box {
  std::int64_t left = 0, top = 0, right = 0, bottom = 0;
  bool Empty() const { return right <= left || bottom <= top; }
};

// The logical rectangle moved to surface coordinates.
inline Box ToSurface(const DeviceContext& dc, std::int64_t l, std::int64_t t, std::int64_t r,
                     std::int64_t b) {
  return {l + dc.viewportOrg.x, t + dc.viewportOrg.y, r + dc.viewportOrg.x, b + dc.viewportOrg.y};
}

// box ∩ clip as a 32-bit rectangle; false when empty.
bool Intersect(const Box& box, const RECT& clip, RECT* out);

// The device pixel (x, y).
inline std::uint32_t* PixelAt(const PixelSurface& s, std::int32_t x, std::int32_t y) {
  return s.pixels + static_cast<std::int64_t>(y) * s.stride + x;
}

// The surface's size in logical pixels.
inline std::int32_t LogicalWidth(const PixelSurface& s) {
  return s.width / s.scale;
}
inline std::int32_t LogicalHeight(const PixelSurface& s) {
  return s.height / s.scale;
}

// The device pixel a logical pixel reads as: the centre of its block. Callers must clip.
inline std::uint32_t* LogicalPixelAt(const PixelSurface& s, std::int32_t x, std::int32_t y) {
  const std::int32_t centre = s.scale / 2;
  return PixelAt(s, x * s.scale + centre, y * s.scale + centre);
}

// The 24-bit colour that lands on a surface.
inline std::uint32_t SurfaceColor(COLORREF c) {
  return c & 0x00FFFFFF;
}

// Callers must clip (r is logical).
void FillClipped(const PixelSurface& s, const RECT& r, std::uint32_t pixel);
// Callers must clip. The block of one logical pixel.
inline void PutPixelClipped(const PixelSurface& s, std::int32_t x, std::int32_t y,
                            std::uint32_t pixel) {
  if (s.scale == 1) {
    *PixelAt(s, x, y) = pixel;
  } else {
    FillClipped(s, {x, y, x + 1, y + 1}, pixel);
  }
}
// Callers must clip. Exclusive-ors `mask` into the blocks of the logical pixels of r whose
// x + y is even.
void XorDotsClipped(const PixelSurface& s, const RECT& r, std::uint32_t mask);

// Fills box (surface coordinates) within the DC's effective clip.
void FillBox(const DeviceContext& dc, const Box& box, std::uint32_t pixel);
// Whether the surface pixel is inside the effective clip.
bool Visible(const DeviceContext& dc, std::int64_t x, std::int64_t y);

// The one-pixel ring on the inside of a box, as up to four boxes that never overlap; returns
// how many it wrote.
int Ring(const Box& box, Box out[4]);

}  // namespace gdi::detail
