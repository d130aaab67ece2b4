// Device scale: every primitive paints a logical pixel as its N x N block, reads see logical
// pixels, text is rasterised finer, and copies between scales resample.
#include <functional>
#include <string>

#include "tests/gdi/canvas.h"
#include "tests/gdi/text_fixture.h"

namespace gdi::testing {
namespace {

// A surface of width x height logical pixels at device scale `scale`.
class ScaledCanvas {
 public:
  ScaledCanvas(int width, int height, int scale)
      : width_(width),
        height_(height),
        scale_(scale),
        pixels_(static_cast<std::size_t>(width * height * scale * scale), kBack) {
    dc_ = CreateSurfaceDC(surface());
  }
  ~ScaledCanvas() { DeleteDC(dc_); }
  ScaledCanvas(const ScaledCanvas&) = delete;
  ScaledCanvas& operator=(const ScaledCanvas&) = delete;

  HDC dc() const { return dc_; }
  PixelSurface surface() {
    return {pixels_.data(), width_ * scale_, height_ * scale_, width_ * scale_, scale_};
  }
  std::uint32_t Device(int x, int y) const {
    return pixels_[static_cast<std::size_t>(y * width_ * scale_ + x)];
  }
  // The device pixel at the centre of logical pixel (x, y)'s block.
  std::uint32_t Centre(int x, int y) const {
    return Device(x * scale_ + scale_ / 2, y * scale_ + scale_ / 2);
  }
  bool Uniform(int x, int y) const {
    for (int dy = 0; dy < scale_; ++dy) {
      for (int dx = 0; dx < scale_; ++dx) {
        if (Device(x * scale_ + dx, y * scale_ + dy) != Centre(x, y)) return false;
      }
    }
    return true;
  }

