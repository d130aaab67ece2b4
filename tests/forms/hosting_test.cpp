// Hosting a user control: lifecycle order, extender, ambient, surface, change notification.
#include <functional>
#include "platform/forms/controls/window.h"
#include "platform/forms/error.h"
#include "platform/forms/hosting/control_registry.h"

#include "platform/forms/units/units.h"
#include "tests/forms/fixture.h"

namespace formstest {
namespace {

using ::testing::ElementsAre;

TEST_F(FormTest, NewControlGetsInitPropertiesThenResizeThenShow) {
  AddLogging("Btn", 150, 150, 1500, 450);
  session.Show();
  EXPECT_THAT(Take(), ElementsAre("Btn Initialize", "Btn InitProperties", "Btn Resize 100x30",
                                  "Btn Show", "Btn GotFocus"));
  forms::Control& site = *form().FindControl("Btn");
  site.SetVisible(false);
  site.SetVisible(true);
  form().Hide();
  form().RemoveAllControls();
  EXPECT_THAT(Take(),
              ElementsAre("Btn LostFocus", "Btn Hide", "Btn Show", "Btn Hide", "Btn Terminate"));
}

TEST_F(FormTest, ASessionHostsAtPixelsWhatItHostsAtTheirTwips) {
  const forms::UserControlSite& site =
      session.Host("Px", std::make_unique<LoggingControl>(nullptr), gdi::RECT{10, 20, 107, 45});
  EXPECT_EQ(site.Left(), 150);
  EXPECT_EQ(site.Top(), 300);
  EXPECT_EQ(site.Width(), 1455);
  EXPECT_EQ(site.Height(), 375);
  EXPECT_EQ(site.PixelRect(), (gdi::RECT{10, 20, 107, 45}));
}

TEST_F(FormTest, DisablingTheFocusedControlTakesTheFocusAway) {
  LoggingControl& c = AddLogging("Btn", 150, 150, 1500, 450);
  session.Show();
  Take();
  c.SetSurfaceEnabled(false);
  EXPECT_THAT(Take(), ElementsAre("Btn LostFocus"));
  EXPECT_EQ(form().ActiveControl(), nullptr);
}

TEST_F(FormTest, StoredControlGetsReadPropertiesAndSavesWhenAsked) {
  forms::PropertyBag stored;
  stored.WriteString("TX", "Solve");
  LoggingControl& c = AddLogging("Btn", 0, 0, 300, 300, &stored);
  session.Show();
  EXPECT_THAT(Take(), ElementsAre("Btn Initialize", "Btn ReadProperties", "Btn Resize 20x20",
                                  "Btn Show", "Btn GotFocus"));
  EXPECT_EQ(c.caption, "Solve");
  forms::PropertyBag saved = form().Get<forms::UserControlSite>("Btn").Save();
  EXPECT_EQ(saved.ReadString("tx", "?"), "Solve");
  EXPECT_THAT(Take(), ElementsAre("Btn WriteProperties"));
}

TEST_F(FormTest, SettingTheHeightInTwipsResizesAtOnce) {
  LoggingControl& c = AddLogging("Btn", 0, 0, 1500, 450);
  session.Show();
  Take();
  c.SetHeightTwips(0);
  EXPECT_THAT(Take(), ElementsAre("Btn Resize 100x0"));
  EXPECT_EQ(c.ScaleHeight(), 0);
  c.SetHeightTwips(c.ScaleY(30, forms::ScaleMode::Pixels, forms::ScaleMode::Twips));
  EXPECT_THAT(Take(), ElementsAre("Btn Resize 100x30"));
  EXPECT_FLOAT_EQ(c.ScaleX(2540, forms::ScaleMode::Himetric, forms::ScaleMode::Pixels), 96.0f);
}

TEST_F(FormTest, SurfaceImageSurvivesAShrinkAndGrow) {
  LoggingControl& c = AddLogging("Btn", 0, 0, 150, 150);
  session.Show();
  gdi::SetPixelV(c.hDC(), 3, 7, gdi::RGB(1, 2, 3));
  c.SetHeightTwips(0);
  c.SetHeightTwips(150);
  EXPECT_EQ(gdi::GetPixel(c.hDC(), 3, 7), gdi::RGB(1, 2, 3));
}

TEST_F(FormTest, RefreshNowShowsTheSurfaceAtOnce) {
  LoggingControl& c = AddLogging("Btn", 150, 150, 150, 150);  // pixels 10..19
  session.Show();
  const auto* window = screen().FindWindow(form().hWnd().value);
  ASSERT_NE(window, nullptr);
  gdi::SetPixelV(c.hDC(), 2, 3, gdi::RGB(9, 8, 7));
  EXPECT_NE(window->pixels[13 * window->width + 12], gdi::RGB(9, 8, 7));
  c.RefreshNow();
  EXPECT_EQ(window->pixels[13 * window->width + 12], gdi::RGB(9, 8, 7));
}

// The form is composed and presented when something marked it: a drawing call on a control's
// DC (even one that leaves every pixel as it was), not a comparison of frames; a resting
// pointer and a running clock present nothing.
TEST_F(FormTest, AFormIsPresentedOnlyWhenSomethingDrewOnIt) {
  LoggingControl& c = AddLogging("Btn", 150, 150, 150, 150);  // pixels 10..19
  session.Show();
  const auto* window = screen().FindWindow(form().hWnd().value);
  ASSERT_NE(window, nullptr);
  const auto presentsAfter = [&](const std::function<void()>& step) {
    const int before = window->presents;
    step();
    screen().Process();
    return window->presents - before;
  };
  EXPECT_EQ(presentsAfter([&] { screen().Advance(5000); }), 0) << "the clock alone";
  EXPECT_EQ(presentsAfter([&] { session.Person().MoveTo(12, 12); }), 0) << "a move over a control";
  const gdi::COLORREF same = gdi::GetPixel(c.hDC(), 2, 3);
  EXPECT_EQ(presentsAfter([&] { gdi::SetPixelV(c.hDC(), 2, 3, same); }), 1)
      << "a drawing call, though it changes no pixel";
  EXPECT_EQ(presentsAfter([&] {}), 0) << "once shown, the mark is gone";
  EXPECT_EQ(presentsAfter([&] {
              const gdi::HDC dc = forms::GetDC(c.hWnd());
              gdi::GetPixel(dc, 1, 1);
              forms::ReleaseDC(c.hWnd(), dc);
            }),
            0)
      << "a DC from GetDC that was only read";
  EXPECT_EQ(presentsAfter([&] {
              const gdi::HDC dc = forms::GetDC(c.hWnd());
              gdi::SetPixelV(dc, 1, 1, gdi::RGB(1, 2, 3));
              forms::ReleaseDC(c.hWnd(), dc);
            }),
            1)
      << "a DC from GetDC that was drawn on";
  EXPECT_EQ(window->pixels[11 * window->width + 11], gdi::RGB(1, 2, 3));
  EXPECT_EQ(presentsAfter([&] { c.Cls(); }), 1) << "Cls";
}

TEST_F(FormTest, FormMovesAtOnceCentresAtStartAndMinimises) {
  session.Show();
  EXPECT_EQ(form().ScreenPosition(), (gdi::POINT{(1024 - 311) / 2, (768 - 195) / 2}));
  const auto* window = screen().FindWindow(form().hWnd().value);
  ASSERT_NE(window, nullptr);
  form().SetTop(1500);
  EXPECT_EQ(window->position.y, 100) << "each set applies before the next statement";
  form().SetLeft(-150);
  EXPECT_EQ(window->position.x, -10);
  form().SetWindowState(forms::WindowState::Minimized);
  EXPECT_TRUE(window->minimized);
  EXPECT_FALSE(forms::WindowFromPoint({0, 110})) << "a minimised window is not under the cursor";
}

TEST_F(FormTest, AmbientReportsNameModeAndDefault) {
  LoggingControl& c = AddLogging("VemoXPButton1", 0, 0, 300, 300);
  session.Show();
  Take();
  EXPECT_EQ(c.Ambient().displayName, "VemoXPButton1");
  EXPECT_TRUE(c.Ambient().userMode);
  EXPECT_FALSE(c.Ambient().displayAsDefault);
  form().SetDefaultControl(form().FindControl("VemoXPButton1"));
  EXPECT_TRUE(c.Ambient().displayAsDefault);
  form().SetUserMode(false);
  EXPECT_FALSE(c.Ambient().userMode);
  forms::Application::Get().SystemColorsChanged();
  EXPECT_THAT(Take(), ElementsAre("VemoXPButton1 AmbientChanged DisplayAsDefault",
                                  "VemoXPButton1 AmbientChanged UserMode",
                                  "VemoXPButton1 AmbientChanged SystemColors"));
}

TEST_F(FormTest, PropertyChangedIsRecordedByTheHost) {
  LoggingControl& c = AddLogging("Btn", 0, 0, 300, 300);
  c.PropertyChanged("BCOL");
  c.PropertyChanged("TX");
  EXPECT_THAT(form().Get<forms::UserControlSite>("Btn").ChangedProperties(),
              ElementsAre("BCOL", "TX"));
}

TEST_F(FormTest, MousePointerAndMouseIconRefuseBadValues) {
  LoggingControl& c = AddLogging("Btn", 0, 0, 300, 300);
  for (std::int16_t ok : {std::int16_t{0}, std::int16_t{15}, std::int16_t{99}}) {
    c.SetSurfaceMousePointer(ok);
    EXPECT_EQ(c.SurfaceMousePointer(), ok);
  }
  for (int bad : {-1, 16, 98, 100}) {
    try {
      c.SetSurfaceMousePointer(static_cast<std::int16_t>(bad));
      ADD_FAILURE() << bad << " was taken";
    } catch (const forms::RuntimeError& e) {
      EXPECT_EQ(e.Number(), 380);
      EXPECT_STREQ(e.what(), "Invalid property value");
    }
  }
  EXPECT_EQ(c.SurfaceMousePointer(), 99);
  const forms::PicturePtr bitmap =
      forms::Picture::FromBitmap(gdi::CreateBitmap(4, 4, 1, 32, nullptr));
  EXPECT_THROW(c.SetSurfaceMouseIcon(bitmap), forms::RuntimeError);
  EXPECT_EQ(c.SurfaceMouseIcon(), nullptr);
}

TEST_F(FormTest, SurfaceFontChangesReachTheDC) {
  LoggingControl& c = AddLogging("Btn", 0, 0, 1500, 450);
  session.Show();
  gdi::TEXTMETRIC small, large;
  gdi::GetTextMetrics(c.hDC(), &small);
  c.SurfaceFont()->SetSize(24);
  gdi::GetTextMetrics(c.hDC(), &large);
  EXPECT_GT(large.tmHeight, small.tmHeight);
  const int fontsBefore = gdi::LiveObjectCount(gdi::ObjectKind::Font);
  for (int i = 0; i < 5; ++i) c.SurfaceFont()->SetBold(i % 2 == 0);
  gdi::GetTextMetrics(c.hDC(), &large);
  EXPECT_EQ(gdi::LiveObjectCount(gdi::ObjectKind::Font), fontsBefore) << "replaced fonts are freed";
}

TEST_F(FormTest, WindowServicesAnswerForOurWindows) {
  LoggingControl& c = AddLogging("Btn", 300, 450, 1500, 450);
  form().SetBackColor(gdi::RGB(10, 20, 30));
  form().SetForeColor(gdi::RGB(40, 50, 60));
  session.Show();
  const forms::HWND hwnd = c.hWnd();
  EXPECT_EQ(forms::GetParent(hwnd), form().hWnd());
  EXPECT_FALSE(forms::GetParent(form().hWnd()));
  gdi::RECT rect;
  ASSERT_TRUE(forms::GetClientRect(hwnd, &rect));
  EXPECT_EQ(rect, (gdi::RECT{0, 0, 100, 30}));
  ASSERT_TRUE(forms::GetClientRect(form().hWnd(), &rect));
  EXPECT_EQ(rect, (gdi::RECT{0, 0, 311, 195}));

  const gdi::HDC parent = forms::GetDC(forms::GetParent(hwnd));
  EXPECT_EQ(gdi::GetBkColor(parent), gdi::RGB(10, 20, 30));
  EXPECT_EQ(gdi::GetTextColor(parent), gdi::RGB(40, 50, 60));
  EXPECT_EQ(gdi::GetPixel(parent, 5, 5), gdi::RGB(10, 20, 30));
  EXPECT_EQ(forms::ReleaseDC(form().hWnd(), parent), 1);

  const gdi::POINT origin = form().ScreenPosition();
  EXPECT_EQ(forms::WindowFromPoint({origin.x + 25, origin.y + 35}), hwnd);
  EXPECT_EQ(forms::WindowFromPoint({origin.x + 5, origin.y + 5}), form().hWnd());
  EXPECT_FALSE(forms::WindowFromPoint({0, 0}));
}

TEST_F(FormTest, AnotherFormOverThePointWins) {
  LoggingControl& c = AddLogging("Btn", 0, 0, 1500, 450);
  session.Show();
  const gdi::POINT origin = form().ScreenPosition();
  {
    forms::Form cover("Cover");
    cover.SetClientSize(300, 300);
    cover.SetStartCentered(false);
    cover.SetLeft(static_cast<float>(forms::PixelsToTwips(origin.x)));
    cover.SetTop(static_cast<float>(forms::PixelsToTwips(origin.y)));
    cover.Show();
    EXPECT_EQ(forms::WindowFromPoint({origin.x + 5, origin.y + 5}), cover.hWnd());
    EXPECT_EQ(forms::WindowFromPoint({origin.x + 50, origin.y + 5}), c.hWnd());
  }
  EXPECT_EQ(forms::WindowFromPoint({origin.x + 5, origin.y + 5}), c.hWnd());
}

TEST_F(FormTest, WindowRegionsAreOwnedAndStaleHandlesFailQuietly) {
  LoggingControl& c = AddLogging("Btn", 0, 0, 150, 150);
  const int before = gdi::LiveObjectCount(gdi::ObjectKind::Region);
  EXPECT_EQ(forms::SetWindowRgn(c.hWnd(), gdi::CreateRectRgn(0, 0, 5, 5), 1), 1);
  EXPECT_EQ(forms::SetWindowRgn(c.hWnd(), gdi::CreateRectRgn(0, 0, 6, 6), 1), 1);
  EXPECT_EQ(gdi::LiveObjectCount(gdi::ObjectKind::Region), before + 1) << "the replaced one went";
  const forms::HWND stale = c.hWnd();
  form().RemoveAllControls();
  EXPECT_EQ(gdi::LiveObjectCount(gdi::ObjectKind::Region), before) << "the window's last went too";
  EXPECT_EQ(forms::SetWindowRgn(stale, gdi::CreateRectRgn(0, 0, 5, 5), 1), 0);
  EXPECT_EQ(gdi::LiveObjectCount(gdi::ObjectKind::Region), before) << "a refused region is freed";
  gdi::RECT rect{1, 2, 3, 4};
  EXPECT_FALSE(forms::GetClientRect(stale, &rect));
  EXPECT_FALSE(forms::GetParent(stale));
  EXPECT_FALSE(forms::GetDC(stale));
  EXPECT_FALSE(forms::SetCapture(stale));
  EXPECT_FALSE(forms::GetCapture());
}

TEST_F(FormTest, RegistryCreatesKindsByName) {
  forms::RegisterUserControl("LoggingTestKind",
                             [this] { return std::make_unique<LoggingControl>(&log); });
  EXPECT_TRUE(forms::IsUserControlKind("loggingtestkind"));
  forms::UserControlSite& site = form().AddUserControl("Made", std::string_view("LoggingTestKind"));
  EXPECT_EQ(site.Kind(), "LoggingTestKind");
  EXPECT_THROW(form().AddUserControl("Nope", std::string_view("NoSuchKind")), forms::RuntimeError);
}

}  // namespace
}  // namespace formstest
