// System colours and the OLE colour translation.
#include <array>

#include "platform/gdi/gdi.h"

namespace gdi {
namespace {

constexpr std::array<COLORREF, kSysColorCount> kDefaultSysColors = {
    RGB(212, 208, 200),  // 0 scroll bar
    RGB(0, 78, 152),     // 1 desktop
    RGB(0, 84, 227),     // 2 active caption
    RGB(122, 150, 223),  // 3 inactive caption
    RGB(255, 255, 255),  // 4 menu
    RGB(255, 255, 255),  // 5 window
    RGB(0, 0, 0),        // 6 window frame
    RGB(0, 0, 0),        // 7 menu text
    RGB(0, 0, 0),        // 8 window text
    RGB(255, 255, 255),  // 9 caption text
    RGB(212, 208, 200),  // 10 active border
    RGB(212, 208, 200),  // 11 inactive border
    RGB(128, 128, 128),  // 12 application workspace
    RGB(49, 106, 197),   // 13 highlight
    RGB(255, 255, 255),  // 14 highlight text
    RGB(236, 233, 216),  // 15 button face
    RGB(172, 168, 153),  // 16 button shadow
    RGB(172, 168, 153),  // 17 grey text
    RGB(0, 0, 0),        // 18 button text
    RGB(216, 228, 248),  // 19 inactive caption text
    RGB(255, 255, 255),  // 20 button highlight
    RGB(113, 111, 100),  // 21 3-D dark shadow
    RGB(241, 239, 226),  // 22 3-D light
    RGB(0, 0, 0),        // 23 tooltip text
    RGB(255, 255, 225),  // 24 tooltip background
    RGB(181, 181, 181),  // 25 unused slot
    RGB(0, 0, 128),      // 26 hot-tracked item
    RGB(61, 149, 255),   // 27 active caption gradient
    RGB(157, 185, 235),  // 28 inactive caption gradient
    RGB(49, 106, 197),   // 29 menu highlight
    RGB(236, 233, 216),  // 30 menu bar
};

std::array<COLORREF, kSysColorCount>& SysColors() {
  static std::array<COLORREF, kSysColorCount> colors = kDefaultSysColors;
  return colors;
}

}  // namespace

COLORREF GetSysColor(int index) {
  if (index < 0 || index >= kSysColorCount) return 0;
  return SysColors()[index];
}

bool SetSysColor(int index, COLORREF color) {
  if (index < 0 || index >= kSysColorCount) return false;
  SysColors()[index] = color & 0x00FFFFFF;
  return true;
}

void ResetSysColors() {
  SysColors() = kDefaultSysColors;
}

HRESULT OleTranslateColor(std::uint32_t oleColor, const void* /*palette*/, COLORREF* result) {
  COLORREF color;
  if ((oleColor & 0xFF000000) == 0) {
    color = oleColor;
  } else if ((oleColor & 0xFF000000) == 0x80000000 && (oleColor & 0x00FFFFFF) < kSysColorCount) {
    color = GetSysColor(static_cast<int>(oleColor & 0x00FFFFFF));
  } else {
    return E_INVALIDARG;
  }
  if (result != nullptr) *result = color;  // a null result only validates, as on the platform
  return S_OK;
}

COLORREF ResolveColor(std::uint32_t oleColor, COLORREF fallback) {
  COLORREF color = fallback;
  OleTranslateColor(oleColor, nullptr, &color);
  return color;
}

}  // namespace gdi
