#include "platform/forms/hosting/user_control_site.h"

#include "platform/forms/controls/window_table.h"

namespace forms {

UserControlSite::UserControlSite(std::string name, std::string kind,
                                 std::unique_ptr<UserControl> control)
    : Control(std::move(name)), kind_(std::move(kind)), control_(std::move(control)) {
  hwnd_ = RegisterWindow(nullptr, this);
  control_->AttachSite(this);
  control_->OnInitialize();
}

UserControlSite::~UserControlSite() {
  if (started_) {
    try {
      control_->OnTerminate();
    } catch (const std::exception&) {
      // Nothing can be reported from a control's clean-up while it is destroyed.
    }
  }
  control_.reset();
  if (region_) gdi::DeleteObject(region_);
  UnregisterWindow(hwnd_);
}

void UserControlSite::Start() {
  if (started_) return;
  started_ = true;
  if (stored_) {
    const PropertyBag stored = std::move(*stored_);
    stored_.reset();
    control_->OnReadProperties(stored);
  } else {
    control_->OnInitProperties();
  }
  const gdi::RECT r = PixelRect();
  control_->ResizeSurface(r.right - r.left, r.bottom - r.top);
  control_->OnResize();
}

PropertyBag UserControlSite::Save() {
  PropertyBag bag;
  control_->OnWriteProperties(bag);
  return bag;
}

void UserControlSite::NotePropertyChanged(std::string_view name) {
  changed_.emplace_back(name);
}

void UserControlSite::SetRegion(gdi::HRGN region) {
  if (region_ == region) return;
  if (region_) gdi::DeleteObject(region_);
  region_ = region;
  regionRects_ = region ? gdi::GetRegionRects(region) : std::vector<gdi::RECT>{};
  WindowTreeChanged();
  Invalidate();
}

void UserControlSite::Showing(bool shown) {
  if (shown == shown_ || !started_) return;
  shown_ = shown;
  if (shown) {
    control_->OnShow();
  } else {
    control_->OnHide();
  }
}

bool UserControlSite::Enabled() const {
  return control_->SurfaceEnabled();
}

void UserControlSite::SetEnabled(bool enabled) {
  control_->SetSurfaceEnabled(enabled);
}

bool UserControlSite::CanTakeFocus() const {
  return Host() != nullptr && Enabled() && Visible();
}

void UserControlSite::OnMoved(bool resized) {
  if (!resized) return;
  const gdi::RECT r = PixelRect();
  control_->ResizeSurface(r.right - r.left, r.bottom - r.top);
  if (started_) control_->OnResize();
}

void UserControlSite::OnStateChanged() {
  if (Host() != nullptr && Host()->Shown()) Showing(Visible());
}

void UserControlSite::HandleMouseDown(std::int16_t button, std::int16_t shift, int x, int y) {
  if (Enabled()) control_->OnMouseDown(button, shift, static_cast<float>(x), static_cast<float>(y));
}
void UserControlSite::HandleMouseMove(std::int16_t buttons, std::int16_t shift, int x, int y) {
  if (Enabled())
    control_->OnMouseMove(buttons, shift, static_cast<float>(x), static_cast<float>(y));
}
void UserControlSite::HandleMouseUp(std::int16_t button, std::int16_t shift, int x, int y) {
  if (Enabled()) control_->OnMouseUp(button, shift, static_cast<float>(x), static_cast<float>(y));
}
void UserControlSite::HandleClick() {
  if (Enabled()) control_->OnClick();
}
void UserControlSite::HandleDblClick() {
  if (Enabled()) control_->OnDblClick();
}
void UserControlSite::HandleKeyDown(std::int16_t key, std::int16_t shift) {
  if (Enabled()) control_->OnKeyDown(key, shift);
}
void UserControlSite::HandleKeyUp(std::int16_t key, std::int16_t shift) {
  if (Enabled()) control_->OnKeyUp(key, shift);
}
void UserControlSite::HandleKeyPress(std::int16_t keyAscii) {
  if (Enabled()) control_->OnKeyPress(keyAscii);
}
void UserControlSite::HandleGotFocus() {
  if (Enabled()) control_->OnGotFocus();
}
void UserControlSite::HandleLostFocus() {
  control_->OnLostFocus();
}
void UserControlSite::HandleAccessKey(std::int16_t keyAscii) {
  if (Enabled()) control_->OnAccessKeyPress(keyAscii);
}

std::string UserControlSite::AccessKeyChars() const {
  return control_->AccessKeys();
}

bool UserControlSite::HitTest(int x, int y) const {
  if (!Control::HitTest(x, y)) return false;
  if (!region_) return true;
  for (const gdi::RECT& r : regionRects_) {
    if (y < r.top) break;  // bands run top to bottom
    if (gdi::PtInRect(&r, {x, y})) return true;
  }
  return false;
}

gdi::PixelSurface UserControlSite::WindowImage() {
  return control_->SurfaceImage();
}

}  // namespace forms
