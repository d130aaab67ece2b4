// A small white surface with a DC on it, for the text tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gdi/gdi.h"

namespace gdi::texttest {

constexpr COLORREF kWhite = 0x00FFFFFF;

struct TextCanvas {
  std::vector<std::uint32_t> pixels;
  std::int32_t width, height;
  HDC dc;
  HFONT font;

  TextCanvas(std::int32_t w, std::int32_t h, const LOGFONT& lf)
      : pixels(static_cast<std::size_t>(w * h), kWhite), width(w), height(h) {
    dc = CreateSurfaceDC(PixelSurface{pixels.data(), w, h, w});
    font = CreateFontIndirect(&lf);
    SelectObject(dc, font);
    SetTextColor(dc, 0);
  }
  ~TextCanvas() {
    DeleteDC(dc);
    DeleteObject(font);
  }
  TextCanvas(const TextCanvas&) = delete;
  TextCanvas& operator=(const TextCanvas&) = delete;

  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
  void Clear() { std::fill(pixels.begin(), pixels.end(), kWhite); }
  bool Inked(int x, int y) const { return (At(x, y) & 0xFFFFFF) != kWhite; }
  // Inked pixels inside [x0, x1) x [y0, y1).
  int InkIn(int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += Inked(x, y);
    return n;
  }
  int Ink() const { return InkIn(0, 0, width, height); }
  // Total darkness of the green channel: grows with stroke weight, not just with pixel count.
  int Darkness() const {
    int sum = 0;
    for (std::uint32_t p : pixels) sum += 255 - static_cast<int>((p >> 8) & 0xFF);
    return sum;
  }
  RECT InkBox() const {
    RECT box{width, height, 0, 0};
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        if (Inked(x, y)) {
          box.left = std::min(box.left, x), box.top = std::min(box.top, y);
          box.right = std::max(box.right, x + 1), box.bottom = std::max(box.bottom, y + 1);
        }
    return box;
  }
  int Draw(std::string_view text, RECT rect, UINT format) {
    return DrawText(dc, text, &rect, format);
  }
  RECT Measure(std::string_view text, RECT rect, UINT format) {
    DrawText(dc, text, &rect, format | DT_CALCRECT);
    return rect;
  }
};

inline LOGFONT Font(std::string_view family, int height = -11, int weight = 400) {
  LOGFONT lf;
  lf.lfFaceName = family;
  lf.lfHeight = height;
  lf.lfWeight = weight;
  return lf;
}

}  // namespace gdi::texttest
