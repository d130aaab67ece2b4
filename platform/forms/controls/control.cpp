#include "platform/forms/controls/control.h"

#include "platform/forms/controls/window.h"
#include "platform/forms/error.h"
#include "platform/forms/units/units.h"
#include "platform/gdi/coords.h"

namespace forms {

Control::Control(std::string name) : name_(std::move(name)) {}

Control::~Control() = default;

void Control::Move(float left, float top, float width, float height) {
  const gdi::RECT before = PixelRect();
  left_ = left;
  top_ = top;
  width_ = width < 0 ? 0 : width;
  height_ = height < 0 ? 0 : height;
  pixelRect_ = gdi::RECT{TwipsToPixels(left_), TwipsToPixels(top_), TwipsToPixels(left_ + width_),
                         TwipsToPixels(top_ + height_)};
  const gdi::RECT after = pixelRect_;
  WindowTreeChanged();
  Invalidate();
  using gdi::SubtractSaturated;
  OnMoved(
      SubtractSaturated(before.right, before.left) != SubtractSaturated(after.right, after.left) ||
      SubtractSaturated(before.bottom, before.top) != SubtractSaturated(after.bottom, after.top));
}

gdi::POINT Control::FromClient(gdi::POINT client) const {
  return {gdi::SubtractSaturated(client.x, pixelRect_.left),
          gdi::SubtractSaturated(client.y, pixelRect_.top)};
}

void Control::SetEnabled(bool enabled) {
  enabled_ = enabled;
  WindowTreeChanged();
  // Keys must not stay with a control that no longer takes them.
  if (!enabled && HasFocus()) host_->SetFocusTo(nullptr);
  Invalidate();
  OnStateChanged();
  accessibility::NotifyChanged(*this);
}

void Control::SetVisible(bool visible) {
  visible_ = visible;
  WindowTreeChanged();
  if (!visible && HasFocus()) host_->SetFocusTo(nullptr);
  if (host_ != nullptr) host_->InvalidateBackground();
  OnStateChanged();
  accessibility::NotifyChanged(*this);
}

FontPtr Control::Font() const {
  if (font_) return font_;
  if (host_ != nullptr) return host_->Font();
  // Kept to the end of the process: it must outlive every control, and the raster layer's tables.
  static const FontPtr* fallback = new FontPtr(Font::Create());
  return *fallback;
}

void Control::SetFont(FontPtr font) {
  if (!font) return;
  font_ = std::move(font);
  Invalidate();
  OnStateChanged();
}

void Control::SetForeColor(std::uint32_t color) {
  foreColor_ = color;
  Invalidate();
  OnStateChanged();
}

void Control::SetBackColor(std::uint32_t color) {
  backColor_ = color;
  Invalidate();
  OnStateChanged();
}

bool Control::HasFocus() const {
  return host_ != nullptr && host_->ActiveControl() == this;
}

void Control::SetFocus() {
  if (host_ == nullptr || !CanTakeFocus()) throw RuntimeError(kErrInvalidCall, name_);
  host_->SetFocusTo(this);
}

void Control::Invalidate() {
  if (host_ == nullptr) return;
  if (Windowed()) {
    host_->Invalidate();
  } else {
    host_->InvalidateBackground();
  }
}

void Control::HandleMouseDown(std::int16_t, std::int16_t, int, int) {}
void Control::HandleMouseMove(std::int16_t, std::int16_t, int, int) {}
void Control::HandleMouseUp(std::int16_t, std::int16_t, int, int) {}
void Control::HandleKeyDown(std::int16_t, std::int16_t) {}
void Control::HandleKeyUp(std::int16_t, std::int16_t) {}
void Control::HandleKeyPress(std::int16_t) {}

bool Control::HitTest(int x, int y) const {
  const gdi::RECT r = PixelRect();
  return x >= 0 && y >= 0 && x < gdi::SubtractSaturated(r.right, r.left) &&
         y < gdi::SubtractSaturated(r.bottom, r.top);
}

}  // namespace forms
