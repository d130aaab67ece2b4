// The caption path of a button: measure with word breaks, then draw centred, on a memory DC.
#include <benchmark/benchmark.h>

#include "platform/gdi/gdi.h"
#include "platform/gdi/text/engine.h"
#include "platform/gdi/text/font_face.h"
#include "platform/gdi/text/shaper.h"

namespace {

using namespace gdi;

constexpr std::string_view kCaption = "حل معادله";

struct CaptionFixture {
  HDC dc;
  HBITMAP bitmap;
  HFONT font;
  HGDIOBJ oldBitmap, oldFont;

  CaptionFixture() {
    dc = CreateCompatibleDC(HDC{});
    bitmap = CreateCompatibleBitmap(dc, 97, 25);
    LOGFONT lf;
    lf.lfFaceName = "Tahoma";
    lf.lfHeight = -11;  // 8.25 points at 96 dpi
    font = CreateFontIndirect(&lf);
    oldBitmap = SelectObject(dc, bitmap);
    oldFont = SelectObject(dc, font);
    SetTextColor(dc, RGB(0, 0, 0));
  }
  ~CaptionFixture() {
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteObject(font);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }

  // What the button does on every layout and paint: measure in the client box, centre, draw.
  void MeasureAndDraw() {
    RECT rc{1, 1, 95, 22};
    DrawText(dc, kCaption, &rc, DT_CALCRECT | DT_WORDBREAK);
    OffsetRect(&rc, (97 - rc.right) / 2, (25 - rc.bottom) / 2);
    benchmark::DoNotOptimize(DrawText(dc, kCaption, &rc, DT_CENTER | DT_VCENTER | DT_WORDBREAK));
  }
};

void DrawTextCold(benchmark::State& state) {
  CaptionFixture f;
  for (auto _ : state) {
    text::FlushTextCaches();
    f.MeasureAndDraw();
  }
}
BENCHMARK(DrawTextCold);

void DrawTextCached(benchmark::State& state) {
  CaptionFixture f;
  f.MeasureAndDraw();
  for (auto _ : state) f.MeasureAndDraw();
}
BENCHMARK(DrawTextCached);

// A layout the cache does not hold, in a face already open: bidi, scripts and shaping.
void ShapeCaption(benchmark::State& state) {
  const text::Font& font = *text::ResolveFont(text::FontDesc{"Tahoma", -11});
  for (auto _ : state) benchmark::DoNotOptimize(text::ShapeLine(font, kCaption, true));
}
BENCHMARK(ShapeCaption);

}  // namespace
