// The icons of the SDL display's windows: the form's own image through SDL, and on X11 the
// program's icon at every size where the form shows it.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/display/sdl/sdl_display.h"
#include "platform/display/sdl/x11_window.h"

namespace display::sdl {
namespace {

// Whether an icon size is the picture of a form's icon, which the runtime hands over as drawn on
// nothing: colours 0x00BBGGRR on black, without alpha.
bool SamePicture(const IconImage& size, const std::vector<std::uint32_t>& pixels, int width,
                 int height) {
  if (size.width != width || size.height != height) return false;
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const std::uint8_t* p = &size.rgba[i * 4];
    const auto onBlack = [alpha = p[3]](std::uint32_t c) { return (c * alpha + 127) / 255; };
    if ((pixels[i] & 0xFFFFFF) != (onBlack(p[0]) | onBlack(p[1]) << 8 | onBlack(p[2]) << 16)) {
      return false;
    }
  }
  return true;
}

}  // namespace

void SdlDisplay::SetIcon(std::uint32_t form, const gdi::PixelSurface& icon) {
  if (icon.pixels == nullptr || icon.width <= 0 || icon.height <= 0) {
    return;
  }
  Icon& kept = icons_[form];
  kept.width = icon.width;
  kept.height = icon.height;
  forms::CopyPixels(icon, kept.pixels);
  if (Window* window = Find(form)) {
    ApplyIcon(*window);
    ApplyIconSizes(*window);
  }
}

void SdlDisplay::SetIconSizes(std::vector<IconImage> sizes) {
  std::erase_if(sizes, [](const IconImage& image) {
    return image.width <= 0 || image.height <= 0 ||
           image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4;
  });
  iconSizes_ = std::move(sizes);
  for (auto& [id, window] : windows_) {
    ApplyIcon(*window);
    ApplyIconSizes(*window);
  }
}

void SdlDisplay::ApplyIcon(Window& window) {
  const auto it = icons_.find(window.form);
  if (it == icons_.end()) {
    return;
  }
  Icon& icon = it->second;
  // An image without any alpha is opaque; otherwise its alpha is the icon's mask.
  const bool anyAlpha = std::any_of(icon.pixels.begin(), icon.pixels.end(),
                                    [](std::uint32_t p) { return (p >> 24) != 0; });
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      icon.pixels.data(), icon.width, icon.height, 32, icon.width * 4,
      anyAlpha ? static_cast<Uint32>(SDL_PIXELFORMAT_ABGR8888) : kFrameFormat);
  if (surface != nullptr) {
    SDL_SetWindowIcon(window.sdl, surface);
    SDL_FreeSurface(surface);
  }
}

void SdlDisplay::ApplyIconSizes(Window& window) {
  const auto it = icons_.find(window.form);
  if (it == icons_.end()) return;
  const Icon& icon = it->second;
  // In place of SDL's single image, where the form shows the program's icon.
  if (std::any_of(iconSizes_.begin(), iconSizes_.end(), [&](const IconImage& size) {
        return SamePicture(size, icon.pixels, icon.width, icon.height);
      })) {
    SetX11WindowIcon(window.sdl, iconSizes_);
  }
}

}  // namespace display::sdl
