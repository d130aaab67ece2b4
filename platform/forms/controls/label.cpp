#include "platform/forms/controls/label.h"
#include "platform/gdi/scoped.h"

namespace forms {

Label::Label(std::string name) : Control(std::move(name)) {
  SetTabStop(false);
  SetForeColor(0x80000012);  // button text
  SetBackColor(0x8000000F);  // button face
}

void Label::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  Invalidate();
  accessibility::NotifyChanged(*this);
  // The caption is the name of the control it labels too.
  if (Accessible* named = LabelFor()) accessibility::NotifyChanged(*named);
}

void Label::SetAlignment(Alignment alignment) {
  alignment_ = alignment;
  Invalidate();
}

void Label::SetTransparent(bool transparent) {
  transparent_ = transparent;
  Invalidate();
}

void Label::SetRightToLeft(bool rtl) {
  rtl_ = rtl;
  Invalidate();
}

void Label::Paint(gdi::HDC dc) {
  const gdi::RECT r = PixelRect();
  gdi::RECT box{0, 0, r.right - r.left, r.bottom - r.top};
  if (!transparent_) {
    const gdi::ScopedObject brush(gdi::CreateSolidBrush(gdi::ResolveColor(BackColor(), 0)));
    gdi::FillRect(dc, &box, brush.get());
  }
  const gdi::ScopedSelection font(dc, Font()->Handle());
  const gdi::ScopedTextColor color(dc, gdi::ResolveColor(ForeColor(), 0));
  gdi::UINT format = gdi::DT_WORDBREAK;
  if (alignment_ == Alignment::Right) format |= gdi::DT_RIGHT;
  if (alignment_ == Alignment::Center) format |= gdi::DT_CENTER;
  if (rtl_) format |= gdi::DT_RTLREADING;
  gdi::DrawText(dc, caption_, &box, format);
}

}  // namespace forms
