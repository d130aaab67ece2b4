// Files compiled into the program: the default form and its pictures, and the window's icon at
// every size (window-icon-SIZE.rgba: R, G, B, A bytes, rows top first).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace app {

// The bytes of the embedded file `name` ("form1.json", "background.jpg", "icon.ico",
// "window-icon-48.rgba"), or an empty span for a name that is not embedded.
std::span<const std::uint8_t> EmbeddedResource(std::string_view name);

// An embedded picture as the program decodes it, decoded at build time so that the program
// starts without decoding it: 0x00BBGGRR pixels, top row first.
struct DecodedPicture {
  int width = 0, height = 0;
  bool photograph = false;  // it was a JPEG, filtered smooth when drawn at another scale
  std::span<const std::uint32_t> pixels;
};

// The embedded picture `name` ("background.jpg") decoded, or nothing for a name not stored so.
std::optional<DecodedPicture> PredecodedPicture(std::string_view name);

}  // namespace app