 private:
  int width_, height_, scale_;
  std::vector<std::uint32_t> pixels_;
  HDC dc_;
};

using Scene = std::function<void(HDC)>;

void Bitmap(HDC dc, int x, int y, const std::uint32_t* bits, int w, int h) {
  HDC mem = CreateCompatibleDC(dc);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, w, h);
  HGDIOBJ old = SelectObject(mem, bitmap);
  for (int row = 0; row < h; ++row) {
    for (int col = 0; col < w; ++col) SetPixelV(mem, col, row, bits[row * w + col]);
  }
  BitBlt(dc, x, y, w, h, mem, 0, 0, SRCCOPY);
  SelectObject(mem, old);
  DeleteDC(mem);
  DeleteObject(bitmap);
}

// Scenes built from every primitive but text; each must come out as the 1x frame in blocks.
const std::vector<std::pair<std::string, Scene>>& Scenes() {
  static const std::vector<std::pair<std::string, Scene>> scenes = {
      {"fill and frame",
       [](HDC dc) {
         Fill(dc, {1, 1, 9, 7}, kRed);
         HBRUSH brush = CreateSolidBrush(kBlue);
         const RECT r{2, 2, 8, 6};
         FrameRect(dc, &r, brush);
         DeleteObject(brush);
       }},
      {"lines of every slope and pixels",
       [](HDC dc) {
         Line(dc, 0, 0, 9, 3, kRed);
         Line(dc, 1, 9, 3, 0, kGreen);
         Line(dc, 9, 9, 0, 5, kBlue);
         Line(dc, 2, 8, 8, 8, kRed);
         SetPixelV(dc, 5, 5, kGreen);
       }},
      {"ellipses with thin and wide pens",
       [](HDC dc) {
         HBRUSH brush = CreateSolidBrush(kGreen);
         HGDIOBJ oldBrush = SelectObject(dc, brush);
         for (int width : {1, 2}) {
           HPEN pen = CreatePen(PS_SOLID, width, kRed);
           HGDIOBJ oldPen = SelectObject(dc, pen);
           Ellipse(dc, 1 + 4 * (width - 1), 1, 6 + 4 * (width - 1), 9);
           SelectObject(dc, oldPen);
           DeleteObject(pen);
         }
         SelectObject(dc, oldBrush);
         DeleteObject(brush);
       }},
      {"focus rectangle",
       [](HDC dc) {
         Fill(dc, {0, 0, 10, 10}, kGreen);
         const RECT r{1, 2, 9, 8};
         DrawFocusRect(dc, &r);
       }},
      {"clip region and viewport",
       [](HDC dc) {
         HRGN ellipse = CreateEllipticRgn(0, 0, 10, 10);
         HRGN hole = CreateRectRgn(4, 4, 6, 6);
         CombineRgn(ellipse, ellipse, hole, RGN_DIFF);
         SelectClipRgn(dc, ellipse);
         SetViewportOrgEx(dc, 1, 1, nullptr);
         Fill(dc, {-1, -1, 9, 9}, kRed);
         Line(dc, -1, 3, 9, 3, kBlue);
         SetViewportOrgEx(dc, 0, 0, nullptr);
         SelectClipRgn(dc, {});
         DeleteObject(ellipse);
         DeleteObject(hole);
       }},
      {"copies between scaled DCs, overlapping ones included",
       [](HDC dc) {
         const std::uint32_t bits[] = {kRed, kGreen, kBlue, kBlue, kRed, kGreen};
         Bitmap(dc, 1, 1, bits, 3, 2);
         BitBlt(dc, 2, 2, 4, 4, dc, 1, 1, SRCCOPY);
       }},
      {"device-independent rows",
       [](HDC dc) {
         BITMAPINFO info{};
         info.bmiHeader.biWidth = 2;
         info.bmiHeader.biHeight = 2;
         const std::uint8_t bits[] = {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0};
         SetDIBitsToDevice(dc, 3, 3, 2, 2, 0, 0, 0, 2, bits, &info, DIB_RGB_COLORS);
       }},
      {"icon through its mask",
       [](HDC dc) {
         const std::uint32_t color[] = {kRed, kGreen, kBlue, kRed};
         const std::uint32_t mask[] = {0, 1, 0, 0};
         HBITMAP c = CreateBitmap(2, 2, 1, 32, color), m = CreateBitmap(2, 2, 1, 32, mask);
         ICONINFO info;
         info.hbmColor = c;
         info.hbmMask = m;
         HICON icon = CreateIconIndirect(&info);
         DrawIconEx(dc, 6, 6, icon, 0, 0, 0, {}, DI_NORMAL);
         DestroyIcon(icon);
         DeleteObject(c);
         DeleteObject(m);
       }},
  };
  return scenes;
}

TEST(DeviceScale, EveryPrimitivePaintsWholeBlocksOfTheOneTimesFrame) {
  for (const auto& [name, scene] : Scenes()) {
    Canvas one(10, 10);
    scene(one.dc());
    for (int scale : {2, 3, 8}) {
      SCOPED_TRACE(name + " at " + std::to_string(scale));
      ScaledCanvas scaled(10, 10, scale);
      scene(scaled.dc());
      for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
          ASSERT_TRUE(scaled.Uniform(x, y)) << "block " << x << "," << y;
          ASSERT_EQ(scaled.Centre(x, y), one.at(x, y)) << "block " << x << "," << y;
        }
      }
    }
  }
}

TEST(DeviceScale, DrawingTwiceTheFocusRectangleRestoresEveryDevicePixel) {
  ScaledCanvas canvas(6, 6, 3);
  std::vector<std::uint32_t> before;
  for (int i = 0; i < 18 * 18; ++i) before.push_back(canvas.Device(i % 18, i / 18));
  const RECT r{0, 0, 6, 5};
  DrawFocusRect(canvas.dc(), &r);
  DrawFocusRect(canvas.dc(), &r);
  for (int i = 0; i < 18 * 18; ++i) ASSERT_EQ(canvas.Device(i % 18, i / 18), before[i]) << i;
}

