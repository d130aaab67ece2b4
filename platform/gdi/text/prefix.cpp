#include "platform/gdi/text/prefix.h"

namespace gdi::text {

PrefixedText StripPrefixes(std::string_view s) {
  PrefixedText out;
  out.text.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '&') {
      out.text.push_back(s[i]);
      continue;
    }
    if (i + 1 == s.size()) break;
    if (s[i + 1] == '&') {
      out.text.push_back('&');
    } else {
      if (out.underline == std::string::npos) out.underline = out.text.size();
      out.text.push_back(s[i + 1]);
    }
    ++i;
  }
  return out;
}

}  // namespace gdi::text
