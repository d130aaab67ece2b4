#include "platform/display/sdl/message_box.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/display/sdl/window_system.h"
#include "platform/display/sdl/x11_window.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/scoped.h"
#include "platform/gdi/utf8.h"

namespace display::sdl {
namespace {

constexpr int kMargin = 14;
constexpr int kMaxTextWidth = 360;
constexpr int kMinWidth = 180;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;

// True when the text holds a letter of a right-to-left script, so it reads and aligns that way.
bool HasRightToLeft(const std::string& utf8) {
  for (std::size_t i = 0; i < utf8.size();) {
    // U+0580..U+07FF: Hebrew, Arabic, Syriac, Thaana.
    const char32_t cp = gdi::NextCodePoint(utf8, i);
    if (cp >= 0x580 && cp <= 0x7FF) return true;
  }
  return false;
}

// The pixels of the box (device pixels at `scale`) and where its parts lie, in logical pixels.
class BoxPicture {
 public:
  BoxPicture(const std::string& text, int scale)
      : text_(text), rtl_(HasRightToLeft(text)), scale_(scale) {
    gdi::LOGFONT lf;
    lf.lfHeight = -11;  // 8.25 pt at 96 dots per inch
    lf.lfCharSet = rtl_ ? gdi::ARABIC_CHARSET : gdi::DEFAULT_CHARSET;
    lf.lfFaceName = "Tahoma";
    font_ = gdi::CreateFontIndirect(&lf);
    Measure();
  }
  ~BoxPicture() {
    if (dc_) {
      gdi::DeleteDC(dc_);
    }
    gdi::DeleteObject(font_);
  }
  BoxPicture(const BoxPicture&) = delete;
  BoxPicture& operator=(const BoxPicture&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Scale() const { return scale_; }
  const gdi::RECT& Button() const { return button_; }
  const std::uint32_t* Pixels() const { return pixels_.data(); }

  void Paint(bool pressed) {
    const gdi::ScopedObject faceBrush(gdi::CreateSolidBrush(gdi::GetSysColor(gdi::COLOR_BTNFACE)));
    const gdi::ScopedObject shadowBrush(
        gdi::CreateSolidBrush(gdi::GetSysColor(gdi::COLOR_BTNSHADOW)));
    const gdi::ScopedObject darkBrush(
        gdi::CreateSolidBrush(gdi::GetSysColor(gdi::COLOR_3DDKSHADOW)));
    const gdi::ScopedObject lightBrush(
        gdi::CreateSolidBrush(gdi::GetSysColor(gdi::COLOR_BTNHIGHLIGHT)));
    const gdi::HBRUSH face = faceBrush.get(), shadow = shadowBrush.get(), dark = darkBrush.get(),
                      light = lightBrush.get();
    const gdi::RECT all{0, 0, width_, height_};
    gdi::FillRect(dc_, &all, face);
    gdi::FrameRect(dc_, &all, dark);

    const gdi::ScopedSelection font(dc_, font_);
    gdi::SetTextColor(dc_, gdi::GetSysColor(gdi::COLOR_BTNTEXT));
    gdi::RECT textRect = textRect_;
    const gdi::UINT align = rtl_ ? (gdi::DT_RIGHT | gdi::DT_RTLREADING) : gdi::DT_LEFT;
    gdi::DrawText(dc_, text_, &textRect, gdi::DT_WORDBREAK | gdi::DT_NOPREFIX | align);

    // The OK button: a raised bevel, sunk while pressed, with the focus dots of a default button.
    gdi::RECT b = button_;
    gdi::FrameRect(dc_, &b, pressed ? shadow : dark);
    gdi::InflateRect(&b, -1, -1);
    if (!pressed) {
      gdi::FillRect(dc_, &b, light);
      gdi::RECT inner{b.left + 1, b.top + 1, b.right, b.bottom};
      gdi::FillRect(dc_, &inner, shadow);
      gdi::RECT top{b.left + 1, b.top + 1, b.right - 1, b.bottom - 1};
      gdi::FillRect(dc_, &top, face);
    } else {
      gdi::FillRect(dc_, &b, face);
    }
    gdi::RECT caption = button_;
    if (pressed) {
      gdi::OffsetRect(&caption, 1, 1);
    }
    gdi::DrawText(dc_, "OK", &caption, gdi::DT_CENTER | gdi::DT_VCENTER | gdi::DT_SINGLELINE);
    gdi::RECT focus = button_;
    gdi::InflateRect(&focus, -4, -4);
    gdi::DrawFocusRect(dc_, &focus);
  }

 private:
  void Measure() {
    // Measure on a scratch surface first: the box's own size depends on the text.
    std::uint32_t scratch = 0;
    gdi::RECT r{0, 0, kMaxTextWidth, 0};
    {
      const gdi::ScopedDC measure(gdi::CreateSurfaceDC({&scratch, 1, 1, 1}));
      const gdi::ScopedSelection font(measure.get(), font_);
      gdi::DrawText(measure.get(), text_, &r,
                    gdi::DT_CALCRECT | gdi::DT_WORDBREAK | gdi::DT_NOPREFIX);
    }

    const int textWidth = std::max(r.right - r.left, 1);
    const int textHeight = std::max(r.bottom - r.top, 13);
    width_ = std::max(textWidth + 2 * kMargin, kMinWidth);
    height_ = kMargin + textHeight + kMargin + kButtonHeight + kMargin;
    textRect_ = {kMargin, kMargin, width_ - kMargin, kMargin + textHeight};
    const int buttonLeft = (width_ - kButtonWidth) / 2;
    const int buttonTop = height_ - kMargin - kButtonHeight;
    button_ = {buttonLeft, buttonTop, buttonLeft + kButtonWidth, buttonTop + kButtonHeight};
    pixels_.assign(static_cast<std::size_t>(width_) * height_ * scale_ * scale_, 0);
    dc_ = gdi::CreateSurfaceDC(
        {pixels_.data(), width_ * scale_, height_ * scale_, width_ * scale_, scale_});
  }

  std::string text_;
  bool rtl_ = false;
  int scale_ = 1;
  gdi::HFONT font_;
  gdi::HDC dc_;
  int width_ = 0;
  int height_ = 0;
  gdi::RECT textRect_;
  gdi::RECT button_;
  std::vector<std::uint32_t> pixels_;
};

class BoxWindow {
 public:
  BoxWindow(SDL_Window* owner, const std::string& title, BoxPicture& picture)
      : picture_(picture), owner_(owner) {
    int ox = 0, oy = 0, ow = 0, oh = 0;
    if (owner != nullptr) {
      SDL_GetWindowPosition(owner, &ox, &oy);
      SDL_GetWindowSize(owner, &ow, &oh);
    } else {
      SDL_Rect screen{0, 0, 0, 0};
      SDL_GetDisplayBounds(0, &screen);
      ow = screen.w;
      oh = screen.h;
    }
    const int w = picture.Width() * picture.Scale();
    const int h = picture.Height() * picture.Scale();
    // Centred over the owner where positions are known; elsewhere the compositor places it
    // as the owner's dialog.
    const bool placed = WindowPositionsKnown();
    window_ = SDL_CreateWindow(
        title.c_str(), placed ? ox + (ow - w) / 2 : static_cast<int>(SDL_WINDOWPOS_UNDEFINED),
        placed ? oy + (oh - h) / 2 : static_cast<int>(SDL_WINDOWPOS_UNDEFINED), w, h,
        SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
    if (window_ != nullptr) {
      // Modal for its owner and kept above it by the window manager, not above every program:
      // marked before it is shown on X11, where the window manager reads it; on Wayland the
      // window must be shown to take a parent.
      MarkX11ModalDialog(window_, owner);
      SDL_ShowWindow(window_);
      if (OnWayland() && owner != nullptr) SDL_SetWindowModalFor(window_, owner);
      SDL_RaiseWindow(window_);
    }
  }
  ~BoxWindow() {
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    // The keyboard goes back to the owner. Without a window manager it would go nowhere: the
    // box took the focus when it was shown, and the focus does not revert from a closed window.
    if (owner_ != nullptr) {
      SDL_RaiseWindow(owner_);
      SDL_SetWindowInputFocus(owner_);
    }
  }
  BoxWindow(const BoxWindow&) = delete;
  BoxWindow& operator=(const BoxWindow&) = delete;

  bool ok() const { return window_ != nullptr; }
  Uint32 id() const { return SDL_GetWindowID(window_); }

  void Present() {
    const int w = picture_.Width() * picture_.Scale();
    const int h = picture_.Height() * picture_.Scale();
    SDL_Surface* target = FrameSurface(window_, w, h);
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(picture_.Pixels()), w, h, 32, w * 4, SDL_PIXELFORMAT_XBGR8888);
    if (frame != nullptr) {
      SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
      SDL_BlitSurface(frame, nullptr, target, nullptr);
      SDL_UpdateWindowSurface(window_);
    }
    if (frame != nullptr) SDL_FreeSurface(frame);
  }

