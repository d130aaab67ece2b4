#include "button/paint/picture_paint.h"

#include <algorithm>
#include <vector>

#include "button/paint/rounding.h"
#include "platform/gdi/scoped.h"

namespace vemo {

namespace {

// A scratch DC with a bitmap of its own; both go when it does, the bitmap selected out first.
class ScratchSurface {
 public:
  ScratchSurface(gdi::HDC reference, std::int32_t width, std::int32_t height)
      : dc_(gdi::CreateCompatibleDC(reference)),
        bitmap_(gdi::CreateCompatibleBitmap(reference, width, height)),
        selection_(dc_.get(), dc_ ? bitmap_.get() : gdi::HBITMAP{}) {}

  bool Ok() const { return dc_ && bitmap_ && selection_.Ok(); }
  gdi::HDC dc() const { return dc_.get(); }
  gdi::HBITMAP bitmap() const { return bitmap_.get(); }

 private:
  gdi::ScopedDC dc_;
  gdi::ScopedObject<gdi::HBITMAP> bitmap_;
  gdi::ScopedSelection selection_;
};

// The picture as pixels: a bitmap borrowed (selected back out before the DC goes, so the
// picture stays usable), or an icon drawn on a square of the mask colour.
class PictureSource {
 public:
  PictureSource(gdi::HDC reference, const forms::Picture& picture, std::int32_t width,
                std::int32_t height, gdi::COLORREF maskColor)
      : dc_(gdi::CreateCompatibleDC(reference)),
        own_(picture.Type() == forms::kPicTypeBitmap
                 ? gdi::HBITMAP{}
                 : gdi::CreateCompatibleBitmap(reference, width, height)),
        selection_(dc_.get(), Source(dc_, own_, picture)) {
    if (!own_ || !selection_.Ok()) return;
    const gdi::ScopedObject brush(gdi::CreateSolidBrush(maskColor));
    const gdi::RECT box{0, 0, width, height};
    gdi::FillRect(dc_.get(), &box, brush.get());
    gdi::DrawIconEx(dc_.get(), 0, 0, picture.Icon(), 0, 0, 0, {}, gdi::DI_NORMAL);
  }

  bool Ok() const { return dc_ && selection_.Ok(); }
  gdi::HDC dc() const { return dc_.get(); }

 private:
  // What goes into the DC: the icon's square, or the picture's own bitmap.
  static gdi::HGDIOBJ Source(const gdi::ScopedDC& dc, const gdi::ScopedObject<gdi::HBITMAP>& own,
                             const forms::Picture& picture) {
    if (!dc) return {};
    return own ? own.get() : picture.Bitmap();
  }

