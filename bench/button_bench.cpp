// Costs of the button's redraw paths, and the solve button's look drawn with cairo and pango
// for comparison.
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include "button/paint/color.h"
#include "hosted_button.h"

namespace {

using bench::HostedButton;

// A hovered button pressed and dragged inside: every move asks for the pressed look it already
// shows, and the skip test turns the paint away.
void BM_SkipTestMove(benchmark::State& state) {
  HostedButton hosted(3);
  hosted.Hover();
  hosted.button->OnMouseDown(1, 0, 20, 10);
  for (auto _ : state) hosted.button->OnMouseMove(1, 0, 21, 10);
  benchmark::DoNotOptimize(hosted.button->State().lastState);
}
BENCHMARK(BM_SkipTestMove)->Name("SkipTestMove");

// A focus change repaints forced: clear, face fill, and no look beyond it for type 0.
void BM_ForcedDrawNoStyle(benchmark::State& state) {
  HostedButton hosted(0);
  for (auto _ : state) hosted.button->OnGotFocus();
}
BENCHMARK(BM_ForcedDrawNoStyle)->Name("ForcedDrawNoStyle");

void BM_SolveButtonRepaint(benchmark::State& state) {
  HostedButton hosted(3);
  hosted.MakeSolveButton();
  hosted.Hover();
  for (auto _ : state) hosted.button->OnGotFocus();
}
BENCHMARK(BM_SolveButtonRepaint)->Name("SolveButtonRepaint");

// The same at device scale 2: four times the pixels, the caption rasterised twice as fine.
void BM_SolveButtonRepaintScale2(benchmark::State& state) {
  HostedButton hosted(3, 2);
  hosted.MakeSolveButton();
  hosted.Hover();
  for (auto _ : state) hosted.button->OnGotFocus();
}
BENCHMARK(BM_SolveButtonRepaintScale2)->Name("SolveButtonRepaintScale2");

// The same look with cairo and pango: 25 gradient rows, the outline and corners, the hover
// ring, and the caption from a layout made once.
void BM_SolveButtonRepaintCairo(benchmark::State& state) {
  constexpr int w = 97, h = 25;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(surface);
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_from_string("Tahoma 8.25");
  pango_layout_set_font_description(layout, font);
  pango_layout_set_text(layout, "حل معادله", -1);
  int textW = 0, textH = 0;
  pango_layout_get_pixel_size(layout, &textW, &textH);
  const gdi::COLORREF faceLight = vemo::ShiftColor(gdi::RGB(236, 233, 216), 48, true, false);

  const auto rgb = [cr](gdi::COLORREF c) {
    cairo_set_source_rgb(cr, gdi::GetRValue(c) / 255.0, gdi::GetGValue(c) / 255.0,
                         gdi::GetBValue(c) / 255.0);
  };
  const auto hline = [&](double x1, double x2, double y, gdi::COLORREF c) {
    rgb(c);
    cairo_move_to(cr, x1, y + 0.5);
    cairo_line_to(cr, x2, y + 0.5);
    cairo_stroke(cr);
  };
  const auto vline = [&](double x, double y1, double y2, gdi::COLORREF c) {
    rgb(c);
    cairo_move_to(cr, x + 0.5, y1);
    cairo_line_to(cr, x + 0.5, y2);
    cairo_stroke(cr);
  };
  cairo_set_line_width(cr, 1.0);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  for (auto _ : state) {
    rgb(gdi::RGB(236, 233, 216));
    cairo_paint(cr);
    for (int i = 1; i <= h; ++i) {
      hline(0, w, i, vemo::ShiftColor(faceLight, -i, true, false));
    }
    rgb(0);
    cairo_move_to(cr, (w - textW) / 2.0, (h - textH) / 2.0);
    pango_cairo_show_layout(cr, layout);
    rgb(gdi::RGB(0, 60, 115));
    cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
    cairo_stroke(cr);
    rgb(gdi::RGB(16, 77, 123));
    for (const auto& [x, y] : {std::pair{1, 1}, {1, h - 2}, {w - 2, 1}, {w - 2, h - 2}}) {
      cairo_rectangle(cr, x, y, 1, 1);
      cairo_fill(cr);
    }
    rgb(gdi::RGB(255, 178, 49));
    cairo_rectangle(cr, 1.5, 2.5, w - 3, h - 5);
    cairo_stroke(cr);
    hline(2, w - 2, h - 2, gdi::RGB(231, 150, 0));
    hline(2, w - 2, 1, gdi::RGB(255, 243, 206));
    hline(1, w - 1, 2, gdi::RGB(255, 219, 140));
    vline(2, 3, h - 3, gdi::RGB(255, 203, 107));
    vline(w - 3, 3, h - 3, gdi::RGB(255, 203, 107));
    cairo_surface_flush(surface);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
  }
  pango_font_description_free(font);
  g_object_unref(layout);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}
BENCHMARK(BM_SolveButtonRepaintCairo)->Name("SolveButtonRepaintCairo");

}  // namespace