  bool OnButton(int physicalX, int physicalY) const {
    const gdi::POINT p{physicalX / picture_.Scale(), physicalY / picture_.Scale()};
    return gdi::PtInRect(&picture_.Button(), p) != 0;
  }

 private:
  BoxPicture& picture_;
  SDL_Window* owner_;
  SDL_Window* window_ = nullptr;
};

}  // namespace

void RunMessageBox(SDL_Window* owner, const std::string& title, const std::string& text, int scale,
                   const std::function<void()>& repaintOwner,
                   const std::function<bool(SDL_Event*)>& wait) {
  BoxPicture picture(text, std::clamp(scale, 1, gdi::kMaxDeviceScale));
  BoxWindow box(owner, title, picture);
  if (!box.ok()) {
    return;  // no window to show it in: treat it as answered
  }
  bool pressed = false;
  picture.Paint(false);
  box.Present();
  for (;;) {
    SDL_Event e;
    if (!wait(&e)) {
      return;
    }
    switch (e.type) {
      case SDL_QUIT:
        // The user asked the whole program to end; let the owner's loop see it after the box.
        SDL_PushEvent(&e);
        return;
      case SDL_WINDOWEVENT:
        if (e.window.windowID == box.id()) {
          if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
            return;
          }
          if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
            box.Present();
          }
        } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
          repaintOwner();
        }
        break;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER ||
            e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_SPACE) {
          return;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.windowID == box.id() && e.button.button == SDL_BUTTON_LEFT &&
            box.OnButton(e.button.x, e.button.y)) {
          pressed = true;
          picture.Paint(true);
          box.Present();
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (pressed && e.button.button == SDL_BUTTON_LEFT) {
          if (e.button.windowID == box.id() && box.OnButton(e.button.x, e.button.y)) {
            return;
          }
          pressed = false;
          picture.Paint(false);
          box.Present();
        }
        break;
      default:
        break;
    }
  }
}

}  // namespace display::sdl
