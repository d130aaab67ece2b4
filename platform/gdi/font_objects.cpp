// The Font object kind: CreateFontIndirect, the stock default font, and GetTextMetrics.
#include <memory>

#include "platform/gdi/detail/objects.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/text/font_object.h"

namespace gdi {
namespace {

// The stock default font: the user interface's 8-point face.
constexpr std::string_view kDefaultFamily = "Tahoma";
constexpr std::int32_t kDefaultHeight = -11;

std::unique_ptr<text::FontObject> MakeFontObject(const LOGFONT& lf) {
  auto object = std::make_unique<text::FontObject>();
  text::FontDesc& d = object->desc;
  // A face name ends at its first NUL, as a C string would.
  d.family = std::string(lf.lfFaceName.substr(0, lf.lfFaceName.find('\0')));
  d.height = lf.lfHeight;
  d.weight = lf.lfWeight;
  d.italic = lf.lfItalic != 0;
  d.underline = lf.lfUnderline != 0;
  d.strikeOut = lf.lfStrikeOut != 0;
  d.charSet = lf.lfCharSet;
  return object;
}

text::FontObject* StockFont() {
  const HGDIOBJ stock = GetStockObject(DEFAULT_GUI_FONT);
  if (auto* font = detail::LookupObject<text::FontObject>(stock)) return font;
  LOGFONT lf;
  lf.lfHeight = kDefaultHeight;
  lf.lfFaceName = kDefaultFamily;
  detail::SetStockPayload(stock, MakeFontObject(lf));
  return detail::LookupObject<text::FontObject>(stock);
}

}  // namespace

namespace text {

FontObject* SelectedFont(HDC dc) {
  const detail::DeviceContext* d = detail::LookupDC(dc);
  if (d == nullptr) return nullptr;
  if (auto* font = detail::LookupObject<FontObject>(d->font)) return font;
  return StockFont();
}

}  // namespace text

HFONT CreateFontIndirect(const LOGFONT* font) {
  if (font == nullptr) return HFONT{};
  return HFONT{detail::RegisterObject(ObjectKind::Font, MakeFontObject(*font)).value};
}

BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics) {
  if (metrics == nullptr) return 0;
  text::FontObject* font = text::SelectedFont(dc);
  if (font == nullptr) return 0;
  *metrics = text::TextMetricsOf(font->Get());
  return 1;
}

}  // namespace gdi
