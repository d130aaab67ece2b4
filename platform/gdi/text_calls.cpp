// The raster layer's text calls on a DC: DrawText, GetTextExtentPoint32 and GetCaretStops.
#include "platform/gdi/detail/objects.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/text/engine.h"
#include "platform/gdi/text/font_object.h"

namespace gdi {

int DrawText(HDC dc, std::string_view utf8, RECT* rect, UINT format) {
  if (rect == nullptr) return 0;
  detail::DeviceContext* d = detail::LookupDC(dc);
  text::FontObject* font = text::SelectedFont(dc);
  if (d == nullptr || font == nullptr) return 0;
  if ((format & DT_CALCRECT) == 0) ++d->drawCount;
  const text::TextTarget target{d->surface, d->viewportOrg, detail::EffectiveClip(*d),
                                d->textColor};
  return text::DrawTextIn(font->Get(), utf8, rect, format,
                          (format & DT_CALCRECT) ? nullptr : &target);
}

BOOL GetTextExtentPoint32(HDC dc, std::string_view utf8, SIZE* size) {
  if (size == nullptr) return 0;
  text::FontObject* font = text::SelectedFont(dc);
  if (font == nullptr) return 0;
  *size = text::TextExtent(font->Get(), utf8);
  return 1;
}

std::vector<CaretStop> GetCaretStops(HDC dc, std::string_view utf8, bool rtl) {
  text::FontObject* font = text::SelectedFont(dc);
  if (font == nullptr) return {};
  return text::CaretStopsOf(font->Get(), utf8, rtl);
}

}  // namespace gdi
