// A small surface DC for pixel tests, and text pictures of its pixels.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "tests/support/pictures.h"

namespace gdi::testing {

constexpr COLORREF kBack = RGB(1, 2, 3);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

class Canvas {
 public:
  Canvas(int width, int height) : width_(width), height_(height), pixels_(width * height, kBack) {
    dc_ = CreateSurfaceDC({pixels_.data(), width, height, width});
  }
  ~Canvas() { DeleteDC(dc_); }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  HDC dc() const { return dc_; }
  int width() const { return width_; }
  int height() const { return height_; }
  std::uint32_t& at(int x, int y) { return pixels_[y * width_ + x]; }
  const std::vector<std::uint32_t>& pixels() const { return pixels_; }
  PixelSurface surface() { return {pixels_.data(), width_, height_, width_}; }

  // One character a pixel, rows joined by newlines: '.' for kBack, then the legend; '?' for any
  // other colour.
  std::string Picture(const std::map<COLORREF, char>& legend = {
                          {kRed, 'R'}, {kGreen, 'G'}, {kBlue, 'B'}}) const {
    std::map<COLORREF, char> withBack = legend;
    withBack.emplace(kBack, '.');
    const std::vector<std::string> rows = support::PixelPicture(
        {const_cast<std::uint32_t*>(pixels_.data()), width_, height_, width_}, withBack);
    std::string out;
    for (const std::string& row : rows) out += (out.empty() ? "" : "\n") + row;
    return out;
  }

 private:
  int width_, height_;
  std::vector<std::uint32_t> pixels_;
  HDC dc_;
};

// Joins picture rows given one per string, so expectations read as a grid.
inline std::string Rows(std::initializer_list<const char*> rows) {
  std::string out;
  for (const char* r : rows) {
    if (!out.empty()) out += '\n';
    out += r;
  }
  return out;
}

// Draws a line in `color` with a pen made, selected and deleted around it.
inline void Line(HDC dc, int x0, int y0, int x1, int y1, COLORREF color) {
  HPEN pen = CreatePen(PS_SOLID, 1, color);
  HGDIOBJ old = SelectObject(dc, pen);
  MoveToEx(dc, x0, y0, nullptr);
  LineTo(dc, x1, y1);
  SelectObject(dc, old);
  DeleteObject(pen);
}

inline void Fill(HDC dc, RECT r, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}

}  // namespace gdi::testing
