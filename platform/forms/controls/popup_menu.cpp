#include "platform/forms/controls/popup_menu.h"

#include <algorithm>

#include "platform/gdi/scoped.h"

namespace forms {

namespace {

constexpr int kItemHeight = 18;
constexpr int kSeparatorHeight = 7;
constexpr int kFrame = 3;     // the raised edge and a pixel of face
constexpr int kTextPad = 18;  // between the edge and a label, each side
constexpr int kMinWidth = 80;
constexpr std::int16_t kArabicCharset = 178;

void Fill(gdi::HDC dc, const gdi::RECT& r, gdi::COLORREF color) {
  const gdi::ScopedObject brush(gdi::CreateSolidBrush(color));
  gdi::FillRect(dc, &r, brush.get());
}

}  // namespace

PopupMenu::PopupMenu(std::vector<Item> items, bool rightToLeft)
    : items_(std::move(items)), rtl_(rightToLeft), font_(Font::Create("Tahoma", 8.25f)) {
  // Tahoma has the Persian letters of the labels.
  font_->SetCharset(kArabicCharset);
}

int PopupMenu::ItemHeight(const Item& item) const {
  return item.label.empty() ? kSeparatorHeight : kItemHeight;
}

void PopupMenu::Place(gdi::POINT at, const gdi::RECT& bounds) {
  std::uint32_t scratch = 0;
  const gdi::ScopedDC measure(gdi::CreateSurfaceDC({&scratch, 1, 1, 1}));
  const gdi::ScopedSelection font(measure.get(), font_->Handle());
  int width = kMinWidth;
  int height = 2 * kFrame;
  for (const Item& item : items_) {
    height += ItemHeight(item);
    if (item.label.empty()) continue;
    gdi::SIZE size{0, 0};
    gdi::GetTextExtentPoint32(measure.get(), item.label, &size);
    width = std::max(width, static_cast<int>(size.cx) + 2 * kTextPad + 2 * kFrame);
  }

  int left = rtl_ ? at.x - width : at.x;
  int top = at.y;
  // Inside the form: flipped to the other side of the point when it does not fit, then clamped.
  if (left + width > bounds.right) left = at.x - width;
  if (left < bounds.left) left = rtl_ ? at.x : bounds.left;
  left =
      std::clamp(left, static_cast<int>(bounds.left),
                 std::max(static_cast<int>(bounds.right) - width, static_cast<int>(bounds.left)));
  if (top + height > bounds.bottom) top = at.y - height;
  top =
      std::clamp(top, static_cast<int>(bounds.top),
                 std::max(static_cast<int>(bounds.bottom) - height, static_cast<int>(bounds.top)));
  bounds_ = {left, top, left + width, top + height};
}

int PopupMenu::ItemAt(gdi::POINT client) const {
  if (client.x < bounds_.left + kFrame || client.x >= bounds_.right - kFrame) return -1;
  int y = bounds_.top + kFrame;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const int h = ItemHeight(items_[i]);
    if (client.y >= y && client.y < y + h) return static_cast<int>(i);
    y += h;
  }
  return -1;
}

void PopupMenu::HighlightAt(gdi::POINT client) {
  const int i = ItemAt(client);
  const bool usable = i >= 0 && items_[static_cast<std::size_t>(i)].enabled &&
                      !items_[static_cast<std::size_t>(i)].label.empty();
  highlighted_ = usable ? i : -1;
}

void PopupMenu::Step(bool forward) {
  const int n = static_cast<int>(items_.size());
  int i = highlighted_;
  for (int tries = 0; tries < n; ++tries) {
    i = forward ? (i + 1) % n : (i <= 0 ? n - 1 : i - 1);
    const Item& item = items_[static_cast<std::size_t>(i)];
    if (item.enabled && !item.label.empty()) {
      highlighted_ = i;
      return;
    }
  }
}

void PopupMenu::HighlightEnd(bool first) {
  highlighted_ = first ? -1 : 0;
  Step(first);
}

