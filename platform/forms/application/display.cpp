#include "platform/forms/application/display.h"

#include <algorithm>

#include "platform/forms/input/keys.h"

namespace forms {

void AppendKeyStroke(std::vector<InputEvent>& events, std::int16_t key, std::int16_t shift,
                     std::string text) {
  InputEvent down;
  down.type = InputEvent::Type::KeyDown;
  down.key = key;
  down.shift = shift;
  events.push_back(down);
  if (!text.empty() && (shift & (kCtrlMask | kAltMask)) == 0) {
    InputEvent typed;
    typed.type = InputEvent::Type::Text;
    typed.text = std::move(text);
    events.push_back(std::move(typed));
  }
  InputEvent up = down;
  up.type = InputEvent::Type::KeyUp;
  events.push_back(std::move(up));
}

void CopyPixels(const gdi::PixelSurface& from, std::vector<std::uint32_t>& to) {
  const std::size_t width = static_cast<std::size_t>(std::max(from.width, 0));
  const std::size_t height = static_cast<std::size_t>(std::max(from.height, 0));
  to.resize(width * height);
  for (std::size_t y = 0; y < height; ++y) {
    std::copy_n(from.pixels + static_cast<std::ptrdiff_t>(y) * from.stride, width,
                to.begin() + static_cast<std::ptrdiff_t>(y * width));
  }
}

}  // namespace forms
