// The runtime at a device scale: surfaces follow the display's scale, frames are composed in
// device pixels, and everything the program sees stays logical.
#include <SDL2/SDL_image.h>
#include <unistd.h>

#include <filesystem>

#include "platform/forms/controls/window.h"
#include "platform/forms/pictures/picture.h"
#include "tests/forms/fixture.h"

namespace formstest {
namespace {

// A form with a shaped control painted through its DC, at one scale.
struct ShapedForm {
  explicit ShapedForm(int scale) : session(1500, 900, scale) {
    session.Form().SetBackColor(gdi::RGB(10, 20, 30));
    forms::UserControlSite& site =
        session.Host("Shape", std::make_unique<LoggingControl>(&log), 150, 150, 900, 450);
    site.SetRegion(gdi::CreateEllipticRgn(0, 0, 60, 30));
    session.Show();
    control = &site.Object();
    Paint();
  }
  void Paint() {
    const gdi::RECT all{0, 0, 60, 30};
    const gdi::HBRUSH red = gdi::CreateSolidBrush(gdi::RGB(200, 0, 0));
    gdi::FillRect(control->hDC(), &all, red);
    gdi::DeleteObject(red);
    const gdi::RECT focus{2, 2, 58, 28};
    gdi::DrawFocusRect(control->hDC(), &focus);
    session.Form().Invalidate();
  }

  std::vector<std::string> log;
  display::headless::Session session;
  forms::UserControl* control = nullptr;
};

TEST(FormScale, FramesAreComposedInDeviceBlocksOfTheOneTimesFrame) {
  std::vector<std::uint32_t> expected;
  {
    ShapedForm one(1);
    const gdi::PixelSurface frame = one.session.Form().Frame();
    ASSERT_EQ(frame.width, 100);
    expected.assign(frame.pixels, frame.pixels + 100 * 60);
  }
  for (int scale : {2, 3}) {
    SCOPED_TRACE(scale);
    ShapedForm scaled(scale);
    const gdi::PixelSurface frame = scaled.session.Form().Frame();
    ASSERT_EQ(frame.width, 100 * scale);
    ASSERT_EQ(frame.height, 60 * scale);
    ASSERT_EQ(frame.scale, scale);
    const gdi::PixelSurface image = scaled.control->SurfaceImage();
    EXPECT_EQ(image.width, 60 * scale);
    EXPECT_EQ(scaled.control->ScaleWidth(), 60);
    for (int y = 0; y < frame.height; ++y) {
      for (int x = 0; x < frame.width; ++x) {
        ASSERT_EQ(frame.pixels[y * frame.stride + x], expected[(y / scale) * 100 + x / scale])
            << "device " << x << "," << y;
      }
    }
  }
}

TEST(FormScale, ADisplayOfAnotherScaleHasEverySurfaceMadeAgainAndRepainted) {
  ShapedForm form(1);
  form.log.clear();
  display::headless::HeadlessDisplay sharper(gdi::SIZE{1024, 768}, 2);
  sharper.Attach();
  EXPECT_EQ(forms::Application::Get().Scale(), 2);
  EXPECT_THAT(form.log, ::testing::ElementsAre("Shape Resize 60x30"));
  EXPECT_EQ(form.control->SurfaceImage().width, 120);
  EXPECT_EQ(form.session.Form().Frame().width, 200);
  form.Paint();
  EXPECT_EQ(form.session.Form().Frame().pixels[2 * 200 * 30 + 2 * 40], gdi::RGB(200, 0, 0));
  forms::Application::Get().SetDisplay(nullptr);
  EXPECT_EQ(forms::Application::Get().Scale(), 1);
  EXPECT_EQ(form.session.Form().Frame().width, 100);
  form.session.Screen().Attach();
}

TEST(FormScale, PhotographsAreFilteredWhenEnlargedAndOtherPicturesStaySharp) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("scale-test-" + std::to_string(getpid()));
  fs::create_directories(dir);
  std::vector<std::uint32_t> checker(8 * 8);
  for (int i = 0; i < 64; ++i) checker[i] = ((i % 8) / 2 + i / 16) % 2 ? 0xFFFFFF : 0x402010;
  forms::SavePng({checker.data(), 8, 8, 8}, dir / "c.png");
  SDL_Surface* image = IMG_Load((dir / "c.png").string().c_str());
  ASSERT_NE(image, nullptr);
  SDL_SaveBMP(image, (dir / "c.bmp").string().c_str());
  IMG_SaveJPG(image, (dir / "c.jpg").string().c_str(), 100);
  SDL_FreeSurface(image);
  for (const char* name : {"c.bmp", "c.jpg"}) {
    SCOPED_TRACE(name);
    display::headless::Session session(120, 120, 2);
    session.Form().SetPicture(forms::LoadPicture(dir / name));
    session.Show();
    const gdi::PixelSurface frame = session.Form().Frame();
    int mixed = 0;
    for (int y = 0; y < 16; y += 2) {
      for (int x = 0; x < 16; x += 2) {
        const std::uint32_t* p = frame.pixels + y * frame.stride + x;
        mixed += p[0] != p[1] || p[0] != p[frame.stride] || p[0] != p[frame.stride + 1];
      }
    }
    if (std::string_view(name) == "c.jpg") {
      EXPECT_GT(mixed, 16) << "the edges between the squares are smooth";
    } else {
      EXPECT_EQ(mixed, 0);
    }
  }
  fs::remove_all(dir);
}

TEST(FormScale, CursorAndWindowQueriesStayLogical) {
  for (int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    ShapedForm form(scale);
    const gdi::POINT origin = form.session.Form().ScreenPosition();
    // The shape's cut-away corner is the form's; its middle is the control's.
    form.session.Person().MoveTo(11, 11);
    gdi::POINT cursor;
    ASSERT_TRUE(forms::GetCursorPos(&cursor));
    EXPECT_EQ(cursor, (gdi::POINT{origin.x + 11, origin.y + 11}));
    EXPECT_EQ(forms::WindowFromPoint(cursor), form.session.Form().hWnd());
    EXPECT_EQ(forms::WindowFromPoint({origin.x + 40, origin.y + 25}), form.control->hWnd());
  }
}

}  // namespace
}  // namespace formstest