  gdi::ScopedDC dc_;
  gdi::ScopedObject<gdi::HBITMAP> own_;
  gdi::ScopedSelection selection_;
};

// 24-bit bottom-up rows, blue green red, padded to four bytes.
struct Dib {
  Dib(std::int32_t width, std::int32_t height)
      : rowBytes(gdi::DibRowBytes24(width)), bytes(static_cast<std::size_t>(rowBytes * height), 0) {
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = gdi::BI_RGB;
  }
  std::uint8_t* Pixel(std::int32_t x, std::int32_t row) {
    return bytes.data() + static_cast<std::ptrdiff_t>(row) * rowBytes + 3 * x;
  }
  std::int64_t rowBytes;
  std::vector<std::uint8_t> bytes;
  gdi::BITMAPINFO info{};
};

gdi::COLORREF ValueOf(const std::uint8_t* bgr) {
  return static_cast<gdi::COLORREF>(bgr[2]) | (static_cast<gdi::COLORREF>(bgr[1]) << 8) |
         (static_cast<gdi::COLORREF>(bgr[0]) << 16);
}

void Store(std::uint8_t* bgr, gdi::COLORREF c) {
  bgr[0] = static_cast<std::uint8_t>(gdi::GetBValue(c));
  bgr[1] = static_cast<std::uint8_t>(gdi::GetGValue(c));
  bgr[2] = static_cast<std::uint8_t>(gdi::GetRValue(c));
}

}  // namespace

std::uint8_t GreyOf(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  const double grey = 0.59 * g + RoundHalfEven(0.3 * r) + 0.11 * b;
  return static_cast<std::uint8_t>(std::clamp(RoundHalfEven(grey), 0, 255));
}

std::uint8_t Faded(std::uint8_t picture, std::uint8_t background) {
  return static_cast<std::uint8_t>((2 * picture + background) / 3);
}

void PaintPicture(gdi::HDC dc, std::int32_t x, std::int32_t y, std::int32_t width,
                  std::int32_t height, const forms::Picture& picture, gdi::COLORREF maskColor,
                  bool useMask, const PictureLook& look, std::int32_t surfaceW,
                  std::int32_t surfaceH) {
  if (width == 0 || height == 0) return;
  if (width < 0) width = RoundHalfEven(picture.Width() * 96.0 / 2540.0);
  if (height < 0) height = RoundHalfEven(picture.Height() * 96.0 / 2540.0);
  // Only the picture's own pixels: one smaller than the box (a hover picture smaller than the
  // normal one, say) leaves the rest of the box as it was.
  width = std::min(width, picture.PixelWidth());
  height = std::min(height, picture.PixelHeight());
  if (width <= 0 || height <= 0) return;
  // Only the part of the box on the surface is worked on, so no buffer is larger than the
  // surface whatever size the picture claims.
  const std::int64_t left = std::max<std::int64_t>(x, 0);
  const std::int64_t top = std::max<std::int64_t>(y, 0);
  const std::int64_t right = std::min<std::int64_t>(static_cast<std::int64_t>(x) + width, surfaceW);
  const std::int64_t bottom =
      std::min<std::int64_t>(static_cast<std::int64_t>(y) + height, surfaceH);
  if (right <= left || bottom <= top) return;
  const auto vx = static_cast<std::int32_t>(left), vy = static_cast<std::int32_t>(top);
  const auto vw = static_cast<std::int32_t>(right - left);
  const auto vh = static_cast<std::int32_t>(bottom - top);

  const PictureSource source(dc, picture, width, height, maskColor);
  const ScratchSurface under(dc, vw, vh), over(dc, vw, vh);
  if (!source.Ok() || !under.Ok() || !over.Ok()) return;
  gdi::BitBlt(under.dc(), 0, 0, vw, vh, dc, vx, vy, gdi::SRCCOPY);
  gdi::BitBlt(over.dc(), 0, 0, vw, vh, source.dc(), vx - x, vy - y, gdi::SRCCOPY);

  Dib background(vw, vh), pixels(vw, vh);
  const auto lines = static_cast<gdi::UINT>(vh);
  if (gdi::GetDIBits(under.dc(), under.bitmap(), 0, lines, background.bytes.data(),
                     &background.info, gdi::DIB_RGB_COLORS) == 0 ||
      gdi::GetDIBits(over.dc(), over.bitmap(), 0, lines, pixels.bytes.data(), &pixels.info,
                     gdi::DIB_RGB_COLORS) == 0) {
    return;
  }

  for (std::int32_t row = 0; row < vh; ++row) {
    for (std::int32_t col = 0; col < vw; ++col) {
      const std::uint8_t* p = pixels.Pixel(col, row);
      std::uint8_t* d = background.Pixel(col, row);
      const gdi::COLORREF value = ValueOf(p);
      if (useMask && value == maskColor) continue;  // transparent
      if (look.fill) {
        if (!look.darkOnly || p[0] + p[1] + p[2] <= 384) Store(d, *look.fill);
      } else if (look.greyscale) {
        d[0] = d[1] = d[2] = GreyOf(p[2], p[1], p[0]);
      } else if (look.faded) {
        for (int k = 0; k < 3; ++k) d[k] = Faded(p[k], d[k]);
      } else {
        d[0] = p[0];
        d[1] = p[1];
        d[2] = p[2];
      }
    }
  }
  gdi::SetDIBitsToDevice(dc, vx, vy, static_cast<gdi::DWORD>(vw), static_cast<gdi::DWORD>(vh), 0, 0,
                         0, lines, background.bytes.data(), &background.info, gdi::DIB_RGB_COLORS);
}

}  // namespace vemo
