// A small raster surface for pixel tests, with its pixels as text.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "tests/support/pictures.h"

namespace vemo::test {

class Canvas {
 public:
  Canvas(std::int32_t width, std::int32_t height, gdi::COLORREF fill = 0x00FFFFFF)
      : width_(width),
        height_(height),
        pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {
    dc_ = gdi::CreateSurfaceDC({pixels_.data(), width_, height_, width_});
  }
  ~Canvas() { gdi::DeleteDC(dc_); }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  gdi::HDC dc() const { return dc_; }
  gdi::COLORREF At(std::int32_t x, std::int32_t y) const {
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)] &
           0x00FFFFFF;
  }
  // One string per row, one character per pixel from `legend` ('?' for any other colour).
  std::vector<std::string> Picture(const std::map<gdi::COLORREF, char>& legend) const {
    return support::PixelPicture(
        {const_cast<std::uint32_t*>(pixels_.data()), width_, height_, width_}, legend);
  }

 private:
  std::int32_t width_, height_;
  std::vector<std::uint32_t> pixels_;
  gdi::HDC dc_;
};

}  // namespace vemo::test
