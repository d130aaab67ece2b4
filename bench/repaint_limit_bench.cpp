// The yardstick for SolveButtonRepaint: the hovered solve button written the fastest way we know,
// by a kernel that knows nothing but this one look. The face (gradient, outline, corners, hover
// ring) is made once as whole rows, and the caption's coverage once as a mask with the inked
// columns of each row; a repaint copies the rows and blends the caption over them. Before it is
// timed, its pixels must equal the real repaint's byte for byte.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "button/paint/color.h"
#include "button/paint/gradient.h"
#include "hosted_button.h"
#include "platform/gdi/scoped.h"
#include "platform/gdi/text/raster.h"

namespace {

constexpr int kW = 97, kH = 25;

struct Span {
  int y, x0, x1;
};

struct LimitKernel {
  std::vector<std::uint32_t> face;     // kW x kH, the look without its caption
  std::vector<std::uint8_t> coverage;  // kW x kH, the caption's coverage
  std::vector<Span> inked;             // the covered columns of each row
  gdi::COLORREF textColor = 0;

  void Paint(std::uint32_t* out) const {
    std::memcpy(out, face.data(), face.size() * sizeof(std::uint32_t));
    for (const Span& s : inked) {
      gdi::text::BlendSpan(&coverage[s.y * kW + s.x0], out + s.y * kW + s.x0,
                           static_cast<std::size_t>(s.x1 - s.x0), textColor);
    }
  }
};

void Row(std::vector<std::uint32_t>& px, int y, int x0, int x1, gdi::COLORREF c) {
  std::fill(px.begin() + y * kW + x0, px.begin() + y * kW + x1, c);
}
void Column(std::vector<std::uint32_t>& px, int x, int y0, int y1, gdi::COLORREF c) {
  for (int y = y0; y < y1; ++y) px[y * kW + x] = c;
}

// The hovered look of ButtonType 3 on a light face, written out by hand.
std::vector<std::uint32_t> HoveredFace(gdi::COLORREF faceLight) {
  std::vector<std::uint32_t> px(kW * kH);
  for (int y = 1; y < kH; ++y) {
    Row(px, y, 0, kW, vemo::ShiftColor(faceLight, vemo::GradientAmount(25, kH, y), true, false));
  }
  const gdi::COLORREF outline = gdi::RGB(0, 60, 115);  // outline and softened corners
  Row(px, 0, 0, kW, outline);
  Row(px, kH - 1, 0, kW, outline);
  Column(px, 0, 0, kH, outline);
  Column(px, kW - 1, 0, kH, outline);
  for (const auto& [x, y] : {std::pair{1, 1}, {1, kH - 2}, {kW - 2, 1}, {kW - 2, kH - 2}}) {
    px[y * kW + x] = gdi::RGB(16, 77, 123);
  }
  const gdi::COLORREF ring = gdi::RGB(255, 178, 49);  // hover ring
  Row(px, 2, 1, kW - 1, ring);
  Row(px, kH - 3, 1, kW - 1, ring);
  Column(px, 1, 2, kH - 2, ring);
  Column(px, kW - 2, 2, kH - 2, ring);
  Row(px, kH - 2, 2, kW - 2, gdi::RGB(231, 150, 0));
  Row(px, 1, 2, kW - 2, gdi::RGB(255, 243, 206));
  Row(px, 2, 1, kW - 1, gdi::RGB(255, 219, 140));
  Column(px, 2, 3, kH - 3, gdi::RGB(255, 203, 107));
  Column(px, kW - 3, 3, kH - 3, gdi::RGB(255, 203, 107));
  return px;
}

// The caption's coverage: drawn in white on black, each pixel's red byte is its coverage exactly.
void CaptionMask(const vemo::VemoXPButton& button, LimitKernel& k) {
  std::vector<std::uint32_t> px(kW * kH, 0);
  const gdi::ScopedDC dc(gdi::CreateSurfaceDC({px.data(), kW, kH, kW, 1}));
  const gdi::ScopedSelection font(dc.get(), button.Font()->Handle());
  gdi::SetTextColor(dc.get(), gdi::RGB(255, 255, 255));
  gdi::RECT rect = button.State().rcCaption;
  gdi::DrawText(dc.get(), button.State().caption, &rect,
                gdi::DT_CENTER | gdi::DT_VCENTER | gdi::DT_WORDBREAK);
  k.coverage.resize(px.size());
  for (std::size_t i = 0; i < px.size(); ++i)
    k.coverage[i] = static_cast<std::uint8_t>(gdi::GetRValue(px[i]));
  for (int y = 0; y < kH; ++y) {
    const auto row = k.coverage.begin() + y * kW;
    const auto ink = [](std::uint8_t a) { return a != 0; };
    const auto first = std::find_if(row, row + kW, ink);
    if (first == row + kW) continue;
    const auto last =
        std::find_if(std::make_reverse_iterator(row + kW), std::make_reverse_iterator(first), ink)
            .base();
    k.inked.push_back({y, static_cast<int>(first - row), static_cast<int>(last - row)});
  }
}

// Where the kernel's pixels differ from the surface's, as text; empty when they are equal.
std::string Difference(const std::vector<std::uint32_t>& mine, const gdi::PixelSurface& real) {
  if (real.width != kW || real.height != kH) return "the real surface is not 97 x 25";
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      const std::uint32_t a = mine[y * kW + x], b = real.pixels[y * real.stride + x];
      if (a != b) {
        char text[96];
        std::snprintf(text, sizeof text, "pixel (%d, %d) is %08x, the repaint's %08x", x, y, a, b);
        return text;
      }
    }
  }
  return {};
}

void BM_SolveButtonRepaintLimit(benchmark::State& state) {
  bench::HostedButton hosted(3);
  hosted.MakeSolveButton();
  hosted.Hover();
  hosted.button->OnGotFocus();  // the real repaint, to compare with
  const vemo::ButtonState& s = hosted.button->State();
  LimitKernel kernel;
  kernel.face = HoveredFace(s.clrFaceLight);
  kernel.textColor = s.clrTextOver;
  CaptionMask(*hosted.button, kernel);

  std::vector<std::uint32_t> out(kW * kH);
  kernel.Paint(out.data());
  if (const std::string diff = Difference(out, hosted.button->SurfaceImage()); !diff.empty()) {
    std::fprintf(stderr, "SolveButtonRepaintLimit: not the repaint's look: %s\n", diff.c_str());
    state.SkipWithError("the kernel's pixels differ from the repaint's");
    return;
  }
  for (auto _ : state) {
    kernel.Paint(out.data());
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SolveButtonRepaintLimit)->Name("SolveButtonRepaintLimit");

}  // namespace
