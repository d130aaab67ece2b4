// Raster layer speed: a button-sized fill, and a gradient of per-row pens as the styles draw it.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/gdi/gdi.h"

namespace {

constexpr int kWidth = 97, kHeight = 25;

void FillRect97x25(benchmark::State& state) {
  gdi::HDC dc = gdi::CreateCompatibleDC(gdi::HDC{});
  gdi::HBITMAP bitmap = gdi::CreateCompatibleBitmap(dc, kWidth, kHeight);
  gdi::HGDIOBJ old = gdi::SelectObject(dc, bitmap);
  gdi::HBRUSH brush = gdi::CreateSolidBrush(gdi::RGB(236, 233, 216));
  const gdi::RECT r{0, 0, kWidth, kHeight};
  for (auto _ : state) {
    gdi::FillRect(dc, &r, brush);
    benchmark::ClobberMemory();
  }
  gdi::DeleteObject(brush);
  gdi::SelectObject(dc, old);
  gdi::DeleteObject(bitmap);
  gdi::DeleteDC(dc);
}
BENCHMARK(FillRect97x25);

void Gradient25(benchmark::State& state) {
  std::vector<std::uint32_t> pixels(kWidth * kHeight);
  gdi::HDC dc = gdi::CreateSurfaceDC({pixels.data(), kWidth, kHeight, kWidth});
  for (auto _ : state) {
    for (int i = 0; i < kHeight; ++i) {
      gdi::HPEN pen = gdi::CreatePen(gdi::PS_SOLID, 1, gdi::RGB(255 - 4 * i, 240 - 2 * i, 200));
      gdi::HGDIOBJ old = gdi::SelectObject(dc, pen);
      gdi::MoveToEx(dc, 0, i, nullptr);
      gdi::LineTo(dc, kWidth, i);
      gdi::SelectObject(dc, old);
      gdi::DeleteObject(pen);
    }
    benchmark::ClobberMemory();
  }
  gdi::DeleteDC(dc);
}
BENCHMARK(Gradient25);

}  // namespace
