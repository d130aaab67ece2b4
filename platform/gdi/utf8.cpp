#include "platform/gdi/utf8.h"

#include <cassert>

namespace gdi {

char32_t DecodeUtf8(std::string_view s, std::size_t pos, std::size_t* length) {
  assert(pos < s.size());
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[pos + i]); };
  const unsigned char b0 = byte(0);
  *length = 1;
  if (b0 < 0x80) return b0;
  std::size_t n = 0;
  char32_t cp = 0, min = 0;
  if ((b0 & 0xE0) == 0xC0) {
    n = 2, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    n = 3, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    n = 4, cp = b0 & 0x07, min = 0x10000;
  } else {
    return kReplacement;
  }
  if (pos + n > s.size()) return kReplacement;
  for (std::size_t i = 1; i < n; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return kReplacement;
    cp = (cp << 6) | (byte(i) & 0x3F);
  }
  // Overlong forms, surrogates and values past the last code point are not characters.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
  *length = n;
  return cp;
}

char32_t NextCodePoint(std::string_view s, std::size_t& i) {
  std::size_t length = 1;
  const char32_t cp = DecodeUtf8(s, i, &length);
  i += length;
  return cp;
}

void AppendUtf8(std::string* out, char32_t cp) {
  if (cp < 0x80) {
    out->push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out->push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out->push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out->push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

bool IsValidUtf8(std::string_view s) {
  for (std::size_t pos = 0, len = 0; pos < s.size(); pos += len) {
    if (DecodeUtf8(s, pos, &len) == kReplacement && len == 1) return false;
  }
  return true;
}

std::string SanitizeUtf8(std::string_view s, std::vector<std::size_t>* offsets) {
  std::string out;
  out.reserve(s.size());
  if (offsets) offsets->clear();
  for (std::size_t pos = 0, len = 0; pos < s.size(); pos += len) {
    char32_t cp = DecodeUtf8(s, pos, &len);
    const std::size_t before = out.size();
    if (cp == kReplacement && len == 1) {
      AppendUtf8(&out, kReplacement);
    } else {
      out.append(s.substr(pos, len));
    }
    if (offsets) offsets->insert(offsets->end(), out.size() - before, pos);
  }
  if (offsets) offsets->push_back(s.size());
  return out;
}

std::size_t CodePointCount(std::string_view s) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < s.size(); NextCodePoint(s, i)) ++count;
  return count;
}

std::string_view FirstCodePoints(std::string_view s, std::size_t n) {
  std::size_t i = 0;
  for (std::size_t count = 0; count < n && i < s.size(); ++count) NextCodePoint(s, i);
  return s.substr(0, i);
}

std::size_t FirstBytesOfCodePoints(std::string_view s, std::size_t bytes) {
  if (bytes >= s.size()) return s.size();
  while (!IsCodePointStart(s, bytes)) --bytes;
  return bytes;
}

bool IsCodePointStart(std::string_view s, std::size_t pos) {
  if (pos == 0 || pos >= s.size()) return true;
  const auto continuation = [&](std::size_t i) {
    return (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80;
  };
  if (!continuation(pos)) return true;
  // A continuation byte is inside the sequence of the lead before it, if that lead decodes to
  // a sequence that reaches it; otherwise it is an invalid byte of its own.
  for (std::size_t back = 1; back <= 3 && back <= pos; ++back) {
    if (continuation(pos - back)) continue;
    std::size_t length = 1;
    DecodeUtf8(s, pos - back, &length);
    return length <= back;
  }
  return true;
}

std::size_t PreviousCodePoint(std::string_view s, std::size_t pos) {
  if (pos == 0) return 0;
  std::size_t start = pos - 1;
  while (start > 0 && !IsCodePointStart(s, start)) --start;
  return start;
}

}  // namespace gdi
