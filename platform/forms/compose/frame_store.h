// The two surfaces a form composes its frame on, at one size and scale: the background layer
// (back colour, picture, labels), kept until it changes, and the frame that is shown. Each layer
// is its pixels and the DC that draws on them, and both go with the store.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/gdi/gdi.h"
#include "platform/gdi/pixel_budget.h"

namespace forms {

class FrameStore {
 public:
  // Makes both layers `width` x `height` logical pixels at `scale` as `owner`'s surfaces;
  // false when they are so already. Raises 7 "Out of memory" when the pixel budget refuses
  // them, with both as they were.
  bool Fit(std::string_view owner, std::int32_t width, std::int32_t height, std::int32_t scale);

  std::int32_t Width() const { return width_; }  // logical pixels
  std::int32_t Height() const { return height_; }
  std::int32_t Scale() const { return scale_; }
  gdi::HDC FrameDC() const { return frame_.dc; }
  gdi::HDC BackgroundDC() const { return background_.dc; }
  gdi::PixelSurface Frame() { return SurfaceOf(frame_); }
  // The frame starts as a copy of the background layer.
  void CopyBackgroundToFrame();

 private:
  struct Layer {
    Layer() = default;
    ~Layer();
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;

    gdi::PixelBuffer pixels;
    gdi::HDC dc;  // made with the first pixels, then pointed at each new set
  };
  gdi::PixelSurface SurfaceOf(Layer& layer) const;
  // The DC of `layer` draws on its pixels as they are now.
  void Attach(Layer& layer);

  Layer frame_;
  Layer background_;
  std::int32_t width_ = 0, height_ = 0;
  std::int32_t scale_ = 1;
};

}  // namespace forms
