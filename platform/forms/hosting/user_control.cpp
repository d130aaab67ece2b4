#include "platform/forms/hosting/user_control.h"

#include "platform/forms/compose/surface_budget.h"
#include "platform/forms/units/units.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "platform/forms/application/application.h"
#include "platform/forms/error.h"
#include "platform/forms/hosting/user_control_site.h"
#include "platform/forms/input/keys.h"
#include "platform/gdi/pixel_fill.h"
#include "platform/gdi/utf8.h"

namespace forms {

UserControl::UserControl() : stride_(1), capacityH_(1), font_(Font::Create()) {
  AssignSurfaces("a user control", 1, 1, {&image_});
  dc_ = gdi::CreateSurfaceDC(gdi::PixelSurface{image_.data(), 1, 1, 1});
  fontListener_ = font_->Subscribe([this] { SelectFont(); });
  SelectFont();
}

UserControl::~UserControl() {
  font_->Unsubscribe(fontListener_);
  // The DC goes first: the font must not be selected anywhere when it is freed.
  gdi::DeleteDC(dc_);
}

void UserControl::SelectFont() {
  gdi::SelectObject(dc_, font_->Handle());
}

void UserControl::OnMouseDown(std::int16_t, std::int16_t, float, float) {}
void UserControl::OnMouseMove(std::int16_t, std::int16_t, float, float) {}
void UserControl::OnMouseUp(std::int16_t, std::int16_t, float, float) {}
void UserControl::OnKeyDown(std::int16_t, std::int16_t) {}
void UserControl::OnKeyUp(std::int16_t, std::int16_t) {}
void UserControl::OnKeyPress(std::int16_t) {}

HWND UserControl::hWnd() const {
  return site_ != nullptr ? site_->hWnd() : HWND{};
}

gdi::PixelSurface UserControl::SurfaceImage() const {
  return gdi::PixelSurface{const_cast<std::uint32_t*>(image_.data()), width_ * scale_,
                           height_ * scale_, stride_, scale_};
}

void UserControl::ResizeSurface(std::int32_t width, std::int32_t height) {
  const std::int32_t scale = Application::Get().Scale();
  LimitSurface(&width, &height, scale);
  // An empty client keeps one pixel to draw on, so the DC always has a surface.
  const std::int32_t deviceW = std::max(width, 1) * scale, deviceH = std::max(height, 1) * scale;
  if (scale != scale_ || deviceW > stride_ || deviceH > capacityH_) {
    // Grow only: a shrink followed by a grow keeps the pixels (the image is persistent), unless
    // the scale changed, when they are repainted anyway, or the two together would pass what a
    // surface may have.
    const bool keep = scale == scale_ &&
                      std::int64_t{std::max(deviceW, stride_)} * std::max(deviceH, capacityH_) <=
                          kMaxSurfacePixels;
    const std::int32_t stride = keep ? std::max(deviceW, stride_) : deviceW;
    const std::int32_t rows = keep ? std::max(deviceH, capacityH_) : deviceH;
    gdi::PixelBuffer image;
    AssignSurfaces(site_ != nullptr ? site_->Name() : "a user control", stride, rows, {&image},
                   gdi::ResolveColor(backColor_, 0));
    for (std::int32_t y = 0; keep && y < capacityH_; ++y) {
      std::copy_n(image_.begin() + static_cast<std::ptrdiff_t>(y) * stride_, stride_,
                  image.begin() + static_cast<std::ptrdiff_t>(y) * stride);
    }
    image_ = std::move(image);
    stride_ = stride;
    capacityH_ = rows;
    scale_ = scale;
  }
  width_ = width;
  height_ = height;
  gdi::SetDCSurface(dc_, gdi::PixelSurface{image_.data(), deviceW, deviceH, stride_, scale_});
  surfaceChanged_ = true;
}

bool UserControl::TakeSurfaceChange() {
  const std::uint64_t draws = gdi::GetDCDrawCount(dc_);
  const bool changed = surfaceChanged_ || draws != drawsSeen_;
  surfaceChanged_ = false;
  drawsSeen_ = draws;
  return changed;
}

void UserControl::Cls() {
  const gdi::COLORREF back = gdi::ResolveColor(backColor_, 0);
  gdi::FillPixelBlock(image_.data(), static_cast<std::size_t>(width_) * scale_, height_ * scale_,
                      stride_, back);
  surfaceChanged_ = true;
}

void UserControl::RefreshNow() {
  if (site_ == nullptr || site_->Host() == nullptr) return;
  site_->Host()->Invalidate();
  site_->Host()->Present();
}

void UserControl::SetSurfaceBackColor(std::uint32_t color) {
  backColor_ = color;
}

float UserControl::ScaleX(float value, ScaleMode from, ScaleMode to) const {
  return static_cast<float>(ConvertScale(value, from, to));
}

float UserControl::ScaleY(float value, ScaleMode from, ScaleMode to) const {
  return static_cast<float>(ConvertScale(value, from, to));
}

float UserControl::WidthTwips() const {
  return site_ != nullptr ? site_->Width() : 0;
}
float UserControl::HeightTwips() const {
  return site_ != nullptr ? site_->Height() : 0;
}
void UserControl::SetHeightTwips(float twips) {
  if (site_ != nullptr) site_->SetHeight(twips);
}
void UserControl::SetWidthTwips(float twips) {
  if (site_ != nullptr) site_->SetWidth(twips);
}

void UserControl::SetSurfaceFont(FontPtr font) {
  if (!font) return;
  font_->Unsubscribe(fontListener_);
  // The old font goes only once the new one is selected: a font still selected is not deleted.
  const FontPtr old = std::exchange(font_, std::move(font));
  fontListener_ = font_->Subscribe([this] { SelectFont(); });
  SelectFont();
}

void UserControl::SetSurfaceMousePointer(std::int16_t code) {
  if (!((code >= 0 && code <= 15) || code == 99)) throw RuntimeError(kErrInvalidPropertyValue);
  mousePointer_ = code;
}

void UserControl::SetSurfaceMouseIcon(PicturePtr icon) {
  if (icon && icon->Type() != kPicTypeIcon) throw RuntimeError(kErrInvalidPropertyValue);
  mouseIcon_ = std::move(icon);
}

void UserControl::SetSurfaceEnabled(bool enabled) {
  // Keys must not stay with a control that no longer takes them; it hears LostFocus first.
  if (!enabled && site_ != nullptr && site_->HasFocus()) site_->Host()->SetFocusTo(nullptr);
  enabled_ = enabled;
  WindowTreeChanged();
  if (site_ != nullptr) site_->Invalidate();
}

void UserControl::SetAccessKeys(std::string_view keys) {
  accessKeys_.clear();
  for (std::size_t i = 0; i < keys.size();) {
    const char32_t key = FoldAccessKey(gdi::NextCodePoint(keys, i));
    if (key != 0 && key != gdi::kReplacement) gdi::AppendUtf8(&accessKeys_, key);
  }
}

AmbientProperties UserControl::Ambient() const {
  AmbientProperties ambient;
  if (site_ == nullptr) return ambient;
  ambient.displayName = site_->Name();
  if (const ControlHost* form = site_->Host()) {
    ambient.userMode = form->UserMode();
    ambient.displayAsDefault = DisplayAsDefault();
    ambient.backColor = form->BackColor();
    ambient.foreColor = form->ForeColor();
    ambient.font = form->Font();
  }
  return ambient;
}

bool UserControl::DisplayAsDefault() const {
  const ControlHost* form = site_ != nullptr ? site_->Host() : nullptr;
  return form != nullptr && form->ReturnButton() == site_;
}

Control& UserControl::Extender() const {
  assert(site_ != nullptr && "a user control is reached through its site only when hosted");
  return *site_;
}

void UserControl::WriteProperty(std::string_view name, std::string_view text) {
  (void)text;
  throw RuntimeError(kErrNoSuchMember, name);
}

Control* UserControl::FormControl(std::string_view name) const {
  if (site_ == nullptr || site_->Host() == nullptr) return nullptr;
  return site_->Host()->FindControl(name);
}

void UserControl::PropertyChanged(std::string_view name) {
  if (site_ != nullptr) site_->NotePropertyChanged(name);
}

}  // namespace forms
