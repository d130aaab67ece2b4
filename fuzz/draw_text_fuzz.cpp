// DrawText with any rectangle, flags, font, viewport, device scale and text (invalid UTF-8,
// prefixes, huge words): it measures and draws without writing outside the surface and leaves no
// object behind.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "platform/gdi/gdi.h"

namespace {

constexpr std::string_view kFaces[] = {"Tahoma", "Verdana", "DejaVu Sans", "", "No Such Face"};
constexpr std::int32_t kGuard = 8;  // untouched pixels around the surface
constexpr std::uint32_t kGuardColor = 0xA5A5A5A5u;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  const auto flags = in.Take<gdi::UINT>();
  gdi::RECT rect;
  rect.left = in.Take<std::int32_t>();
  rect.top = in.Take<std::int32_t>();
  rect.right = in.Take<std::int32_t>();
  rect.bottom = in.Take<std::int32_t>();
  gdi::LOGFONT font;
  font.lfHeight = in.Take<std::int32_t>();
  font.lfWeight = in.Take<std::int16_t>();
  const auto style = in.Take<std::uint8_t>();
  font.lfItalic = style & 1;
  font.lfUnderline = (style >> 1) & 1;
  font.lfStrikeOut = (style >> 2) & 1;
  font.lfFaceName = kFaces[in.Take<std::uint8_t>() % std::size(kFaces)];
  const auto originX = in.Take<std::int32_t>();
  const auto originY = in.Take<std::int32_t>();
  const auto shape = in.Take<std::uint8_t>();
  const std::int32_t scale = 1 + (shape & 7);
  const std::int32_t width = (shape >> 3) * 4 * scale;  // device pixels
  const std::int32_t height = in.Take<std::uint8_t>() % 64 * scale;
  const std::string_view text = in.Rest();

  // The surface sits inside a guard band of the same stride.
  const std::int32_t stride = width + 2 * kGuard;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(stride) * (height + 2 * kGuard),
                                    kGuardColor);
  std::uint32_t* origin = pixels.data() + kGuard * stride + kGuard;
  for (std::int32_t y = 0; y < height; ++y) {
    for (std::int32_t x = 0; x < width; ++x) origin[y * stride + x] = 0x00FFFFFF;
  }

  const std::vector<int> livingBefore = support::LiveObjectCounts();
  const gdi::HDC dc = gdi::CreateSurfaceDC({origin, width, height, stride, scale});
  const gdi::HFONT handle = gdi::CreateFontIndirect(&font);
  const gdi::HGDIOBJ oldFont = gdi::SelectObject(dc, handle);
  gdi::SetViewportOrgEx(dc, originX, originY, nullptr);
  gdi::RECT measured = rect;
  gdi::DrawText(dc, text, &measured, flags | gdi::DT_CALCRECT);
  gdi::DrawText(dc, text, &rect, flags & ~gdi::UINT{gdi::DT_CALCRECT});
  gdi::SelectObject(dc, oldFont);
  gdi::DeleteObject(handle);
  gdi::DeleteDC(dc);
  if (support::LiveObjectCounts() != livingBefore) std::abort();

  for (std::int32_t y = 0; y < height + 2 * kGuard; ++y) {
    for (std::int32_t x = 0; x < stride; ++x) {
      const bool inside = y >= kGuard && y < kGuard + height && x >= kGuard && x < kGuard + width;
      if (!inside && pixels[static_cast<std::size_t>(y) * stride + x] != kGuardColor) std::abort();
    }
  }
  return 0;
}
