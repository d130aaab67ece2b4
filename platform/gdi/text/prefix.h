// Access-key prefixes: "&x" shows x underlined, "&&" shows one "&".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gdi::text {

struct PrefixedText {
  std::string text;                           // what is shown
  std::size_t underline = std::string::npos;  // byte offset in `text` of the underlined char
};

// Removes the prefix marks. Only the first "&x" is underlined (later single "&"s are still
// removed); a "&" at the very end is dropped.
PrefixedText StripPrefixes(std::string_view s);

}  // namespace gdi::text
