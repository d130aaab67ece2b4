// Arbitrary bytes as a caption (invalid UTF-8, prefixes, huge words) measured and drawn with
// arbitrary flags on a small surface at any device scale: no crash, no object left behind, no
// write outside it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/gdi/gdi.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 6) return 0;
  const gdi::UINT flags = data[0] | (data[1] << 8) | ((data[2] & 0x3) << 16);
  const int width = data[3] % 120 - 10;
  const int fontHeight = static_cast<std::int8_t>(data[4]);
  const bool tahoma = data[5] & 1;
  const int scale = 1 + ((data[5] >> 1) & 7);
  std::string_view text(reinterpret_cast<const char*>(data + 6), size - 6);

  const int livingBefore = gdi::LiveObjectCount(gdi::ObjectKind::Font) +
                           gdi::LiveObjectCount(gdi::ObjectKind::Bitmap) +
                           gdi::LiveObjectCount(gdi::ObjectKind::DC);
  // The memory DC and its bitmap take the scale of the surface they are made compatible with.
  std::vector<std::uint32_t> screen(static_cast<std::size_t>(scale * scale));
  gdi::HDC reference = gdi::CreateSurfaceDC({screen.data(), scale, scale, scale, scale});
  gdi::HDC dc = gdi::CreateCompatibleDC(reference);
  gdi::HBITMAP bitmap = gdi::CreateCompatibleBitmap(reference, 97, 25);
  gdi::DeleteDC(reference);
  gdi::HGDIOBJ oldBitmap = gdi::SelectObject(dc, bitmap);
  gdi::LOGFONT logFont;
  logFont.lfHeight = fontHeight;
  logFont.lfFaceName = tahoma ? "Tahoma" : "Verdana";
  gdi::HFONT font = gdi::CreateFontIndirect(&logFont);
  gdi::HGDIOBJ oldFont = gdi::SelectObject(dc, font);

  gdi::RECT rect{1, 1, width, 23};
  gdi::DrawText(dc, text, &rect, flags);
  gdi::RECT measured{1, 1, width, 23};
  gdi::DrawText(dc, text, &measured, flags | gdi::DT_CALCRECT);

  gdi::SelectObject(dc, oldFont);
  gdi::DeleteObject(font);
  gdi::SelectObject(dc, oldBitmap);
  gdi::DeleteObject(bitmap);
  gdi::DeleteDC(dc);
  const int livingAfter = gdi::LiveObjectCount(gdi::ObjectKind::Font) +
                          gdi::LiveObjectCount(gdi::ObjectKind::Bitmap) +
                          gdi::LiveObjectCount(gdi::ObjectKind::DC);
  if (livingAfter != livingBefore) std::abort();
  return 0;
}
