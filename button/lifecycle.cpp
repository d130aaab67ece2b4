// Creation, sizing, showing and clean-up of the control, and its two public redraw methods.
#include "button/button_type.h"
#include "button/paint/caption.h"
#include "button/paint/face_cache.h"
#include "button/paint/styles.h"
#include "button/vemo_xp_button.h"
#include "platform/forms/controls/window.h"
#include "platform/forms/hosting/control_registry.h"

namespace vemo {

VemoXPButton::VemoXPButton() : faces_(std::make_unique<FaceCache>()) {
  SetDefaultCancel(true);  // a push button: Return clicks it while it has the focus
  overTimer_.SetInterval(kOverTimerMs);
  overTimer_.SetEnabled(false);
  // Its tick only asks whether the pointer is still over us.
  overTimer_.SetWatchesPointer(true);
  overTimer_.Tick.Connect([this] { OnOverTimer(); });
}

VemoXPButton::~VemoXPButton() {
  ReleaseBackgroundStore();
}

void VemoXPButton::OnInitialize() {
  s_.canRedraw = true;
}

void VemoXPButton::OnInitProperties() {
  // Start values go straight into the fields: none of the property writes' side effects.
  s_.enabled = true;
  s_.showFocusRect = true;
  s_.useMaskColor = true;
  s_.colorScheme = SchemeSystem;
  WriteCaption(s_, Ambient().displayName);
  if (const forms::FontPtr font = SurfaceFont()) font->SetName(std::string(kStartFontName));
  s_.buttonType = TypeWindowsXP;
  SetColors();
  s_.backColor = 0xFFFFFF;
  s_.backOver = 0xFFFFFF;
  s_.foreColor = s_.clrText;
  s_.foreOver = 0xFF0000;
  s_.maskColor = 0xC0C0C0;
  CalcRects();
  s_.handFlag = true;
  s_.imageIndex = 0;
}

void VemoXPButton::OnResize() {
  // A background capture shrinks the control on purpose; its resizes must change nothing.
  if (s_.inCapture) return;
  gdi::RECT client{0, 0, ScaleWidth(), ScaleHeight()};
  forms::GetClientRect(hWnd(), &client);
  s_.rcFocus = client;
  s_.ctlWidth = client.right;
  s_.ctlHeight = client.bottom;
  // The focus rectangle keeps clear of the look's frame, by the look's row.
  const Look& look = LookOf(s_.buttonType);
  gdi::InflateRect(&s_.rcFocus, -look.focusInset, -look.focusInset);
  gdi::OffsetRect(&s_.rcFocus, look.focusOffset, look.focusOffset);
  CalcRects();
  MakeRegion();
  // The window owns the region from here on (and frees it if it refuses it).
  forms::SetWindowRgn(hWnd(), s_.shapeRgn, 1);
  if (s_.ctlHeight != 0) DrawButton(PaintState::Up, RepaintPolicy::Force);
}

void VemoXPButton::OnShow() {
  if (LookOf(s_.buttonType).capturesParent) {
    CreateBackgroundStore();
    CaptureBackground();
  }
  s_.canRedraw = true;
  SetColors();
  DrawButton(PaintState::Up, RepaintPolicy::Force);
}

void VemoXPButton::OnHide() {
  s_.canRedraw = false;
}

void VemoXPButton::OnTerminate() {
  s_.canRedraw = false;
  // A timer left running would tick into a control that is going away.
  overTimer_.SetEnabled(false);
  ReleaseBackgroundStore();
}

void VemoXPButton::DisableRefresh() {
  s_.canRedraw = false;
}

void VemoXPButton::Refresh() {
  if (LookOf(s_.buttonType).capturesParent) CaptureBackground();
  SetColors();
  CalcRects();
  s_.canRedraw = true;
  DrawButton(LastState(), RepaintPolicy::Force);
}

void VemoXPButton::OnAmbientChanged(const std::string& name) {
  if (name == "DisplayAsDefault") AccessChanged();
  // The custom scheme derives from the control's own colours only; the default look, which
  // moves with the focus, is every scheme's.
  if (s_.colorScheme == SchemeCustom && name != "DisplayAsDefault") return;
  if (s_.colorScheme != SchemeCustom) SetColors();
  DrawButton(LastState(), RepaintPolicy::Force);
}

void VemoXPButton::SetColors() {
  vemo::SetColors(s_, [this] { return QueryParentColors(); });
}

ParentColors VemoXPButton::QueryParentColors() const {
  const forms::HWND parent = forms::GetParent(hWnd());
  const gdi::HDC dc = forms::GetDC(parent);
  ParentColors colors{gdi::GetBkColor(dc), gdi::GetTextColor(dc)};
  if (dc) forms::ReleaseDC(parent, dc);
  return colors;
}

void VemoXPButton::CalcRects() {
  vemo::CalcRects(hDC(), s_);
}

void VemoXPButton::SetAccessKeys() {
  UserControl::SetAccessKeys(AccessKeyOf(s_.caption));
}

bool VemoXPButton::DesignMode() const {
  return !Ambient().userMode;
}

void RegisterVemoXPButton() {
  forms::RegisterUserControl(std::string(VemoXPButton::kKind),
                             [] { return std::make_unique<VemoXPButton>(); });
}

}  // namespace vemo
