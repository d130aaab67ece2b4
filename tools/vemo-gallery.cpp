// vemo-gallery: every ButtonType in its normal, hover, pressed, focused and disabled looks, for
// every colour scheme, labelled, on one PNG sheet, at a device scale.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <array>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "button/paint/styles.h"
#include "command_line/command_line.h"
#include "platform/forms/controls/font.h"
#include "platform/forms/error.h"
#include "platform/forms/pictures/picture.h"
#include "platform/gdi/scoped.h"
#include "tools/common/gallery_look.h"

namespace {

using tools::gallery::kCellH;
using tools::gallery::kCellW;
using tools::gallery::kLooks;
using tools::gallery::kSchemes;
using tools::gallery::kTypes;

constexpr int kGapX = 8, kGapY = 8;
constexpr int kLabelW = 40, kHeaderH = 34;
constexpr gdi::COLORREF kSheet = gdi::RGB(250, 250, 250);

// One button drawn in one look at the sheet's scale; pixels outside its window shape show the
// sheet. A look that shows its parent is always loaded, so that it has its parent to show.
void DrawCell(const gdi::PixelSurface& sheet, int left, int top, int type, int scheme, int look,
              tools::gallery::Setting setting) {
  setting.loaded = setting.loaded || vemo::LookOf(type).capturesParent;
  const tools::gallery::Look cell(type, scheme, look, sheet.scale, setting);
  const gdi::PixelSurface image = cell.Button().SurfaceImage();
  const gdi::HRGN shape = cell.Shape();
  const int n = sheet.scale;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (shape && !gdi::PtInRegion(shape, x / n, y / n)) continue;
      sheet.pixels[static_cast<std::size_t>(top * n + y) * sheet.stride + left * n + x] =
          image.pixels[static_cast<std::size_t>(y) * image.stride + x] & 0xFFFFFF;
    }
  }
}

void Label(gdi::HDC dc, const std::string& text, gdi::RECT r) {
  gdi::DrawText(dc, text, &r, gdi::DT_CENTER | gdi::DT_VCENTER | gdi::DT_SINGLELINE);
}

int Draw(const std::string& out, int scale, const tools::gallery::Setting& setting) {
  const int columns = kSchemes * static_cast<int>(kLooks.size());
  const int width = kLabelW + columns * (kCellW + kGapX) + kGapX;
  const int height = kHeaderH + kTypes * (kCellH + kGapY) + kGapY;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height * scale * scale,
                                    kSheet);
  const gdi::PixelSurface surface{pixels.data(), width * scale, height * scale, width * scale,
                                  scale};
  // The font outlives the sheet's DC, which is deleted with the font still in it.
  const forms::FontPtr font = forms::Font::Create("DejaVu Sans", 8.0f);
  const gdi::ScopedDC sheet(gdi::CreateSurfaceDC(surface));
  const gdi::HDC dc = sheet.get();
  gdi::SelectObject(dc, font->Handle());
  gdi::SetTextColor(dc, 0);

  static constexpr std::array<const char*, kSchemes> kSchemeNames = {"system", "custom", "classic",
                                                                     "parent"};
  for (int scheme = 0; scheme < kSchemes; ++scheme) {
    for (int look = 0; look < static_cast<int>(kLooks.size()); ++look) {
      const int column = scheme * static_cast<int>(kLooks.size()) + look;
      const int x = kLabelW + column * (kCellW + kGapX);
      Label(dc, fmt::format("{} {}", kSchemeNames[scheme], kLooks[look]),
            {x, 4, x + kCellW, kHeaderH - 4});
      for (int type = 0; type < kTypes; ++type) {
        const int y = kHeaderH + type * (kCellH + kGapY);
        if (column == 0) Label(dc, std::to_string(type), {0, y, kLabelW, y + kCellH});
        DrawCell(surface, x, y, type, scheme + 1, look, setting);
      }
    }
  }
  forms::SavePng(surface, out);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Draws every VemoXPButton look on one PNG sheet", "vemo-gallery"};
  command_line::AddVersionFlag(app);
  std::string out, parentColor, parentPicture;
  int scale = 1;
  tools::gallery::Setting setting;
  app.add_option("--out", out, "PNG file to write (required)")->check(command_line::FileName());
  app.add_option("--parent-color", parentColor, "the colour behind every button, 0xBBGGRR");
  app.add_option("--parent-picture", parentPicture, "a picture behind every button")
      ->check(command_line::FileName());
  app.add_flag("--loaded", setting.loaded,
               "every button reads its properties as stored with a form, before it is shown "
               "(the transparent ones always do)");
  app.add_option("--scale", scale, "device pixels per logical pixel, 1 to 8")
      ->check(CLI::Range(1, 8));
  if (const std::optional<int> status = command_line::Parse(app, argc, argv)) return *status;
  return command_line::RunReporting("vemo-gallery", [&] {
    // Checked here rather than by the parser, which would report it before an unknown option.
    if (out.empty()) throw command_line::UsageError("--out FILE.png is required");
    if (!parentColor.empty()) setting.parentColor = command_line::ParseColor(parentColor);
    if (!parentPicture.empty()) setting.parentPicture = forms::LoadPicture(parentPicture);
    return Draw(out, scale, setting);
  });
}
