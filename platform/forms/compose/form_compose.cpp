// The frame of a form: the background layer (back colour, picture, labels) kept until it
// changes, the windowed controls copied over it inside their regions, and the tooltip.
#include <algorithm>
#include <cstring>

#include "platform/forms/application/application.h"
#include "platform/forms/form.h"
#include "platform/forms/units/units.h"
#include "platform/gdi/coords.h"
#include "platform/gdi/scoped.h"

namespace forms {

namespace {

// Copies the part of `src` that lands inside `dst` at (x, y), row by row; (x, y) and `clip` are
// logical destination coordinates, and both surfaces have the same scale. In 64 bits: in device
// pixels a control far off the form lies beyond the 32-bit range.
void CopyBlock(const gdi::PixelSurface& src, const gdi::PixelSurface& dst, int x, int y,
               gdi::RECT clip) {
  const std::int64_t n = dst.scale;
  const std::int64_t dx = x * n, dy = y * n;
  const std::int64_t left = std::max<std::int64_t>({clip.left * n, dx, 0});
  const std::int64_t top = std::max<std::int64_t>({clip.top * n, dy, 0});
  const std::int64_t right = std::min<std::int64_t>({clip.right * n, dx + src.width, dst.width});
  const std::int64_t bottom =
      std::min<std::int64_t>({clip.bottom * n, dy + src.height, dst.height});
  if (left >= right || top >= bottom) return;
  const auto count = static_cast<std::size_t>(right - left);
  for (std::int64_t row = top; row < bottom; ++row) {
    std::memcpy(dst.pixels + row * dst.stride + left,
                src.pixels + (row - dy) * src.stride + (left - dx), count * sizeof(std::uint32_t));
  }
}

}  // namespace

void Form::EnsureFrame() {
  std::int32_t w = ClientPixelWidth(), h = ClientPixelHeight();
  const std::int32_t n = Application::Get().Scale();
  LimitSurface(&w, &h, n);
  w = std::max(w, 1), h = std::max(h, 1);
  if (frames_.Fit(Name(), w, h, n)) bgDirty_ = dirty_ = true;
}

void Form::PaintBackground() {
  const gdi::HDC dc = frames_.BackgroundDC();
  const gdi::RECT all{0, 0, frames_.Width(), frames_.Height()};
  {
    const gdi::ScopedObject brush(gdi::CreateSolidBrush(ResolvedBackColor()));
    gdi::FillRect(dc, &all, brush.get());
  }
  // Unscaled at the top left; the frame clips what lies beyond the client area.
  if (picture_) picture_->DrawAt(dc);
  for (const auto& control : controls_) {
    if (control->Windowed() || !control->Visible()) continue;
    const gdi::RECT r = control->PixelRect();
    const gdi::ScopedClip clip(dc, r);
    const gdi::ScopedViewportOrigin origin(dc, r.left, r.top);
    control->Paint(dc);
  }
  bgDirty_ = false;
}

void Form::PaintToolTip() {
  const Control* tip = mouse_.ToolTipControl();
  if (tip == nullptr) return;
  const gdi::POINT rest = mouse_.RestPoint();
  const gdi::HDC dc = frames_.FrameDC();
  const std::int32_t width = frames_.Width(), height = frames_.Height();
  const gdi::ScopedSelection font(dc, font_->Handle());
  gdi::RECT measure{0, 0, 0, 0};
  gdi::DrawText(dc, tip->ToolTipText(), &measure,
                gdi::DT_CALCRECT | gdi::DT_SINGLELINE | gdi::DT_NOPREFIX);
  const int w = measure.right - measure.left + 6;
  const int h = measure.bottom - measure.top + 4;
  // Below the cursor, kept inside the frame.
  int x = std::clamp(rest.x, 0, std::max(width - w, 0));
  int y = rest.y + 20;
  if (y + h > height) y = std::max(rest.y - h - 2, 0);
  gdi::RECT box{x, y, x + w, y + h};
  const gdi::ScopedObject back(gdi::CreateSolidBrush(gdi::GetSysColor(gdi::COLOR_INFOBK)));
  const gdi::ScopedObject frame(gdi::CreateSolidBrush(gdi::GetSysColor(gdi::COLOR_INFOTEXT)));
  gdi::FillRect(dc, &box, back.get());
  gdi::FrameRect(dc, &box, frame.get());
  const gdi::ScopedTextColor color(dc, gdi::GetSysColor(gdi::COLOR_INFOTEXT));
  gdi::RECT text{x + 3, y + 2, x + w - 3, y + h - 2};
  gdi::DrawText(dc, tip->ToolTipText(), &text, gdi::DT_SINGLELINE | gdi::DT_NOPREFIX);
}

void Form::Compose() {
  EnsureFrame();
  if (bgDirty_) PaintBackground();
  frames_.CopyBackgroundToFrame();
  const gdi::PixelSurface frame = frames_.Frame();
  const std::int32_t width = frames_.Width(), height = frames_.Height();
  for (const auto& control : controls_) {
    if (!control->Windowed() || !control->Visible()) continue;
    const gdi::PixelSurface image = control->WindowImage();
    // Every image is made at the form's scale (ScaleChanged); one that is not cannot be shown.
    if (image.pixels == nullptr || image.scale != frames_.Scale()) continue;
    const gdi::RECT r = control->PixelRect();
    // Nothing of a control wholly off the frame shows; far off, its edges near 2^31 need no sums.
    if (r.right <= 0 || r.bottom <= 0 || r.left >= width || r.top >= height) continue;
    const gdi::RECT bounds{r.left, r.top, gdi::AddSaturated(r.left, image.width / image.scale),
                           gdi::AddSaturated(r.top, image.height / image.scale)};
    if (const gdi::HRGN region = control->WindowRegion()) {
      for (gdi::RECT band : gdi::GetRegionRects(region)) {
        gdi::OffsetRect(&band, r.left, r.top);
        gdi::RECT clip;
        if (gdi::IntersectRect(&clip, &band, &bounds)) CopyBlock(image, frame, r.left, r.top, clip);
      }
    } else {
      CopyBlock(image, frame, r.left, r.top, bounds);
    }
  }
  if (menu_) menu_->Paint(frames_.FrameDC());
  PaintToolTip();
  dirty_ = false;
  presentDue_ = true;
}

gdi::PixelSurface Form::Frame() {
  EnsureFrame();
  if (dirty_ || bgDirty_) Compose();
  return frames_.Frame();
}

void Form::Present() {
  if (!shown_) return;
  for (const auto& control : controls_) {
    if (control->TakeImageChange()) dirty_ = true;
  }
  if (dirty_ || bgDirty_) Compose();
  Display* display = Application::Get().GetDisplay();
  if (display == nullptr || !presentDue_) return;
  presentDue_ = false;
  FrameInfo info;
  info.window = hwnd_.value;
  info.caption = caption_;
  info.position = ScreenPosition();
  info.pixels = frames_.Frame();
  info.minimized = state_ == WindowState::Minimized;
  display->Present(info);
}

}  // namespace forms
