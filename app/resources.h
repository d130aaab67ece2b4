// Files compiled into the program: the default form and its pictures.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace app {

// The bytes of the embedded file `name` ("form1.json", "background.jpg", "icon.ico"), or an
// empty span for a name that is not embedded.
std::span<const std::uint8_t> EmbeddedResource(std::string_view name);

}  // namespace app