TEST(DeviceScale, SurfacesDCsAndBitmapsCarryTheirScale) {
  std::vector<std::uint32_t> pixels(20 * 12);
  EXPECT_EQ(CreateSurfaceDC({pixels.data(), 20, 12, 20, 0}), HDC{});
  EXPECT_EQ(CreateSurfaceDC({pixels.data(), 20, 12, 20, kMaxDeviceScale + 1}), HDC{});
  // A partial block at the right and bottom is never drawn.
  HDC dc = CreateSurfaceDC({pixels.data(), 20, 12, 20, 3});
  EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 6);
  EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 4);
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 96);
  Fill(dc, {0, 0, 100, 100}, kRed);
  EXPECT_EQ(pixels[17], kRed);
  EXPECT_EQ(pixels[18], 0u);
  EXPECT_EQ(pixels[12 * 20 - 1], 0u);

  HDC mem = CreateCompatibleDC(dc);
  HBITMAP bitmap = CreateCompatibleBitmap(mem, 4, 2);
  SIZE size;
  ASSERT_TRUE(GetBitmapDimensionEx(bitmap, &size));
  EXPECT_EQ(size, (SIZE{4, 2}));
  const PixelSurface surface = GetBitmapSurface(bitmap);
  EXPECT_EQ(surface.width, 12);
  EXPECT_EQ(surface.height, 6);
  EXPECT_EQ(surface.scale, 3);
  // The memory DC draws at the scale of the bitmap selected into it.
  HGDIOBJ old = SelectObject(mem, bitmap);
  Fill(mem, {1, 0, 2, 1}, kRed);
  EXPECT_EQ(surface.pixels[2], 0u);
  EXPECT_EQ(surface.pixels[2 * surface.stride + 3], kRed);
  EXPECT_EQ(surface.pixels[2 * surface.stride + 5], kRed);
  EXPECT_EQ(surface.pixels[3 * surface.stride + 3], 0u);
  SelectObject(mem, old);
  HBITMAP plain = CreateBitmap(4, 2, 1, 32, nullptr);
  EXPECT_EQ(GetBitmapSurface(plain).scale, 1);
  DeleteObject(plain);
  DeleteObject(bitmap);
  DeleteDC(mem);
  DeleteDC(dc);
}

// A 3 x 1 picture copied at scale 1 to a DC at scale 4 with each stretch mode.
std::vector<std::uint32_t> Enlarged(int mode) {
  const std::uint32_t bits[] = {RGB(0, 0, 0), RGB(255, 255, 255), RGB(0, 0, 0)};
  HBITMAP picture = CreateBitmap(3, 1, 1, 32, bits);
  HDC source = CreateCompatibleDC({});
  HGDIOBJ old = SelectObject(source, picture);
  ScaledCanvas canvas(3, 1, 4);
  EXPECT_EQ(SetStretchBltMode(canvas.dc(), mode), BLACKONWHITE);
  BitBlt(canvas.dc(), 0, 0, 3, 1, source, 0, 0, SRCCOPY);
  SelectObject(source, old);
  DeleteDC(source);
  DeleteObject(picture);
  std::vector<std::uint32_t> row;
  for (int x = 0; x < 12; ++x) row.push_back(canvas.Device(x, 1) & 0xFF);
  return row;
}

TEST(DeviceScale, CopiesBetweenScalesAreSharpOrFilteredByTheStretchMode) {
  EXPECT_EQ(Enlarged(COLORONCOLOR),
            (std::vector<std::uint32_t>{0, 0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 0}));
  // Bilinear between pixel centres; the edges of the picture do not fade into what lies outside.
  EXPECT_EQ(Enlarged(HALFTONE),
            (std::vector<std::uint32_t>{0, 0, 32, 96, 159, 223, 223, 159, 96, 32, 0, 0}));

  ScaledCanvas canvas(2, 2, 2);
  EXPECT_EQ(SetStretchBltMode(canvas.dc(), 0), 0);
  EXPECT_EQ(SetStretchBltMode(canvas.dc(), HALFTONE + 1), 0);
  EXPECT_EQ(GetStretchBltMode(canvas.dc()), BLACKONWHITE);
  EXPECT_EQ(SetStretchBltMode(HDC{}, HALFTONE), 0);
}

