// Handles: generations, kinds, live counts, stock objects and the selection rules.
#include <functional>
#include <set>

#include "platform/gdi/detail/objects.h"
#include "platform/gdi/scoped.h"
#include "tests/gdi/canvas.h"

namespace gdi::testing {
namespace {

TEST(ObjectsTest, CreateSelectDeleteCyclesLeaveTheCountsAsTheyWere) {
  const std::vector<int> before = support::LiveObjectCounts();
  const std::pair<const char*, std::function<void()>> cycles[] = {
      {"pen",
       [] {
         Canvas c(2, 2);
         Line(c.dc(), 0, 0, 2, 0, kRed);
       }},
      {"brush",
       [] {
         Canvas c(2, 2);
         Fill(c.dc(), {0, 0, 2, 2}, kRed);
       }},
      {"memory DC with bitmap",
       [] {
         HDC dc = CreateCompatibleDC(HDC{});
         HBITMAP bmp = CreateCompatibleBitmap(dc, 4, 4);
         HGDIOBJ old = SelectObject(dc, bmp);
         SelectObject(dc, old);
         DeleteObject(bmp);
         DeleteDC(dc);
       }},
      {"region as clip",
       [] {
         Canvas c(2, 2);
         HRGN r = CreateEllipticRgn(0, 0, 2, 2);
         SelectClipRgn(c.dc(), r);
         DeleteObject(r);
       }},
      {"icon",
       [] {
         HBITMAP color = CreateBitmap(2, 2, 1, 32, nullptr);
         ICONINFO info;
         info.hbmColor = color;
         HICON icon = CreateIconIndirect(&info);
         DeleteObject(color);
         DestroyIcon(icon);
       }},
  };
  for (const auto& [name, cycle] : cycles) {
    SCOPED_TRACE(name);
    cycle();
    EXPECT_EQ(support::LiveObjectCounts(), before);
  }
}

TEST(ObjectsTest, EveryDrawingCallCountsOnItsDcAndNothingElseDoes) {
  Canvas c(8, 8), source(2, 2);
  const HBRUSH brush = CreateSolidBrush(kRed);
  HICON icon;
  {
    const std::uint32_t pixels[1] = {0xFF0000FFu};
    HBITMAP color = CreateBitmap(1, 1, 1, 32, pixels);
    ICONINFO info;
    info.hbmColor = color;
    icon = CreateIconIndirect(&info);
    DeleteObject(color);
  }
  BITMAPINFO info;
  info.bmiHeader.biWidth = 1;
  info.bmiHeader.biHeight = 1;
  const std::uint8_t bits[4] = {1, 2, 3, 0};
  const RECT r{1, 1, 4, 4};
  const std::pair<const char*, std::function<void()>> draws[] = {
      {"FillRect", [&] { FillRect(c.dc(), &r, brush); }},
      {"FrameRect", [&] { FrameRect(c.dc(), &r, brush); }},
      {"LineTo", [&] { LineTo(c.dc(), 5, 5); }},
      {"SetPixelV", [&] { SetPixelV(c.dc(), 1, 1, kRed); }},
      {"SetPixelV clipped away", [&] { SetPixelV(c.dc(), 100, 100, kRed); }},
      {"Ellipse", [&] { Ellipse(c.dc(), 0, 0, 6, 6); }},
      {"DrawFocusRect", [&] { DrawFocusRect(c.dc(), &r); }},
      {"BitBlt", [&] { BitBlt(c.dc(), 0, 0, 2, 2, source.dc(), 0, 0, SRCCOPY); }},
      {"SetDIBitsToDevice",
       [&] { SetDIBitsToDevice(c.dc(), 0, 0, 1, 1, 0, 0, 0, 1, bits, &info, DIB_RGB_COLORS); }},
      {"DrawIconEx", [&] { DrawIconEx(c.dc(), 0, 0, icon, 0, 0, 0, {}, DI_NORMAL); }},
      {"DrawText",
       [&] {
         RECT box{0, 0, 8, 8};
         DrawText(c.dc(), "x", &box, 0);
       }},
  };
  for (const auto& [name, draw] : draws) {
    const std::uint64_t before = GetDCDrawCount(c.dc());
    draw();
    EXPECT_EQ(GetDCDrawCount(c.dc()), before + 1) << name;
  }
  const std::uint64_t drawn = GetDCDrawCount(c.dc());
  RECT measured{0, 0, 8, 8};
  DrawText(c.dc(), "x", &measured, DT_CALCRECT);
  GetPixel(c.dc(), 1, 1);
  MoveToEx(c.dc(), 0, 0, nullptr);
  BitBlt(source.dc(), 0, 0, 2, 2, c.dc(), 0, 0, SRCCOPY);
  EXPECT_EQ(GetDCDrawCount(c.dc()), drawn) << "measuring, reading, moving and being a source";
  EXPECT_EQ(GetDCDrawCount(HDC{}), 0u);
  DestroyIcon(icon);
  DeleteObject(brush);
}

TEST(ObjectsTest, LiveCountFollowsCreateAndDelete) {
  const int pens = LiveObjectCount(ObjectKind::Pen);
  HPEN a = CreatePen(PS_SOLID, 1, kRed);
  HPEN b = CreatePen(PS_NULL, 0, 0);
  EXPECT_EQ(LiveObjectCount(ObjectKind::Pen), pens + 2);
  EXPECT_TRUE(DeleteObject(a));
  EXPECT_EQ(LiveObjectCount(ObjectKind::Pen), pens + 1);
  EXPECT_TRUE(DeleteObject(b));
  EXPECT_EQ(LiveObjectCount(ObjectKind::Pen), pens);
  EXPECT_EQ(LiveObjectCount(ObjectKind(99)), 0);
}

TEST(ObjectsTest, StaleNullAndWrongKindHandlesFail) {
  HBRUSH brush = CreateSolidBrush(kRed);
  ASSERT_TRUE(DeleteObject(brush));
  // The slot is reused at once; the old handle must not reach the new object.
  HBRUSH reused = CreateSolidBrush(kBlue);
  EXPECT_NE(reused, brush);
  EXPECT_FALSE(DeleteObject(brush));
  EXPECT_FALSE(GetObjectKind(brush, nullptr));
  EXPECT_EQ(HandleCast<HBRUSH>(brush), HBRUSH{});
  EXPECT_EQ(HandleCast<HBRUSH>(reused), reused);
  EXPECT_EQ(HandleCast<HPEN>(reused), HPEN{});

  Canvas canvas(2, 2);
  EXPECT_EQ(SelectObject(canvas.dc(), brush), HGDIOBJ{});
  EXPECT_EQ(SelectObject(canvas.dc(), HGDIOBJ{}), HGDIOBJ{});
  EXPECT_EQ(SelectObject(HDC{reused.value}, GetStockObject(BLACK_PEN)), HGDIOBJ{});  // not a DC
  EXPECT_EQ(SelectObject(canvas.dc(), canvas.dc()), HGDIOBJ{});
  EXPECT_FALSE(DeleteObject(HGDIOBJ{}));
  EXPECT_FALSE(DeleteObject(canvas.dc()));  // DCs go through DeleteDC
  EXPECT_FALSE(DeleteDC(HDC{reused.value}));
  EXPECT_FALSE(DeleteDC(HDC{}));
  EXPECT_FALSE(DestroyIcon(HICON{reused.value}));
  EXPECT_TRUE(DeleteObject(reused));
}

TEST(ObjectsTest, AFullTableFailsQuietlyAndRecovers) {
  const std::vector<int> before = support::LiveObjectCounts();
  std::vector<HBRUSH> brushes;
  for (;;) {
    HBRUSH b = CreateSolidBrush(kRed);
    if (!b) break;
    brushes.push_back(b);
    ASSERT_LT(brushes.size(), 1u << 20) << "the table never fills";
  }
  EXPECT_EQ(CreatePen(PS_SOLID, 1, kRed), HPEN{});
  EXPECT_EQ(CreateRectRgn(0, 0, 1, 1), HRGN{});
  EXPECT_EQ(CreateSurfaceDC({}), HDC{});
  // Every handle handed out is still distinct and alive.
  std::set<std::uint32_t> values;
  for (HBRUSH b : brushes) values.insert(b.value);
  EXPECT_EQ(values.size(), brushes.size());
  EXPECT_TRUE(DeleteObject(brushes.back()));
  brushes.pop_back();
  HPEN pen = CreatePen(PS_SOLID, 1, kRed);
  EXPECT_TRUE(pen);
  EXPECT_TRUE(DeleteObject(pen));
  for (HBRUSH b : brushes) ASSERT_TRUE(DeleteObject(b));
  EXPECT_EQ(support::LiveObjectCounts(), before);
}

TEST(ObjectsTest, StockObjectsAreNeverCountedOrDeleted) {
  const std::vector<int> before = support::LiveObjectCounts();
  const int stock[] = {WHITE_BRUSH, BLACK_BRUSH, NULL_BRUSH,      WHITE_PEN,
                       BLACK_PEN,   NULL_PEN,    DEFAULT_GUI_FONT};
  for (int which : stock) {
    SCOPED_TRACE(which);
    HGDIOBJ obj = GetStockObject(which);
    ASSERT_TRUE(obj);
    EXPECT_TRUE(DeleteObject(obj));
    EXPECT_TRUE(GetObjectKind(obj, nullptr));
  }
  EXPECT_EQ(support::LiveObjectCounts(), before);
  EXPECT_EQ(GetStockObject(1), HGDIOBJ{});
  EXPECT_EQ(GetStockObject(-1), HGDIOBJ{});
  ObjectKind kind;
  ASSERT_TRUE(GetObjectKind(GetStockObject(DEFAULT_GUI_FONT), &kind));
  EXPECT_EQ(kind, ObjectKind::Font);
}

TEST(ObjectsTest, SelectedObjectsCannotBeDeletedUntilSelectedOut) {
  Canvas canvas(2, 2);
  HPEN pen = CreatePen(PS_SOLID, 1, kRed);
  HGDIOBJ original = SelectObject(canvas.dc(), pen);
  EXPECT_EQ(original, GetStockObject(BLACK_PEN));
  EXPECT_FALSE(DeleteObject(pen));
  // Selecting the same pen twice keeps it selected once.
  EXPECT_EQ(SelectObject(canvas.dc(), pen), HGDIOBJ(pen));
  EXPECT_EQ(SelectObject(canvas.dc(), original), HGDIOBJ(pen));
  EXPECT_TRUE(DeleteObject(pen));
}

TEST(ObjectsTest, DeleteDCLeavesItsObjectsAliveAndDeletable) {
  const std::vector<int> before = support::LiveObjectCounts();
  HDC dc = CreateCompatibleDC(HDC{});
  HPEN pen = CreatePen(PS_SOLID, 1, kRed);
  HBRUSH brush = CreateSolidBrush(kRed);
  HBITMAP bmp = CreateBitmap(3, 3, 1, 32, nullptr);
  SelectObject(dc, pen);
  SelectObject(dc, brush);
  SelectObject(dc, bmp);
  EXPECT_TRUE(DeleteDC(dc));
  EXPECT_FALSE(DeleteDC(dc));
  // The bitmap is free for another DC now.
  HDC other = CreateCompatibleDC(HDC{});
  EXPECT_TRUE(SelectObject(other, bmp));
  SelectObject(other, pen);
  EXPECT_TRUE(DeleteDC(other));
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_TRUE(DeleteObject(brush));
  EXPECT_TRUE(DeleteObject(bmp));
  EXPECT_EQ(support::LiveObjectCounts(), before);
}

TEST(ObjectsTest, ABitmapIsTheSurfaceOfOneMemoryDCOnly) {
  HDC a = CreateCompatibleDC(HDC{});
  HDC b = CreateCompatibleDC(a);
  // A new memory DC draws on its 1 x 1 stock bitmap.
  EXPECT_EQ(GetDeviceCaps(a, HORZRES), 1);
  EXPECT_EQ(GetDeviceCaps(a, VERTRES), 1);
  HBITMAP bmp = CreateBitmap(5, 4, 1, 32, nullptr);
  HGDIOBJ stock = SelectObject(a, bmp);
  EXPECT_TRUE(stock);
  EXPECT_EQ(GetDeviceCaps(a, HORZRES), 5);
  EXPECT_EQ(SelectObject(b, bmp), HGDIOBJ{});
  EXPECT_EQ(GetDeviceCaps(b, HORZRES), 1);
  // The stock bitmap may sit in many DCs at once.
  EXPECT_TRUE(SelectObject(b, stock));
  SelectObject(a, stock);
  EXPECT_TRUE(SelectObject(b, bmp));
  DeleteDC(a);
  DeleteDC(b);
  EXPECT_TRUE(DeleteObject(bmp));
}

TEST(ObjectsTest, SurfaceDCsTakeNoBitmapAndCheckTheirSurface) {
  std::vector<std::uint32_t> pixels(6);
  EXPECT_EQ(CreateSurfaceDC({nullptr, 3, 2, 3}), HDC{});
  EXPECT_EQ(CreateSurfaceDC({pixels.data(), 3, 2, 2}), HDC{});  // stride below width
  EXPECT_EQ(CreateSurfaceDC({pixels.data(), -1, 2, 3}), HDC{});
  HDC dc = CreateSurfaceDC({pixels.data(), 3, 2, 3});
  ASSERT_TRUE(dc);
  HBITMAP bmp = CreateBitmap(2, 2, 1, 32, nullptr);
  EXPECT_EQ(SelectObject(dc, bmp), HGDIOBJ{});
  // An empty surface is allowed and draws nothing.
  EXPECT_TRUE(SetDCSurface(dc, {nullptr, 0, 0, 0}));
  Fill(dc, {0, 0, 3, 2}, kRed);
  EXPECT_TRUE(SetDCSurface(dc, {pixels.data() + 3, 3, 1, 3}));
  Fill(dc, {0, 0, 3, 2}, kRed);
  EXPECT_EQ(pixels, (std::vector<std::uint32_t>{0, 0, 0, kRed, kRed, kRed}));
  HDC memory = CreateCompatibleDC(dc);
  EXPECT_FALSE(SetDCSurface(memory, {pixels.data(), 3, 2, 3}));
  DeleteDC(memory);
  DeleteDC(dc);
  DeleteObject(bmp);
}

TEST(ObjectsTest, DeviceCapsAndColoursOfADC) {
  Canvas canvas(7, 3);
  const std::pair<int, int> caps[] = {{BITSPIXEL, 32},  {PLANES, 1},  {LOGPIXELSX, 96},
                                      {LOGPIXELSY, 96}, {HORZRES, 7}, {VERTRES, 3}};
  for (auto [index, value] : caps) EXPECT_EQ(GetDeviceCaps(canvas.dc(), index), value) << index;
  EXPECT_EQ(GetDeviceCaps(HDC{}, BITSPIXEL), 0);
  EXPECT_EQ(GetTextColor(canvas.dc()), RGB(0, 0, 0));
  EXPECT_EQ(GetBkColor(canvas.dc()), RGB(255, 255, 255));
  EXPECT_EQ(SetTextColor(canvas.dc(), kRed), RGB(0, 0, 0));
  EXPECT_EQ(SetBkColor(canvas.dc(), kBlue), RGB(255, 255, 255));
  EXPECT_EQ(GetTextColor(canvas.dc()), kRed);
  EXPECT_EQ(GetBkColor(canvas.dc()), kBlue);
  EXPECT_EQ(SetTextColor(HDC{}, kRed), CLR_INVALID);
  EXPECT_EQ(GetBkColor(HDC{}), CLR_INVALID);
  POINT previous{9, 9};
  EXPECT_TRUE(SetViewportOrgEx(canvas.dc(), 3, -2, &previous));
  EXPECT_EQ(previous, (POINT{0, 0}));
  SetViewportOrgEx(canvas.dc(), 0, 0, &previous);
  EXPECT_EQ(previous, (POINT{3, -2}));
  EXPECT_FALSE(GetViewportOrgEx(HDC{}, &previous));
}

TEST(ObjectsTest, TheClipBoxIsWhatDrawingCanReachInLogicalCoordinates) {
  Canvas canvas(7, 3);
  const ScopedObject clip(CreateRectRgn(2, -4, 5, 2));
  const ScopedObject twoParts(CreateRectRgn(0, 0, 1, 1));
  CombineRgn(twoParts.get(), twoParts.get(), clip.get(), RGN_OR);
  const struct {
    const char* name;
    HRGN rgn;
    POINT origin;
    int kind;
    RECT box;
  } cases[] = {
      {"no clip: the surface", HRGN{}, {0, 0}, SIMPLEREGION, {0, 0, 7, 3}},
      {"moved origin", HRGN{}, {1, 2}, SIMPLEREGION, {-1, -2, 6, 1}},
      {"clip cut to the surface", clip.get(), {0, 0}, SIMPLEREGION, {2, 0, 5, 2}},
      {"two rectangles", twoParts.get(), {0, 0}, COMPLEXREGION, {0, 0, 5, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SelectClipRgn(canvas.dc(), c.rgn);
    SetViewportOrgEx(canvas.dc(), c.origin.x, c.origin.y, nullptr);
    POINT origin;
    EXPECT_TRUE(GetViewportOrgEx(canvas.dc(), &origin));
    EXPECT_EQ(origin, c.origin);
    RECT box;
    EXPECT_EQ(GetClipBox(canvas.dc(), &box), c.kind);
    EXPECT_EQ(box, c.box);
  }
  RECT box;
  EXPECT_EQ(GetClipBox(HDC{}, &box), ERROR);
}

TEST(ObjectsTest, TheCurrentObjectsAreTheSelectedOnes) {
  Canvas canvas(2, 2);
  const ScopedObject pen(CreatePen(PS_SOLID, 1, 0));
  LOGFONT lf;
  lf.lfFaceName = "Verdana";
  const ScopedObject font(CreateFontIndirect(&lf));
  const HGDIOBJ oldPen = SelectObject(canvas.dc(), pen.get());
  const HGDIOBJ oldFont = SelectObject(canvas.dc(), font.get());
  EXPECT_EQ(GetCurrentObject(canvas.dc(), ObjectKind::Pen), pen.get());
  EXPECT_EQ(GetCurrentObject(canvas.dc(), ObjectKind::Font), font.get());
  EXPECT_EQ(GetCurrentObject(canvas.dc(), ObjectKind::Region), HGDIOBJ{});
  EXPECT_EQ(GetCurrentObject(HDC{}, ObjectKind::Pen), HGDIOBJ{});
  SelectObject(canvas.dc(), oldPen);
  SelectObject(canvas.dc(), oldFont);
  EXPECT_EQ(GetCurrentObject(canvas.dc(), ObjectKind::Font), oldFont);
}

TEST(ObjectsTest, EffectiveClipFollowsSurfaceAndClip) {
  // What the text engine paints through: the clip cut to the surface, in surface coordinates.
  Canvas canvas(4, 3);
  auto clip = [&] {
    auto rects = detail::EffectiveClip(*detail::LookupDC(canvas.dc()));
    return std::vector<RECT>(rects.begin(), rects.end());
  };
  EXPECT_EQ(clip(), (std::vector<RECT>{{0, 0, 4, 3}}));
  HRGN rgn = CreateRectRgn(-5, 1, 2, 9);
  SelectClipRgn(canvas.dc(), rgn);
  SetViewportOrgEx(canvas.dc(), 7, 7, nullptr);
  EXPECT_EQ(clip(), (std::vector<RECT>{{0, 1, 2, 3}}));
  std::vector<std::uint32_t> small(2);
  SetDCSurface(canvas.dc(), {small.data(), 1, 2, 1});
  EXPECT_EQ(clip(), (std::vector<RECT>{{0, 1, 1, 2}}));
  DeleteObject(rgn);
}

}  // namespace
}  // namespace gdi::testing
