#include "platform/forms/text_box/text_box.h"

#include <algorithm>

#include "platform/forms/application/application.h"
#include "platform/forms/compose/surface_budget.h"
#include "platform/forms/controls/window_table.h"
#include "platform/forms/form.h"
#include "platform/forms/input/keys.h"
#include "platform/forms/text_box/text_words.h"
#include "platform/forms/units/units.h"
#include "platform/gdi/coords.h"
#include "platform/gdi/scoped.h"
#include "platform/gdi/utf8.h"

namespace forms {

namespace {

constexpr int kBorder = 2;   // the sunken edge
constexpr int kPadding = 1;  // between the edge and the text

void Line(gdi::HDC dc, int x0, int y0, int x1, int y1, gdi::COLORREF color) {
  const gdi::ScopedPen pen(dc, gdi::CreatePen(gdi::PS_SOLID, 1, color));
  gdi::MoveToEx(dc, x0, y0, nullptr);
  gdi::LineTo(dc, x1, y1);
}

void Fill(gdi::HDC dc, const gdi::RECT& r, gdi::COLORREF color) {
  const gdi::ScopedObject brush(gdi::CreateSolidBrush(color));
  gdi::FillRect(dc, &r, brush.get());
}

}  // namespace

TextBox::TextBox(std::string name) : Control(std::move(name)) {
  hwnd_ = RegisterWindow(nullptr, this);
  AssignSurfaces(Name(), 1, 1, {&image_});
  imageW_ = imageH_ = 1;
  dc_ = gdi::CreateSurfaceDC(gdi::PixelSurface{image_.data(), 1, 1, 1});
}

TextBox::~TextBox() {
  gdi::DeleteDC(dc_);
  UnregisterWindow(hwnd_);
}

void TextBox::Rerender() {
  renderDue_ = true;
  Invalidate();
  AnnounceEdits();
}

void TextBox::OnMoved(bool resized) {
  if (resized) Rerender();
}

void TextBox::OnStateChanged() {
  stopsValid_ = false;  // the font may have changed
  Rerender();
}

void TextBox::SetText(std::string text) {
  if (!gdi::IsValidUtf8(text)) text = gdi::SanitizeUtf8(text);
  if (text.size() > kMaxTextBytes) text.resize(gdi::FirstBytesOfCodePoints(text, kMaxTextBytes));
  const bool changed = text != text_;
  text_ = std::move(text);
  codePoints_ = gdi::CodePointCount(text_);
  history_.Clear();  // the program's text replaces the person's edits
  // Shown from its start, so a result longer than the box keeps its sign and leading digits.
  anchor_ = caret_ = 0;
  scroll_ = 0;
  if (changed) TextChanged();
  Rerender();
}

void TextBox::SetAlignment(Alignment alignment) {
  alignment_ = alignment;
  Rerender();
}

void TextBox::SetRightToLeft(bool rtl) {
  rtl_ = rtl;
  stopsValid_ = false;
  Rerender();
}

std::size_t TextBox::SelStart() const {
  return std::min(anchor_, caret_);
}
std::size_t TextBox::SelLength() const {
  return std::max(anchor_, caret_) - SelStart();
}
std::string TextBox::SelText() const {
  return text_.substr(SelStart(), SelLength());
}

void TextBox::SetSelection(std::size_t anchor, std::size_t caret) {
  anchor_ = std::min(anchor, text_.size());
  caret_ = std::min(caret, text_.size());
  // Only grapheme boundaries are caret positions.
  const auto& stops = Stops();
  const auto snap = [&](std::size_t offset) {
    if (offset < stops.front().offset || offset > stops.back().offset) return offset;
    std::size_t best = stops.front().offset;
    for (const gdi::CaretStop& s : stops) {
      if (s.offset <= offset) best = std::max(best, s.offset);
    }
    return best;
  };
  anchor_ = snap(anchor_);
  caret_ = snap(caret_);
  Rerender();
}

bool TextBox::CanTakeFocus() const {
  return Parent() != nullptr && Enabled() && Visible();
}

void TextBox::TextChanged() {
  stopsValid_ = false;
  Change.Raise();
}

std::pair<std::size_t, std::size_t> TextBox::LayoutWindow() const {
  // The caret stays at least kStep bytes from either end of the window.
  constexpr std::size_t kWhole = 4096, kHalf = 2048, kStep = 1024;
  if (text_.size() <= kWhole) return {0, text_.size()};
  std::size_t start = caret_ > kHalf ? (caret_ - kHalf) / kStep * kStep : 0;
  std::size_t end = std::min(start + kWhole, text_.size());
  while (!gdi::IsCodePointStart(text_, start)) --start;
  while (!gdi::IsCodePointStart(text_, end)) ++end;
  return {start, end};
}

const std::vector<gdi::CaretStop>& TextBox::Stops() {
  const auto [start, end] = LayoutWindow();
  if (!stopsValid_ || start != windowStart_ || end != windowEnd_) {
    windowStart_ = start;
    windowEnd_ = end;
    {
      const gdi::ScopedSelection font(dc_, Font()->Handle());
      stops_ = gdi::GetCaretStops(dc_, std::string_view(text_).substr(start, end - start), rtl_);
    }
    for (gdi::CaretStop& stop : stops_) stop.offset += start;
    std::sort(stops_.begin(), stops_.end(),
              [](const gdi::CaretStop& a, const gdi::CaretStop& b) { return a.offset < b.offset; });
    if (stops_.empty() || stops_.front().offset != start) stops_.insert(stops_.begin(), {start, 0});
    if (stops_.back().offset != end) stops_.push_back({end, 0});
    stopsValid_ = true;
  }
  return stops_;
}

std::size_t TextBox::Neighbour(std::size_t offset, bool forward) {
  const auto& stops = Stops();
  if (forward) {
    for (const gdi::CaretStop& s : stops) {
      if (s.offset > offset) return s.offset;
    }
    return text_.size();
  }
  std::size_t best = 0;
  for (const gdi::CaretStop& s : stops) {
    if (s.offset < offset) best = s.offset;
  }
  // Before the laid-out window (a very long text): one code point back.
  if (offset > 0 && offset <= stops.front().offset) best = gdi::PreviousCodePoint(text_, offset);
  return best;
}

void TextBox::MoveCaret(std::size_t to, bool extend) {
  history_.BreakGroup();
  caret_ = std::min(to, text_.size());
  if (!extend) anchor_ = caret_;
  if (extend) OfferSelection();
  Rerender();
}

void TextBox::Edit(std::string_view insert, EditKind kind) {
  Replace(SelStart(), SelStart() + SelLength(), insert, kind);
}

void TextBox::Replace(std::size_t start, std::size_t end, std::string_view insert, EditKind kind) {
  const std::string_view replaced = std::string_view(text_).substr(start, end - start);
  // The text stays UTF-8: an invalid byte comes in as U+FFFD, so that two bytes arriving apart
  // never join into one character and every count of a piece adds up to the count of the whole.
  const std::string clean = gdi::IsValidUtf8(insert) ? std::string() : gdi::SanitizeUtf8(insert);
  if (!clean.empty()) insert = clean;
  std::string_view piece = insert;
  if (maxLength_ > 0) {
    const std::size_t kept = codePoints_ - gdi::CodePointCount(replaced);
    piece = gdi::FirstCodePoints(piece, maxLength_ - std::min(maxLength_, kept));
  }
  piece = piece.substr(
      0, gdi::FirstBytesOfCodePoints(piece, kMaxTextBytes - (text_.size() - replaced.size())));
  if (piece.size() < insert.size()) {
    if (Display* display = Application::Get().GetDisplay()) display->Beep();
  }
  if (piece.empty() && replaced.empty()) return;
  TextEdit edit;
  edit.start = start;
  edit.removed = std::string(replaced);
  edit.inserted = std::string(piece);
  edit.anchorBefore = anchor_;
  edit.caretBefore = caret_;
  // Typing groups by words: a word character after a blank (or at the start) begins a step.
  std::size_t first = 0;
  const bool startsWord = kind == EditKind::Typing && !piece.empty() &&
                          IsWordCodePoint(gdi::NextCodePoint(piece, first)) && (start == 0 || [&] {
                            std::size_t before = gdi::PreviousCodePoint(text_, start);
                            return !IsWordCodePoint(gdi::NextCodePoint(text_, before));
                          }());
  Splice(start, end - start, piece);
  anchor_ = caret_ = start + piece.size();
  edit.anchorAfter = edit.caretAfter = caret_;
  history_.Record(std::move(edit), kind, startsWord);
  TextChanged();
  Rerender();
}

void TextBox::Splice(std::size_t start, std::size_t count, std::string_view insert) {
  codePoints_ -= gdi::CodePointCount(std::string_view(text_).substr(start, count));
  codePoints_ += gdi::CodePointCount(insert);
  text_.replace(start, count, insert);
}

gdi::PixelSurface TextBox::WindowImage() {
  const gdi::RECT r = PixelRect();
  const std::int32_t n = Application::Get().Scale();
  const std::int32_t width = gdi::SubtractSaturated(r.right, r.left);
  const std::int32_t height = gdi::SubtractSaturated(r.bottom, r.top);
  std::int32_t w = width, h = height;
  LimitSurface(&w, &h, n);
  w = std::max(w, 1), h = std::max(h, 1);
  if (w != imageW_ || h != imageH_ || n != imageScale_) {
    AssignSurfaces(Name(), w * n, h * n, {&image_});
    imageW_ = w;
    imageH_ = h;
    imageScale_ = n;
    gdi::SetDCSurface(dc_, gdi::PixelSurface{image_.data(), w * n, h * n, w * n, n});
    renderDue_ = true;
  }
  if (renderDue_) {
    renderDue_ = false;
    Paint(dc_);
  }
  return gdi::PixelSurface{image_.data(), std::min(width, imageW_) * n,
                           std::min(height, imageH_) * n, imageW_ * n, n};
}

void TextBox::Paint(gdi::HDC dc) {
  const int w = imageW_, h = imageH_;
  Fill(dc, {0, 0, w, h}, gdi::ResolveColor(BackColor(), gdi::GetSysColor(gdi::COLOR_WINDOW)));
  // The classic sunken edge: shadow and dark shadow above and left, highlight and light below
  // and right.
  Line(dc, 0, 0, w - 1, 0, gdi::GetSysColor(gdi::COLOR_BTNSHADOW));
  Line(dc, 0, 0, 0, h - 1, gdi::GetSysColor(gdi::COLOR_BTNSHADOW));
  Line(dc, 1, 1, w - 2, 1, gdi::GetSysColor(gdi::COLOR_3DDKSHADOW));
  Line(dc, 1, 1, 1, h - 2, gdi::GetSysColor(gdi::COLOR_3DDKSHADOW));
  Line(dc, 0, h - 1, w, h - 1, gdi::GetSysColor(gdi::COLOR_BTNHIGHLIGHT));
  Line(dc, w - 1, 0, w - 1, h - 1, gdi::GetSysColor(gdi::COLOR_BTNHIGHLIGHT));
  Line(dc, 1, h - 2, w - 1, h - 2, gdi::GetSysColor(gdi::COLOR_3DLIGHT));
  Line(dc, w - 2, 1, w - 2, h - 2, gdi::GetSysColor(gdi::COLOR_3DLIGHT));

  const gdi::RECT area{kBorder + kPadding, kBorder, w - kBorder - kPadding, h - kBorder};
  const int areaW = std::max(static_cast<int>(area.right - area.left), 0);
  const gdi::ScopedSelection font(dc, Font()->Handle());
  gdi::TEXTMETRIC tm;
  gdi::GetTextMetrics(dc, &tm);
  const auto& stops = Stops();
  int lineW = 0;
  for (const gdi::CaretStop& s : stops) lineW = std::max(lineW, s.x);
  int caretX = 0;
  for (const gdi::CaretStop& s : stops) {
    if (s.offset == caret_) caretX = s.x;
  }
  // Where the line starts: by alignment while it fits, else scrolled to keep the caret seen.
  if (lineW <= areaW) {
    scroll_ = 0;
    textOriginX_ = alignment_ == Alignment::Left    ? area.left
                   : alignment_ == Alignment::Right ? area.right - lineW
                                                    : area.left + (areaW - lineW) / 2;
  } else {
    if (caretX < scroll_) scroll_ = caretX;
    if (caretX > scroll_ + areaW - 1) scroll_ = caretX - areaW + 1;
    scroll_ = std::clamp(scroll_, 0, lineW - areaW);
    textOriginX_ = area.left - scroll_;
  }
  const int textTop = kBorder + kPadding;
  const gdi::UINT format = gdi::DT_SINGLELINE | gdi::DT_NOPREFIX | gdi::DT_LEFT | gdi::DT_NOCLIP |
                           (rtl_ ? gdi::DT_RTLREADING : 0u);
  gdi::RECT line{textOriginX_, textTop, textOriginX_ + lineW + 1, textTop + tm.tmHeight};
  const gdi::COLORREF fore =
      Enabled() ? gdi::ResolveColor(ForeColor(), gdi::GetSysColor(gdi::COLOR_WINDOWTEXT))
                : gdi::GetSysColor(gdi::COLOR_GRAYTEXT);
  const gdi::ScopedTextColor textColor(dc, fore);
  const std::string_view shown =
      std::string_view(text_).substr(windowStart_, windowEnd_ - windowStart_);
  {
    const gdi::ScopedClip clip(dc, area);
    gdi::DrawText(dc, shown, &line, format);
  }

  if (HasFocus() && SelLength() > 0) {
    // The selected graphemes, each between its two caret stops, in highlight colours.
    const gdi::ScopedObject selection(gdi::CreateRectRgn(0, 0, 0, 0));
    for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
      if (stops[i].offset < SelStart() || stops[i + 1].offset > SelStart() + SelLength()) continue;
      const int x0 = textOriginX_ + std::min(stops[i].x, stops[i + 1].x);
      const int x1 = textOriginX_ + std::max(stops[i].x, stops[i + 1].x);
      const gdi::ScopedObject piece(
          gdi::CreateRectRgn(std::max(x0, static_cast<int>(area.left)), area.top,
                             std::min(x1, static_cast<int>(area.right)), area.bottom));
      gdi::CombineRgn(selection.get(), selection.get(), piece.get(), gdi::RGN_OR);
    }
    const gdi::ScopedClip clip(dc, selection.get());
    Fill(dc, {0, 0, w, h}, gdi::GetSysColor(gdi::COLOR_HIGHLIGHT));
    const gdi::ScopedTextColor selected(dc, gdi::GetSysColor(gdi::COLOR_HIGHLIGHTTEXT));
    line = {textOriginX_, textTop, textOriginX_ + lineW + 1, textTop + tm.tmHeight};
    gdi::DrawText(dc, shown, &line, format);
  }
  if (HasFocus() && Enabled()) {
    const int x =
        std::clamp(textOriginX_ + caretX, static_cast<int>(area.left),
                   std::max(static_cast<int>(area.right) - 1, static_cast<int>(area.left)));
    Line(dc, x, textTop, x, std::min(textTop + tm.tmHeight, static_cast<int>(h - kBorder)), fore);
  }
}

}  // namespace forms
