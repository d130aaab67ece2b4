// The background store of the transparent look: the parent's pixels under the control, copied
// while the control is out of the way.
#include <exception>

#include "button/vemo_xp_button.h"
#include "platform/forms/controls/control.h"
#include "platform/forms/controls/window.h"

namespace vemo {

namespace {

// Each step of a capture may fail on its own; the next one still runs.
template <typename F>
void Quietly(F&& step) {
  try {
    step();
  } catch (const std::exception&) {
  }
}

}  // namespace

void VemoXPButton::CreateBackgroundStore() {
  if (s_.bgDC) return;
  // Made once, at the size of the first show as a transparent button. Compatible with the
  // surface: its pixel format and its device scale, so the parent's pixels keep every detail.
  s_.bgDC = gdi::CreateCompatibleDC(hDC());
  s_.bgBitmap = gdi::CreateCompatibleBitmap(hDC(), s_.ctlWidth, s_.ctlHeight);
  s_.bgOldBitmap = gdi::HandleCast<gdi::HBITMAP>(gdi::SelectObject(s_.bgDC, s_.bgBitmap));
}

void VemoXPButton::ReleaseBackgroundStore() {
  if (!s_.bgDC) return;
  if (s_.bgOldBitmap) gdi::SelectObject(s_.bgDC, s_.bgOldBitmap);
  gdi::DeleteDC(s_.bgDC);
  // Deleted after its DC, so it is freed even if putting the old bitmap back failed.
  if (s_.bgBitmap) gdi::DeleteObject(s_.bgBitmap);
  s_.bgDC = {};
  s_.bgBitmap = {};
  s_.bgOldBitmap = {};
}

void VemoXPButton::CaptureBackground() {
  s_.inCapture = true;
  const std::int32_t w = s_.ctlWidth, h = s_.ctlHeight;
  // Out of the way: the parent's frame is composed without us. No messages are processed
  // meanwhile, so nothing else can run into a half-captured control.
  Quietly([this] { SetHeightTwips(0); });
  Quietly([&] {
    const forms::HWND parent = forms::GetParent(hWnd());
    const gdi::HDC parentDC = forms::GetDC(parent);
    if (Hosted()) {
      const gdi::RECT place = Extender().PixelRect();
      gdi::BitBlt(s_.bgDC, 0, 0, w, h, parentDC, place.left, place.top, gdi::SRCCOPY);
    }
    if (parentDC) forms::ReleaseDC(parent, parentDC);
  });
  Quietly([&] {
    SetHeightTwips(
        ScaleY(static_cast<float>(h), forms::ScaleMode::Pixels, forms::ScaleMode::Twips));
  });
  s_.inCapture = false;
}

}  // namespace vemo