TEST(DeviceScale, ReadsSeeTheCentreOfEachBlockAndWritingThemBackKeepsTheDetail) {
  ScaledCanvas canvas(3, 2, 2);
  Fill(canvas.dc(), {0, 0, 3, 2}, kGreen);
  // Detail inside logical pixel (1, 0) that a logical write could never make.
  PixelSurface s = canvas.surface();
  s.pixels[2] = kRed;              // device (2, 0): the top left of the block
  s.pixels[s.stride + 3] = kBlue;  // device (3, 1): its centre
  EXPECT_EQ(GetPixel(canvas.dc(), 1, 0), kBlue);
  EXPECT_EQ(GetPixel(canvas.dc(), 0, 0), kGreen);

  HDC mem = CreateCompatibleDC(canvas.dc());
  HBITMAP copy = CreateCompatibleBitmap(canvas.dc(), 3, 2);
  HGDIOBJ old = SelectObject(mem, copy);
  BitBlt(mem, 0, 0, 3, 2, canvas.dc(), 0, 0, SRCCOPY);
  BITMAPINFO info{};
  info.bmiHeader.biWidth = 3;
  info.bmiHeader.biHeight = 2;
  std::vector<std::uint8_t> dib(static_cast<std::size_t>(DibRowBytes24(3) * 2));
  ASSERT_EQ(GetDIBits(mem, copy, 0, 2, dib.data(), &info, DIB_RGB_COLORS), 2);
  // The top row is the second scan line; (1, 0) reads blue.
  const std::uint8_t* top = dib.data() + DibRowBytes24(3);
  EXPECT_EQ(top[3], 255);
  EXPECT_EQ(top[4], 0);
  // Write the rows back with one pixel changed: only that block changes, the detail stays.
  dib[0] = 255, dib[1] = 0, dib[2] = 0;  // (0, 1): blue
  SetDIBitsToDevice(canvas.dc(), 0, 0, 3, 2, 0, 0, 0, 2, dib.data(), &info, DIB_RGB_COLORS);
  EXPECT_EQ(canvas.Device(2, 0), kRed);
  EXPECT_EQ(canvas.Device(3, 1), kBlue);
  EXPECT_EQ(canvas.Device(2, 1), kGreen);
  EXPECT_TRUE(canvas.Uniform(0, 1));
  EXPECT_EQ(canvas.Centre(0, 1), kBlue);
  SelectObject(mem, old);
  DeleteObject(copy);
  DeleteDC(mem);
}

TEST(DeviceScale, TextKeepsItsLayoutAndIsRasterisedFiner) {
  const LOGFONT lf = texttest::Font("Tahoma");
  HFONT font = CreateFontIndirect(&lf);
  const char* caption = "حل معادله";
  const RECT box{0, 0, 80, 20};
  const UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
  std::vector<RECT> measured, inked;
  int mixedBlocks = 0;
  for (int scale : {1, 2}) {
    ScaledCanvas canvas(80, 20, scale);
    Fill(canvas.dc(), box, texttest::kWhite);
    SelectObject(canvas.dc(), font);
    RECT measure = box;
    DrawText(canvas.dc(), caption, &measure, format | DT_CALCRECT);
    measured.push_back(measure);
    RECT r = box;
    EXPECT_GT(DrawText(canvas.dc(), caption, &r, format), 0);
    RECT ink{80 * scale, 20 * scale, 0, 0};
    for (int y = 0; y < 20 * scale; ++y) {
      for (int x = 0; x < 80 * scale; ++x) {
        if (canvas.Device(x, y) == texttest::kWhite) continue;
        ink = {std::min<int>(ink.left, x), std::min<int>(ink.top, y),
               std::max<int>(ink.right, x + 1), std::max<int>(ink.bottom, y + 1)};
      }
    }
    inked.push_back(ink);
    if (scale == 1) continue;
    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < 80; ++x) mixedBlocks += !canvas.Uniform(x, y);
    }
    SelectObject(canvas.dc(), GetStockObject(DEFAULT_GUI_FONT));
  }
  DeleteObject(font);
  EXPECT_EQ(measured[0], measured[1]);
  // The same place on the logical surface, give or take the hinting of each size.
  EXPECT_NEAR(inked[1].left, 2 * inked[0].left, 2);
  EXPECT_NEAR(inked[1].right, 2 * inked[0].right, 2);
  EXPECT_NEAR(inked[1].top, 2 * inked[0].top, 2);
  EXPECT_NEAR(inked[1].bottom, 2 * inked[0].bottom, 2);
  EXPECT_GT(mixedBlocks, 20);
}

}  // namespace
}  // namespace gdi::testing
