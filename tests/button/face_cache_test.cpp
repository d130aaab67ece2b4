// A repaint asked for a look painted before is a copy of the face kept from then. Every input of
// a paint must tell two faces apart: changing any one of them shows at once (never the kept face
// from before), and changing it back shows that kept face again, with the DC as the paint left it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "button/button_type.h"
#include "button/paint/palette.h"
#include "platform/gdi/scoped.h"
#include "tests/button/button_fixture.h"

namespace vemo {
namespace {

class FaceCacheTest : public test::ButtonFixture {
 protected:
  std::vector<std::uint32_t> Face() const {
    const gdi::PixelSurface img = button_->SurfaceImage();
    return {img.pixels, img.pixels + static_cast<std::ptrdiff_t>(img.stride) * img.height};
  }
  // A forced repaint of the look the button shows, as a focus change asks for.
  void Repaint() { button_->OnGotFocus(); }
};

TEST_F(FaceCacheTest, EveryInputOfAPaintTellsTheKeptFacesApart) {
  VemoXPButton& b = Host();
  b.SetButtonType(TypeWindowsXP);  // it shows the default button and the focus its own way
  MoveTo(200, 100);
  b.SetColorScheme(SchemeCustom);
  b.SetBackColor(0xC0D0E0);
  b.SetCaption("S&olve");
  b.SetFontSize(9);
  b.Refresh();
  const std::vector<std::uint32_t> before = Face();
  const gdi::COLORREF textColor = gdi::GetTextColor(b.hDC());
  forms::TextBox& other = session_.Form().AddTextBox("Text1");
  other.Move(0, 1500, 1500, 300);

  const struct {
    const char* input;
    std::function<void()> change, back;
  } cases[] = {
      {"ButtonType", [&] { b.SetButtonType(TypeGlossGradient); },
       [&] { b.SetButtonType(TypeWindowsXP); }},
      {"ColorScheme", [&] { b.SetColorScheme(SchemeSystem); },
       [&] { b.SetColorScheme(SchemeCustom); }},
      {"a system colour under the system scheme",
       [&] {
         b.SetColorScheme(SchemeSystem);
         gdi::SetSysColor(gdi::COLOR_BTNFACE, 0x102030);
         b.Refresh();
       },
       [&] {
         gdi::ResetSysColors();
         b.SetColorScheme(SchemeCustom);
       }},
      {"BackColor", [&] { b.SetBackColor(0x80D0E0); }, [&] { b.SetBackColor(0xC0D0E0); }},
      {"ForeColor", [&] { b.SetForeColor(0x0000FF); }, [&] { b.SetForeColor(0); }},
      {"Caption", [&] { b.SetCaption("S&olved"); }, [&] { b.SetCaption("S&olve"); }},
      {"access key", [&] { b.SetCaption("So&lve"); }, [&] { b.SetCaption("S&olve"); }},
      {"FontBold", [&] { b.SetFontBold(true); }, [&] { b.SetFontBold(false); }},
      {"FontItalic", [&] { b.SetFontItalic(true); }, [&] { b.SetFontItalic(false); }},
      {"FontUnderline", [&] { b.SetFontUnderline(true); }, [&] { b.SetFontUnderline(false); }},
      {"FontSize", [&] { b.SetFontSize(12); }, [&] { b.SetFontSize(9); }},
      {"FontName", [&] { b.SetFontName("Tahoma"); }, [&] { b.SetFontName("Verdana"); }},
      {"strikethrough",
       [&] {
         b.Font()->SetStrikethrough(true);
         b.Refresh();
       },
       [&] {
         b.Font()->SetStrikethrough(false);
         b.Refresh();
       }},
      {"SoftBevel", [&] { b.SetSoftBevel(true); }, [&] { b.SetSoftBevel(false); }},
      {"SpecialEffect", [&] { b.SetSpecialEffect(1); }, [&] { b.SetSpecialEffect(0); }},
      {"PicturePosition", [&] { b.SetPicturePosition(1); }, [&] { b.SetPicturePosition(0); }},
      {"Enabled", [&] { b.SetEnabled(false); },
       [&] {
         b.SetEnabled(true);
         session_.Form().SetFocusTo(site_);  // a disabled control loses the focus
       }},
      {"ShowFocusRect", [&] { b.SetShowFocusRect(false); }, [&] { b.SetShowFocusRect(true); }},
      {"focus, and with it the default look", [&] { other.SetFocus(); },
       [&] { session_.Form().SetFocusTo(site_); }},
      {"hover", [&] { MoveTo(20, 10); },
       [&] {
         MoveTo(200, 100);
         Wait(10);  // the hover timer's tick ends the hover
       }},
      {"BackOver while hovered",
       [&] {
         b.SetBackOver(0x4080C0);
         MoveTo(20, 10);
       },
       [&] {
         MoveTo(200, 100);
         Wait(10);
         b.SetBackOver(0);
       }},
      {"pressed",
       [&] {
         MoveTo(20, 10);
         Press();
       },
       [&] {
         Release();
         MoveTo(200, 100);
         Wait(10);
       }},
      {"Value of a toggle",
       [&] {
         b.SetCheckBoxBehaviour(true);
         b.SetValue(true);
       },
       [&] {
         b.SetValue(false);
         b.SetCheckBoxBehaviour(false);
       }},
      {"size", [&] { site_->SetWidth(96 * 15.0f); }, [&] { site_->SetWidth(97 * 15.0f); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    c.change();
    EXPECT_NE(Face(), before);
    c.back();
    EXPECT_EQ(Face(), before);
    EXPECT_EQ(gdi::GetTextColor(b.hDC()), textColor);
  }
}

TEST_F(FaceCacheTest, AReplayLeavesTheDcAndTheSurfaceAsItsPaintDid) {
  VemoXPButton& b = Host();
  b.SetButtonType(TypeWindowsXP);
  b.SetColorScheme(SchemeCustom);
  b.SetForeOver(0x0000FF);  // the hovered caption leaves another text colour than the normal one
  b.SetCaption("Solve");
  const auto dcState = [&] {
    gdi::POINT position;
    gdi::GetCurrentPositionEx(b.hDC(), &position);
    return std::pair{gdi::GetTextColor(b.hDC()), position};
  };
  MoveTo(20, 10);  // painted
  const std::vector<std::uint32_t> hovered = Face();
  const auto painted = dcState();
  MoveTo(200, 100);
  Wait(10);
  EXPECT_NE(dcState(), painted);
  MoveTo(20, 10);  // copied
  EXPECT_EQ(Face(), hovered);
  EXPECT_EQ(dcState(), painted);
  // The form shows the copy (inside the window's rounded corners).
  const gdi::PixelSurface frame = session_.Form().Frame();
  const int stride = b.SurfaceImage().stride;
  for (int y = 3; y < 22; ++y) {
    const std::uint32_t* row = frame.pixels + (kTop + y) * frame.stride + kLeft;
    ASSERT_TRUE(std::equal(row + 3, row + 94, hovered.begin() + y * stride + 3)) << "row " << y;
  }
}

TEST(FaceCacheScaledTest, AKeptFaceHoldsEveryDevicePixel) {
  display::headless::Session session(4800, 3600, 2);
  auto& b = static_cast<VemoXPButton&>(
      session.Host("VemoXPButton1", std::make_unique<VemoXPButton>(), {10, 10, 107, 35}).Object());
  session.Show();
  b.SetButtonType(TypeWindowsXP);
  b.SetCaption("Solve");
  const auto face = [&] {
    const gdi::PixelSurface img = b.SurfaceImage();
    return std::vector<std::uint32_t>(
        img.pixels, img.pixels + static_cast<std::ptrdiff_t>(img.stride) * img.height);
  };
  session.Person().MoveTo(30, 20);  // painted
  const std::vector<std::uint32_t> hovered = face();
  session.Person().MoveTo(300, 200);
  session.Screen().Advance(10);
  ASSERT_NE(face(), hovered);
  session.Person().MoveTo(30, 20);  // copied
  EXPECT_EQ(face(), hovered);
}

// Where the DC would not let a paint reach every pixel of the surface its own way, a repaint is
// drawn, never copied: a copy would fill what the paint leaves alone.
TEST_F(FaceCacheTest, ADcThatIsClippedMovedOrGivenAnotherFontIsPaintedForReal) {
  VemoXPButton& b = Host();
  b.SetButtonType(TypeWindowsXP);
  b.SetCaption("Solve");
  Repaint();  // kept
  const std::vector<std::uint32_t> kept = Face();
  const gdi::ScopedObject clip(gdi::CreateRectRgn(10, 0, 97, 25));
  gdi::LOGFONT large;
  large.lfHeight = -20;
  large.lfFaceName = "Verdana";
  const gdi::ScopedObject largeFont(gdi::CreateFontIndirect(&large));
  const gdi::HDC dc = b.hDC();
  const struct {
    const char* dc;
    std::function<void()> set, reset;
  } cases[] = {
      {"clipped", [&] { gdi::SelectClipRgn(dc, clip.get()); },
       [&] { gdi::SelectClipRgn(dc, gdi::HRGN{}); }},
      {"origin moved", [&] { gdi::SetViewportOrgEx(dc, 10, 0, nullptr); },
       [&] { gdi::SetViewportOrgEx(dc, 0, 0, nullptr); }},
      {"another font", [&] { gdi::SelectObject(dc, largeFont.get()); },
       [&] { gdi::SelectObject(dc, b.Font()->Handle()); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dc);
    // A marker in the columns that the clipped and the moved paint leave alone.
    const gdi::PixelSurface img = b.SurfaceImage();
    img.pixels[5 * img.stride + 5] = kMarker;
    c.set();
    Repaint();
    c.reset();
    EXPECT_NE(Face(), kept);
    Repaint();
    EXPECT_EQ(Face(), kept);
  }
}

TEST_F(FaceCacheTest, TheTransparentLookShowsWhatIsBehindItNow) {
  session_.Form().SetBackColor(0x336699);
  forms::PropertyBag stored;
  stored.WriteInt32("BTYPE", TypeTransparent);
  site_ =
      &session_.Host("VemoXPButton1", std::make_unique<VemoXPButton>(), {10, 10, 107, 35}, &stored);
  button_ = &static_cast<VemoXPButton&>(site_->Object());
  session_.Show();
  EXPECT_EQ(Pixel(1, 12), 0x336699u);
  session_.Form().SetBackColor(0x996633);
  button_->Refresh();  // takes the parent's pixels again, then repaints the same look
  EXPECT_EQ(Pixel(1, 12), 0x996633u);
}

}  // namespace
}  // namespace vemo
