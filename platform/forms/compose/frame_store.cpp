#include "platform/forms/compose/frame_store.h"

#include <cstring>

#include "platform/forms/compose/surface_budget.h"

namespace forms {

FrameStore::Layer::~Layer() {
  if (dc) gdi::DeleteDC(dc);
}

bool FrameStore::Fit(std::string_view owner, std::int32_t width, std::int32_t height,
                     std::int32_t scale) {
  if (width == width_ && height == height_ && scale == scale_ && frame_.dc) return false;
  AssignSurfaces(owner, width * scale, height * scale, {&frame_.pixels, &background_.pixels});
  width_ = width;
  height_ = height;
  scale_ = scale;
  Attach(frame_);
  Attach(background_);
  return true;
}

gdi::PixelSurface FrameStore::SurfaceOf(Layer& layer) const {
  return {layer.pixels.data(), width_ * scale_, height_ * scale_, width_ * scale_, scale_};
}

void FrameStore::Attach(Layer& layer) {
  if (layer.dc) {
    gdi::SetDCSurface(layer.dc, SurfaceOf(layer));
  } else {
    layer.dc = gdi::CreateSurfaceDC(SurfaceOf(layer));
  }
}

void FrameStore::CopyBackgroundToFrame() {
  std::memcpy(frame_.pixels.data(), background_.pixels.data(),
              frame_.pixels.size() * sizeof(std::uint32_t));
}

}  // namespace forms