void PopupMenu::Paint(gdi::HDC dc) const {
  const gdi::RECT& r = bounds_;
  Fill(dc, r, gdi::GetSysColor(gdi::COLOR_BTNFACE));
  // The raised edge: light and highlight above and left, shadow and dark shadow below and right.
  Fill(dc, {r.left, r.top, r.right - 1, r.top + 1}, gdi::GetSysColor(gdi::COLOR_3DLIGHT));
  Fill(dc, {r.left, r.top, r.left + 1, r.bottom - 1}, gdi::GetSysColor(gdi::COLOR_3DLIGHT));
  Fill(dc, {r.left + 1, r.top + 1, r.right - 2, r.top + 2},
       gdi::GetSysColor(gdi::COLOR_BTNHIGHLIGHT));
  Fill(dc, {r.left + 1, r.top + 1, r.left + 2, r.bottom - 2},
       gdi::GetSysColor(gdi::COLOR_BTNHIGHLIGHT));
  Fill(dc, {r.left, r.bottom - 1, r.right, r.bottom}, gdi::GetSysColor(gdi::COLOR_3DDKSHADOW));
  Fill(dc, {r.right - 1, r.top, r.right, r.bottom}, gdi::GetSysColor(gdi::COLOR_3DDKSHADOW));
  Fill(dc, {r.left + 1, r.bottom - 2, r.right - 1, r.bottom - 1},
       gdi::GetSysColor(gdi::COLOR_BTNSHADOW));
  Fill(dc, {r.right - 2, r.top + 1, r.right - 1, r.bottom - 1},
       gdi::GetSysColor(gdi::COLOR_BTNSHADOW));

  const gdi::ScopedSelection font(dc, font_->Handle());
  const gdi::ScopedTextColor textColor(dc, gdi::GetTextColor(dc));  // the colour comes back
  const gdi::UINT format = gdi::DT_SINGLELINE | gdi::DT_VCENTER | gdi::DT_NOPREFIX |
                           (rtl_ ? gdi::DT_RIGHT | gdi::DT_RTLREADING : gdi::DT_LEFT);
  int y = r.top + kFrame;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const Item& item = items_[i];
    const int h = ItemHeight(item);
    if (item.label.empty()) {
      // An etched line.
      const int mid = y + h / 2 - 1;
      Fill(dc, {r.left + kFrame + 1, mid, r.right - kFrame - 1, mid + 1},
           gdi::GetSysColor(gdi::COLOR_BTNSHADOW));
      Fill(dc, {r.left + kFrame + 1, mid + 1, r.right - kFrame - 1, mid + 2},
           gdi::GetSysColor(gdi::COLOR_BTNHIGHLIGHT));
      y += h;
      continue;
    }
    const gdi::RECT row{r.left + kFrame, y, r.right - kFrame, y + h};
    gdi::RECT text{row.left + kTextPad, row.top, row.right - kTextPad, row.bottom};
    if (static_cast<int>(i) == highlighted_) {
      Fill(dc, row, gdi::GetSysColor(gdi::COLOR_HIGHLIGHT));
      gdi::SetTextColor(dc, gdi::GetSysColor(gdi::COLOR_HIGHLIGHTTEXT));
      gdi::DrawText(dc, item.label, &text, format);
    } else if (item.enabled) {
      gdi::SetTextColor(dc, gdi::GetSysColor(gdi::COLOR_BTNTEXT));
      gdi::DrawText(dc, item.label, &text, format);
    } else {
      // The classic disabled look: the label embossed, highlight under shadow.
      gdi::RECT under = text;
      gdi::OffsetRect(&under, 1, 1);
      gdi::SetTextColor(dc, gdi::GetSysColor(gdi::COLOR_BTNHIGHLIGHT));
      gdi::DrawText(dc, item.label, &under, format);
      gdi::SetTextColor(dc, gdi::GetSysColor(gdi::COLOR_BTNSHADOW));
      gdi::DrawText(dc, item.label, &text, format);
    }
    y += h;
  }
}

}  // namespace forms
