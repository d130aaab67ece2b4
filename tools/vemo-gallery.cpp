// vemo-gallery: every ButtonType in its normal, hover, pressed, focused and disabled looks, for
// every colour scheme, labelled, on one PNG sheet.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <array>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "button/vemo_xp_button.h"
#include "platform/display/headless/host.h"
#include "platform/forms/error.h"
#include "platform/forms/font.h"
#include "platform/forms/picture.h"
#include "tools/common/command_line.h"

namespace {

constexpr int kCellW = 97, kCellH = 25;
constexpr int kGapX = 8, kGapY = 8;
constexpr int kLabelW = 40, kHeaderH = 34;
constexpr int kTypes = 16, kSchemes = 4;
constexpr std::array<const char*, 5> kLooks = {"normal", "hover", "pressed", "focused", "disabled"};
constexpr gdi::COLORREF kSheet = gdi::RGB(250, 250, 250);
constexpr gdi::COLORREF kParent = gdi::RGB(120, 160, 200);

// One button drawn in one look; pixels outside its window shape show the sheet.
void DrawCell(gdi::HDC sheet, int left, int top, int type, int scheme, int look) {
  constexpr int kMargin = 4;
  display::headless::Session session((kCellW + 2 * kMargin) * 15.0f,
                                     (kCellH + 2 * kMargin) * 15.0f);
  session.Form().SetBackColor(kParent);
  forms::UserControlSite& site =
      session.Host("VemoXPButton1", std::make_unique<vemo::VemoXPButton>(), kMargin * 15.0f,
                   kMargin * 15.0f, kCellW * 15.0f, kCellH * 15.0f);
  auto& button = static_cast<vemo::VemoXPButton&>(site.Object());
  session.Show();
  if (look == 3) {
    site.SetFocus();
  } else {
    session.Form().SetFocusTo(nullptr);
  }
  button.SetButtonType(type);
  button.SetColorScheme(scheme);
  button.SetBackColor(gdi::RGB(200, 220, 255));
  button.SetBackOver(gdi::RGB(255, 230, 200));
  button.SetCaption(fmt::format("Type {}", type));
  button.Refresh();
  const gdi::POINT centre = session.CentreOf(site);
  if (look == 1 || look == 2) {
    session.MoveTo(centre.x, centre.y);
    session.Screen().Process();
  }
  if (look == 2) {
    session.Press(1);
    session.Screen().Process();
  }
  if (look == 4) button.SetEnabled(false);

  const gdi::PixelSurface image = button.SurfaceImage();
  const gdi::HRGN shape = site.Region();
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (shape && !gdi::PtInRegion(shape, x, y)) continue;
      gdi::SetPixelV(sheet, left + x, top + y,
                     image.pixels[static_cast<std::size_t>(y) * image.stride + x] & 0xFFFFFF);
    }
  }
}

void Label(gdi::HDC dc, const std::string& text, gdi::RECT r) {
  gdi::DrawText(dc, text, &r, gdi::DT_CENTER | gdi::DT_VCENTER | gdi::DT_SINGLELINE);
}

int Draw(const std::string& out) {
  const int columns = kSchemes * static_cast<int>(kLooks.size());
  const int width = kLabelW + columns * (kCellW + kGapX) + kGapX;
  const int height = kHeaderH + kTypes * (kCellH + kGapY) + kGapY;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, kSheet);
  const gdi::PixelSurface surface{pixels.data(), width, height, width};
  const gdi::HDC dc = gdi::CreateSurfaceDC(surface);
  const forms::FontPtr font = forms::Font::Create("DejaVu Sans", 8.0f);
  const gdi::HGDIOBJ previousFont = gdi::SelectObject(dc, font->Handle());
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
        DrawCell(dc, x, y, type, scheme + 1, look);
      }
    }
  }
  gdi::SelectObject(dc, previousFont);
  gdi::DeleteDC(dc);
  forms::SavePng(surface, out);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Draws every VemoXPButton look on one PNG sheet", "vemo-gallery"};
  tools::AddVersionFlag(app);
  std::string out;
  app.add_option("--out", out, "PNG file to write (required)");
  if (const std::optional<int> status = tools::Parse(app, argc, argv)) return *status;
  return tools::RunReporting("vemo-gallery", [&] {
    // Checked here rather than by the parser, which would report it before an unknown option.
    if (out.empty()) throw tools::UsageError("--out FILE.png is required");
    return Draw(out);
  });
}
