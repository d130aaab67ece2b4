// Bitmaps, BitBlt, 24-bit DIBs and icons.
#include <climits>
#include <cstring>
#include <numeric>

#include "tests/gdi/canvas.h"

namespace gdi::testing {
namespace {

// A memory DC with its own bitmap, both released at the end.
class MemoryCanvas {
 public:
  MemoryCanvas(int w, int h, const std::uint32_t* bits = nullptr)
      : dc_(CreateCompatibleDC(HDC{})), bitmap_(CreateBitmap(w, h, 1, 32, bits)) {
    old_ = SelectObject(dc_, bitmap_);
  }
  ~MemoryCanvas() {
    SelectObject(dc_, old_);
    DeleteDC(dc_);
    DeleteObject(bitmap_);
  }
  HDC dc() const { return dc_; }
  HBITMAP bitmap() const { return bitmap_; }
  std::uint32_t at(int x, int y) const {
    PixelSurface s = GetBitmapSurface(bitmap_);
    return s.pixels[y * s.stride + x];
  }

 private:
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ old_;
};

TEST(BitmapTest, BadSizesAndFormatsFail) {
  Canvas canvas(1, 1);
  const std::vector<int> before = support::LiveObjectCounts();
  struct Case {
    int w, h;
    UINT planes, bpp;
  };
  const Case cases[] = {{0, 5, 1, 32},  {5, 0, 1, 32},       {-3, 5, 1, 32},
                        {5, -3, 1, 32}, {INT_MAX, 2, 1, 32}, {40000, 40000, 1, 32},
                        {4, 4, 2, 32},  {4, 4, 1, 24},       {4, 4, 1, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(CreateBitmap(c.w, c.h, c.planes, c.bpp, nullptr), HBITMAP{}) << c.w << "x" << c.h;
  }
  EXPECT_EQ(CreateCompatibleBitmap(canvas.dc(), 0, 0), HBITMAP{});
  EXPECT_EQ(CreateCompatibleBitmap(HDC{}, 4, 4), HBITMAP{});
  EXPECT_EQ(support::LiveObjectCounts(), before);
  SIZE size{7, 7};
  EXPECT_FALSE(GetBitmapDimensionEx(HBITMAP{}, &size));
  EXPECT_EQ(GetBitmapSurface(HBITMAP{}).pixels, nullptr);
}

TEST(BitmapTest, InitialPixelsAndDimensions) {
  const std::uint32_t bits[] = {1, 2, 3, 4, 5, 6};
  HBITMAP bmp = CreateBitmap(3, 2, 1, 32, bits);
  SIZE size;
  ASSERT_TRUE(GetBitmapDimensionEx(bmp, &size));
  EXPECT_EQ(size, (SIZE{3, 2}));
  PixelSurface s = GetBitmapSurface(bmp);
  EXPECT_EQ(std::vector<std::uint32_t>(s.pixels, s.pixels + 6),
            std::vector<std::uint32_t>(bits, bits + 6));
  HDC dc = CreateCompatibleDC(HDC{});
  HGDIOBJ old = SelectObject(dc, bmp);
  EXPECT_EQ(GetPixel(dc, 2, 1), 6u);
  EXPECT_EQ(GetPixel(dc, 3, 1), CLR_INVALID);
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(bmp);
}

TEST(BitBltTest, ClippedAtBothEnds) {
  std::vector<std::uint32_t> bits(16);
  std::iota(bits.begin(), bits.end(), 1);  // 4 x 4: 1..16
  MemoryCanvas src(4, 4, bits.data());
  struct Case {
    const char* name;
    int x, y, w, h, sx, sy;
    std::vector<std::uint32_t> expected;  // the 3 x 3 destination, 0 untouched
  };
  const Case cases[] = {
      {"inside", 0, 0, 2, 2, 1, 1, {6, 7, 0, 10, 11, 0, 0, 0, 0}},
      {"source runs off its right and bottom", 1, 1, 5, 5, 2, 2, {0, 0, 0, 0, 11, 12, 0, 15, 16}},
      {"source starts left of and above its surface",
       0,
       0,
       3,
       3,
       -1,
       -2,
       {0, 0, 0, 0, 0, 0, 0, 1, 2}},
      {"destination starts off the surface", -2, -1, 4, 4, 0, 0, {7, 8, 0, 11, 12, 0, 15, 16, 0}},
      {"far away", INT_MAX - 1, 0, 5, 5, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"far away source", 0, 0, 3, 3, INT_MIN, INT_MIN, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"empty", 0, 0, 0, 3, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"negative size", 0, 0, -3, 3, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryCanvas dst(3, 3);
    EXPECT_TRUE(BitBlt(dst.dc(), c.x, c.y, c.w, c.h, src.dc(), c.sx, c.sy, SRCCOPY));
    PixelSurface s = GetBitmapSurface(dst.bitmap());
    EXPECT_EQ(std::vector<std::uint32_t>(s.pixels, s.pixels + 9), c.expected);
  }
  MemoryCanvas dst(3, 3);
  EXPECT_FALSE(BitBlt(dst.dc(), 0, 0, 3, 3, src.dc(), 0, 0, 0x00EE0086));  // only SRCCOPY
  EXPECT_FALSE(BitBlt(dst.dc(), 0, 0, 3, 3, HDC{}, 0, 0, SRCCOPY));
}

TEST(BitBltTest, OverlappingCopyWithinOneSurface) {
  struct Case {
    const char* name;
    int x, y, sx, sy;
    std::vector<std::uint32_t> expected;
  };
  // A 4 x 3 surface holding 1..12, a 3 x 2 block moved by one pixel.
  const Case cases[] = {
      {"right and down", 1, 1, 0, 0, {1, 2, 3, 4, 5, 1, 2, 3, 9, 5, 6, 7}},
      {"left and up", 0, 0, 1, 1, {6, 7, 8, 4, 10, 11, 12, 8, 9, 10, 11, 12}},
      {"right", 1, 0, 0, 0, {1, 1, 2, 3, 5, 5, 6, 7, 9, 10, 11, 12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::uint32_t> bits(12);
    std::iota(bits.begin(), bits.end(), 1);
    MemoryCanvas m(4, 3, bits.data());
    BitBlt(m.dc(), c.x, c.y, 3, 2, m.dc(), c.sx, c.sy, SRCCOPY);
    PixelSurface s = GetBitmapSurface(m.bitmap());
    EXPECT_EQ(std::vector<std::uint32_t>(s.pixels, s.pixels + 12), c.expected);
  }
}

TEST(BitBltTest, DestinationClipAndViewportsOfBothDCs) {
  std::vector<std::uint32_t> bits(9, kBlue);
  MemoryCanvas src(3, 3, bits.data());
  SetViewportOrgEx(src.dc(), 1, 1, nullptr);  // logical (0, 0) is source pixel (1, 1)
  Canvas canvas(4, 3);
  SetViewportOrgEx(canvas.dc(), 1, 0, nullptr);
  HRGN clip = CreateRectRgn(0, 0, 3, 3);
  SelectClipRgn(canvas.dc(), clip);
  DeleteObject(clip);
  // Only source pixels (1..2, 1..2) exist for this block; the clip cuts column 3.
  BitBlt(canvas.dc(), 0, 0, 3, 3, src.dc(), 0, 0, SRCCOPY);
  EXPECT_EQ(canvas.Picture(), Rows({".BB.", ".BB.", "...."}));
}

// Writes the rows of a w x h DIB whose pixel (x, y from the top) has colour f(x, y).
std::vector<std::uint8_t> MakeDib(int w, int h, std::uint32_t (*f)(int, int),
                                  std::uint8_t pad = 0) {
  const auto rowBytes = static_cast<std::size_t>(DibRowBytes24(w));
  std::vector<std::uint8_t> dib(rowBytes * h, pad);
  for (int y = 0; y < h; ++y) {
    std::uint8_t* row = dib.data() + (h - 1 - y) * rowBytes;
    for (int x = 0; x < w; ++x) {
      const std::uint32_t c = f(x, y);
      row[3 * x] = static_cast<std::uint8_t>(GetBValue(c));
      row[3 * x + 1] = static_cast<std::uint8_t>(GetGValue(c));
      row[3 * x + 2] = static_cast<std::uint8_t>(GetRValue(c));
    }
  }
  return dib;
}

BITMAPINFO DibInfo(int w, int h) {
  BITMAPINFO info{};
  info.bmiHeader.biWidth = w;
  info.bmiHeader.biHeight = h;
  return info;
}

std::uint32_t Pattern(int x, int y) {
  return RGB(10 * x + 1, 20 * y + 2, x * y + 3);
}

TEST(DibTest, FifteenPixelRowsRoundTripWithoutShifting) {
  constexpr int w = 15, h = 4;
  ASSERT_EQ(DibRowBytes24(w), 48);
  std::vector<std::uint8_t> in = MakeDib(w, h, Pattern, 0xEE);
  BITMAPINFO info = DibInfo(w, h);
  MemoryCanvas m(w, h);
  EXPECT_EQ(SetDIBitsToDevice(m.dc(), 0, 0, w, h, 0, 0, 0, h, in.data(), &info, DIB_RGB_COLORS), h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) ASSERT_EQ(m.at(x, y), Pattern(x, y)) << x << "," << y;
  }
  std::vector<std::uint8_t> out(in.size(), 0x55);
  EXPECT_EQ(GetDIBits(m.dc(), m.bitmap(), 0, h, out.data(), &info, DIB_RGB_COLORS), h);
  // The pad bytes come back as zero; every pixel byte matches.
  for (int row = 0; row < h; ++row) std::memset(in.data() + row * 48 + 45, 0, 3);
  EXPECT_EQ(out, in);
}

TEST(DibTest, ReadingPartOfTheScanLines) {
  constexpr int w = 2, h = 3;
  MemoryCanvas m(w, h);
  std::vector<std::uint8_t> in = MakeDib(w, h, Pattern);
  BITMAPINFO info = DibInfo(w, h);
  SetDIBitsToDevice(m.dc(), 0, 0, w, h, 0, 0, 0, h, in.data(), &info, DIB_RGB_COLORS);
  // Scan line 1 counted from the bottom is the middle row; asking past the top returns fewer.
  std::vector<std::uint8_t> out(2 * 8);
  EXPECT_EQ(GetDIBits(m.dc(), m.bitmap(), 1, 5, out.data(), &info, DIB_RGB_COLORS), 2);
  EXPECT_EQ(std::vector<std::uint8_t>(out.begin(), out.end()),
            std::vector<std::uint8_t>(in.begin() + 8, in.end()));
  // No buffer: the header is filled in.
  BITMAPINFO query{};
  query.bmiHeader.biBitCount = 0;
  EXPECT_EQ(GetDIBits(m.dc(), m.bitmap(), 0, 0, nullptr, &query, DIB_RGB_COLORS), h);
  EXPECT_EQ(query.bmiHeader.biWidth, w);
  EXPECT_EQ(query.bmiHeader.biHeight, h);
  EXPECT_EQ(query.bmiHeader.biBitCount, 24);
  EXPECT_EQ(query.bmiHeader.biSizeImage, 24u);
}

TEST(DibTest, WritesAreClippedAndBadHeadersFail) {
  std::vector<std::uint8_t> in = MakeDib(3, 3, [](int, int) { return kGreen; });
  BITMAPINFO info = DibInfo(3, 3);
  Canvas canvas(4, 3);
  HRGN clip = CreateRectRgn(0, 1, 4, 3);
  SelectClipRgn(canvas.dc(), clip);
  DeleteObject(clip);
  EXPECT_EQ(
      SetDIBitsToDevice(canvas.dc(), 2, 0, 3, 3, 0, 0, 0, 3, in.data(), &info, DIB_RGB_COLORS), 3);
  EXPECT_EQ(SetDIBitsToDevice(canvas.dc(), INT_MAX, INT_MIN, 3, 3, 0, 0, 0, 3, in.data(), &info,
                              DIB_RGB_COLORS),
            3);
  EXPECT_EQ(canvas.Picture(), Rows({"....", "..GG", "..GG"}));
  BITMAPINFO bad[4] = {DibInfo(3, 3), DibInfo(3, 3), DibInfo(3, -3), DibInfo(0, 3)};
  bad[0].bmiHeader.biBitCount = 32;
  bad[1].bmiHeader.biCompression = 1;
  MemoryCanvas m(3, 3);
  std::vector<std::uint8_t> out(in.size());
  for (BITMAPINFO& b : bad) {
    EXPECT_EQ(SetDIBitsToDevice(canvas.dc(), 0, 0, 3, 3, 0, 0, 0, 3, in.data(), &b, DIB_RGB_COLORS),
              0);
    EXPECT_EQ(GetDIBits(m.dc(), m.bitmap(), 0, 3, out.data(), &b, DIB_RGB_COLORS), 0);
  }
  EXPECT_EQ(GetDIBits(m.dc(), HBITMAP{}, 0, 3, out.data(), &info, DIB_RGB_COLORS), 0);
  EXPECT_EQ(GetDIBits(HDC{}, m.bitmap(), 0, 3, out.data(), &info, DIB_RGB_COLORS), 0);
  EXPECT_EQ(SetDIBitsToDevice(canvas.dc(), 0, 0, 3, 3, 0, 0, 0, 3, nullptr, &info, DIB_RGB_COLORS),
            0);
}

TEST(DibTest, ABitmapSelectedElsewhereIsStillRead) {
  // The scratch DC that holds the bitmap need not be the one passed.
  MemoryCanvas m(1, 1);
  SetPixelV(m.dc(), 0, 0, kRed);
  Canvas other(1, 1);
  BITMAPINFO info = DibInfo(1, 1);
  std::uint8_t out[4] = {};
  EXPECT_EQ(GetDIBits(other.dc(), m.bitmap(), 0, 1, out, &info, DIB_RGB_COLORS), 1);
  EXPECT_EQ(out[2], 255);
}

TEST(IconTest, MaskAlphaAndImageOnly) {
  constexpr std::uint32_t o = 0, x = 0xFFFFFF;
  const std::uint32_t colors[] = {kRed, kGreen, kBlue, kRed};
  const std::uint32_t mask[] = {o, x, x, o};
  HBITMAP color = CreateBitmap(2, 2, 1, 32, colors);
  HBITMAP maskBmp = CreateBitmap(2, 2, 1, 32, mask);
  ICONINFO info;
  info.hbmColor = color;
  info.hbmMask = maskBmp;
  HICON icon = CreateIconIndirect(&info);
  ASSERT_TRUE(icon);
  DeleteObject(color);  // the icon keeps its own copy
  DeleteObject(maskBmp);
  SIZE size;
  EXPECT_TRUE(GetIconSize(icon, &size));
  EXPECT_EQ(size, (SIZE{2, 2}));
  Canvas canvas(3, 3);
  EXPECT_TRUE(DrawIconEx(canvas.dc(), 1, 1, icon, 0, 0, 0, HBRUSH{}, DI_NORMAL));
  EXPECT_EQ(canvas.Picture(), Rows({"...", ".R.", "..R"}));
  EXPECT_TRUE(DrawIconEx(canvas.dc(), -1, -1, icon, 0, 0, 0, HBRUSH{}, DI_IMAGE));
  EXPECT_EQ(canvas.Picture(), Rows({"R..", ".R.", "..R"}));
  EXPECT_FALSE(DrawIconEx(canvas.dc(), 0, 0, icon, 0, 0, 0, HBRUSH{}, 0));
  EXPECT_TRUE(DestroyIcon(icon));
  EXPECT_FALSE(DestroyIcon(icon));
  EXPECT_FALSE(DrawIconEx(canvas.dc(), 0, 0, icon, 0, 0, 0, HBRUSH{}, DI_NORMAL));

  // Any alpha byte switches to blending: 0 leaves the surface, 255 covers it, 128 mixes.
  const std::uint32_t argb[] = {0x00FFFFFF, 0xFF0000FF, 0x80FFFFFF, 0x80000000};
  HBITMAP alpha = CreateBitmap(2, 2, 1, 32, argb);
  ICONINFO alphaInfo;
  alphaInfo.hbmColor = alpha;
  HICON blended = CreateIconIndirect(&alphaInfo);
  DeleteObject(alpha);
  std::vector<std::uint32_t> pixels(4, RGB(0, 0, 0));
  pixels[3] = RGB(255, 255, 255);
  HDC dc = CreateSurfaceDC({pixels.data(), 2, 2, 2});
  DrawIconEx(dc, 0, 0, blended, 0, 0, 0, HBRUSH{}, DI_NORMAL);
  EXPECT_EQ(pixels, (std::vector<std::uint32_t>{0, kRed, RGB(128, 128, 128), RGB(127, 127, 127)}));
  DeleteDC(dc);
  DestroyIcon(blended);
}

TEST(IconTest, BadBitmapsFail) {
  const std::vector<int> before = support::LiveObjectCounts();
  HBITMAP color = CreateBitmap(2, 2, 1, 32, nullptr);
  HBITMAP wrongSize = CreateBitmap(3, 2, 1, 32, nullptr);
  ICONINFO info;
  EXPECT_EQ(CreateIconIndirect(&info), HICON{});  // no colour bitmap
  info.hbmColor = color;
  info.hbmMask = wrongSize;
  EXPECT_EQ(CreateIconIndirect(&info), HICON{});
  EXPECT_EQ(CreateIconIndirect(nullptr), HICON{});
  SIZE size;
  EXPECT_FALSE(GetIconSize(HICON{color.value}, &size));
  DeleteObject(color);
  DeleteObject(wrongSize);
  EXPECT_EQ(support::LiveObjectCounts(), before);
}

}  // namespace
}  // namespace gdi::testing
