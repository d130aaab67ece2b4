#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "button/vemo_xp_button.h"
#include "calculator_fixture.h"
#include "platform/forms/application/application.h"
#include "platform/forms/error.h"
#include "platform/forms/hosting/user_control_site.h"
#include "platform/forms/units/units.h"

namespace app_test {
namespace {

TEST_F(Calculator, OpensCentredWithTheFocusInB) {
  EXPECT_EQ(Form().Caption(), "ماشين حساب معادله درجه دوم");
  EXPECT_EQ(Form().ClientPixelWidth(), 311);
  EXPECT_EQ(Form().ClientPixelHeight(), 195);
  // (1024 - 311) / 2 and (768 - 195) / 2 on the virtual screen, halves floored.
  EXPECT_EQ(Form().ScreenPosition(), (gdi::POINT{356, 286}));
  EXPECT_EQ(Focus(), "Text1");
  ASSERT_NE(Form().Picture(), nullptr);
  EXPECT_EQ(Form().Picture()->PixelWidth(), 311);
  EXPECT_EQ(Form().Picture()->PixelHeight(), 196);
  ASSERT_NE(Form().Icon(), nullptr);
  EXPECT_EQ(Form().Icon()->PixelWidth(), 32);
}

// The window's own close and minimise buttons are no Tab stops, as a title bar's are not.
TEST_F(Calculator, TabGoesRoundTheFocusableControlsFromB) {
  std::vector<std::string> order{Focus()};
  for (int i = 0; i < 6; ++i) {
    Key(forms::kKeyTab);
    order.push_back(Focus());
  }
  EXPECT_EQ(order, (std::vector<std::string>{"Text1", "Text3", "Text2", "VemoXPButton1", "Text8",
                                             "Text7", "Text1"}));
  Key(forms::kKeyTab, forms::kShiftMask);
  EXPECT_EQ(Focus(), "Text7");
}

TEST_F(Calculator, NoTabCycleFromAnyBoxLandsOnTheCloseOrMinimiseButton) {
  for (const char* box : {"Text1", "Text3", "Text2", "Text8", "Text7"}) {
    for (const std::int16_t shift : {std::int16_t{0}, std::int16_t{forms::kShiftMask}}) {
      Click(box);
      for (int i = 0; i < 7; ++i) {
        Key(forms::kKeyTab, shift);
        EXPECT_NE(Focus(), "VemoXPButton2") << box << " shift " << shift << " step " << i;
        EXPECT_NE(Focus(), "VemoXPButton3") << box << " shift " << shift << " step " << i;
      }
    }
  }
}

// Click A, type, Tab, type, Tab, type, Return: the typing lands where the focus is, and the
// window stays.
TEST_F(Calculator, TabTypeTabTypeTabReturnNeverCloses) {
  struct Ended {};
  forms::Application::Get().SetEndHandler([] { throw Ended{}; });
  Click("Text2");
  TypeText("1");
  for (const char* typed : {"-3", "2"}) {
    Key(forms::kKeyTab);
    TypeText(typed);
  }
  EXPECT_NO_THROW(Key(forms::kKeyReturn));
  EXPECT_EQ(Form().GetWindowState(), forms::WindowState::Normal);
  forms::Application::Get().SetEndHandler(nullptr);
}

// The default look is worn by the button Return would click: the focused button, else the
// form's default; each button is drawn again when it gains or loses it.
TEST_F(Calculator, TheDefaultLookFollowsTheFocus) {
  auto button = [&](const char* name) -> vemo::VemoXPButton& {
    return dynamic_cast<vemo::VemoXPButton&>(Form().Get<forms::UserControlSite>(name).Object());
  };
  auto image = [&](const char* name) {
    const gdi::PixelSurface s = button(name).SurfaceImage();
    return std::vector<std::uint32_t>(s.pixels, s.pixels + s.stride * s.height);
  };
  auto wearing = [&] {
    std::vector<std::string> names;
    for (const char* name : {"VemoXPButton1", "VemoXPButton2", "VemoXPButton3"}) {
      if (button(name).Ambient().displayAsDefault) names.push_back(name);
    }
    return names;
  };
  using Names = std::vector<std::string>;
  const auto solveAsDefault = image("VemoXPButton1");
  const auto minimisePlain = image("VemoXPButton3");
  EXPECT_EQ(wearing(), Names{"VemoXPButton1"}) << "in a box, the form's default";
  Form().Get<forms::UserControlSite>("VemoXPButton3").SetFocus();
  Screen().Process();
  EXPECT_EQ(wearing(), Names{"VemoXPButton3"}) << "the focused button, and it alone";
  EXPECT_NE(image("VemoXPButton1"), solveAsDefault);
  EXPECT_NE(image("VemoXPButton3"), minimisePlain);
  Click("Text8");
  EXPECT_EQ(wearing(), Names{"VemoXPButton1"});
  EXPECT_EQ(image("VemoXPButton1"), solveAsDefault);
  EXPECT_EQ(image("VemoXPButton3"), minimisePlain);
}

TEST_F(Calculator, DisabledDecorationButtonIgnoresTheMouse) {
  auto& site = Form().Get<forms::UserControlSite>("VemoXPButton4");
  auto& button = dynamic_cast<vemo::VemoXPButton&>(site.Object());
  EXPECT_FALSE(button.Enabled());
  const gdi::PixelSurface surface = button.SurfaceImage();
  const std::vector<std::uint32_t> before(surface.pixels,
                                          surface.pixels + surface.stride * surface.height);
  const gdi::POINT position = Form().ScreenPosition();
  Click("VemoXPButton4");
  Screen().Advance(50);
  const gdi::PixelSurface after = button.SurfaceImage();
  EXPECT_EQ(std::vector<std::uint32_t>(after.pixels, after.pixels + after.stride * after.height),
            before);
  EXPECT_EQ(Focus(), "Text1");
  EXPECT_EQ(Form().ScreenPosition(), position);
  EXPECT_EQ(Form().GetWindowState(), forms::WindowState::Normal);
}

TEST_F(Calculator, MinimiseButtonMinimisesTheWindow) {
  Click("VemoXPButton3");
  EXPECT_EQ(Form().GetWindowState(), forms::WindowState::Minimized);
  const auto* window = Screen().FindWindow(Form().hWnd().value);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->minimized);
}

// Return clicks the solve button, the form's default (drawn with the default look), from a
// coefficient box; on another focused button it clicks that one.
TEST_F(Calculator, ReturnSolvesThroughTheDefaultButton) {
  const auto& solve = Form().Get<forms::UserControlSite>("VemoXPButton1");
  EXPECT_EQ(Form().ReturnButton(), &solve);
  EXPECT_TRUE(solve.Object().Ambient().displayAsDefault);
  TypeCoefficients("1", "-3", "2");
  Key(forms::kKeyReturn);
  EXPECT_EQ(Text("Text4"), "1");
  EXPECT_EQ(Text("Text5"), "2");
  EXPECT_EQ(Focus(), "Text3") << "the focus stays where Return was pressed";
  Retype("Text2", "");
  Key(forms::kKeyReturn);
  EXPECT_EQ(Messages().back(), "please Enter A number");
  EXPECT_EQ(Focus(), "Text2");
  Form().Get<forms::UserControlSite>("VemoXPButton3").SetFocus();
  Key(forms::kKeyReturn);
  EXPECT_EQ(Form().GetWindowState(), forms::WindowState::Minimized);
}

TEST_F(Calculator, CloseButtonEndsTheProgramAtOnce) {
  struct Ended {};
  forms::Application::Get().SetEndHandler([] { throw Ended{}; });
  Type("Text2", "1");
  EXPECT_THROW(Click("VemoXPButton2"), Ended);
  forms::Application::Get().SetEndHandler(nullptr);
}

// Where a press lands on the client and which button presses.
struct DragCase {
  const char* what;
  gdi::POINT press;  // client pixels
  std::int16_t button;
  bool drags;
};

std::ostream& operator<<(std::ostream& os, const DragCase& d) {
  return os << d.what;
}

// Each press at every device scale: the arithmetic is in logical pixels, whatever the scale.
class Drag : public Calculator, public testing::WithParamInterface<std::tuple<DragCase, int>> {
 protected:
  Drag() : Calculator(std::get<1>(GetParam())) {}
};

TEST_P(Drag, MovesTheWindowOnlyFromTheBackground) {
  const DragCase& d = std::get<0>(GetParam());
  const gdi::POINT start = Form().ScreenPosition();
  MoveTo(ScreenPoint(d.press));
  Press(d.button);
  if (d.drags) {
    EXPECT_EQ(Form().DragFlag(), 1);
    EXPECT_EQ(Form().DragOffsetX(), static_cast<float>(forms::PixelsToTwips(d.press.x)));
    EXPECT_EQ(Form().DragOffsetY(), static_cast<float>(forms::PixelsToTwips(d.press.y)));
  }
  MoveTo({start.x + d.press.x + 25, start.y + d.press.y + 17});
  MoveTo({start.x + d.press.x + 40, start.y + d.press.y + 28});
  const gdi::POINT moved = d.drags ? gdi::POINT{start.x + 40, start.y + 28} : start;
  EXPECT_EQ(Form().ScreenPosition(), moved);
  // The point that was under the cursor stays under it: top and left in twips follow the cursor.
  if (d.drags) {
    EXPECT_EQ(Form().Top(), static_cast<float>(forms::PixelsToTwips(start.y + 28)));
    EXPECT_EQ(Form().Left(), static_cast<float>(forms::PixelsToTwips(start.x + 40)));
  }
  Release(d.button);
  EXPECT_EQ(Form().DragFlag(), 0);
  // After the release the window stays where it is.
  MoveTo({moved.x + d.press.x + 60, moved.y + d.press.y + 60});
  EXPECT_EQ(Form().ScreenPosition(), moved);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, Drag,
    testing::Combine(
        testing::Values(DragCase{"left on the background", {150, 12}, forms::kLeftButton, true},
                        DragCase{"right on the background", {150, 12}, forms::kRightButton, true},
                        DragCase{
                            "middle on the background", {300, 180}, forms::kMiddleButton, true},
                        DragCase{"on the equation label", {60, 56}, forms::kLeftButton, false},
                        DragCase{"on a text box", {80, 73}, forms::kLeftButton, false},
                        DragCase{"on the solve button", {80, 164}, forms::kLeftButton, false}),
        testing::Values(1, 2)));

class AtScale : public Calculator, public testing::WithParamInterface<int> {
 protected:
  AtScale() : Calculator(GetParam()) {}
};

TEST_P(AtScale, HoverAndClicksLandOnTheSameLogicalPixels) {
  auto& site = Form().Get<forms::UserControlSite>("VemoXPButton1");
  const auto& button = dynamic_cast<vemo::VemoXPButton&>(site.Object());
  MoveTo(CentreOf("VemoXPButton1"));
  Screen().Advance(10);
  EXPECT_TRUE(button.State().isOver);
  // The button's cut-away corner belongs to the window behind it.
  const gdi::POINT corner = ScreenPoint({32, 152});
  EXPECT_EQ(forms::WindowFromPoint(corner), Form().hWnd());
  MoveTo(corner);
  Screen().Advance(10);
  EXPECT_FALSE(button.State().isOver);
  TypeCoefficients("1", "-3", "2");
  Click("VemoXPButton1");
  EXPECT_EQ(Text("Text4"), "1");
  EXPECT_EQ(Text("Text5"), "2");
  EXPECT_EQ(Form().Frame().width, 311 * GetParam());
}

INSTANTIATE_TEST_SUITE_P(Scales, AtScale, testing::Values(1, 2, 3));

TEST_F(Calculator, DragsAfterAMessageBox) {
  Click("VemoXPButton1");
  ASSERT_EQ(Messages(), std::vector<std::string>{"please Enter A number"});
  const gdi::POINT start = Form().ScreenPosition();
  MoveTo(ScreenPoint({150, 12}));
  Press(forms::kRightButton);
  MoveTo(ScreenPoint({190, 40}));
  Release(forms::kRightButton);
  EXPECT_EQ(Form().ScreenPosition(), (gdi::POINT{start.x + 40, start.y + 28}));
}

TEST_F(Calculator, MoveWithoutAPressDoesNotDrag) {
  const gdi::POINT start = Form().ScreenPosition();
  MoveTo(ScreenPoint({150, 12}));
  MoveTo(ScreenPoint({190, 40}));
  EXPECT_EQ(Form().ScreenPosition(), start);
  EXPECT_EQ(Form().DragFlag(), 0);
}

// The screen, recording every move of the window that the program asks for.
class MoveRecorder : public display::headless::HeadlessDisplay {
 public:
  void MoveWindow(std::uint32_t window, gdi::POINT position) override {
    moves.push_back(position);
    HeadlessDisplay::MoveWindow(window, position);
  }
  std::vector<gdi::POINT> moves;
};

TEST(Form1Drag, MovesVerticallyFirstThenHorizontally) {
  MoveRecorder screen;
  screen.Attach();
  app::Form1 form;
  form.Show();
  screen.Process();
  const gdi::POINT start = form.ScreenPosition();
  display::headless::Person person(form, screen);
  person.MoveTo(150, 12);
  person.Press();
  screen.moves.clear();
  person.MoveTo(190, 40);
  EXPECT_EQ(screen.moves,
            (std::vector<gdi::POINT>{{start.x, start.y + 28}, {start.x + 40, start.y + 28}}));
  person.Release();
}

std::vector<std::uint32_t> FirstFrame(app::Form1& form,
                                      display::headless::HeadlessDisplay& screen) {
  form.Show();
  screen.Process();
  const gdi::PixelSurface f = form.Frame();
  std::vector<std::uint32_t> pixels(f.pixels, f.pixels + f.stride * f.height);
  form.Hide();
  return pixels;
}

TEST(Form1File, TheCommittedFormFileGivesTheBuiltInWindow) {
  const std::filesystem::path resources = std::filesystem::path(VEMO_SOURCE_DIR) / "app/resources";
  display::headless::HeadlessDisplay screen;
  screen.Attach();
  app::Form1 builtIn;
  const std::vector<std::uint32_t> expected = FirstFrame(builtIn, screen);

  app::Form1 fromFile(resources / "form1.json");
  EXPECT_EQ(FirstFrame(fromFile, screen), expected);

  // A copy without the pictures beside it takes the built-in ones.
  const std::filesystem::path folder = testing::TempDir() + "/form1_copy";
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file(resources / "form1.json", folder / "form1.json",
                             std::filesystem::copy_options::overwrite_existing);
  app::Form1 copy(folder / "form1.json");
  EXPECT_EQ(FirstFrame(copy, screen), expected);
}

TEST(Form1File, APictureNeitherBesideNorBuiltInIsAnError) {
  std::ifstream in(std::filesystem::path(VEMO_SOURCE_DIR) / "app/resources/form1.json");
  std::string layout((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t at = layout.find("background.jpg");
  ASSERT_NE(at, std::string::npos);
  layout.replace(at, std::string_view("background.jpg").size(), "no-such-picture.jpg");
  const std::filesystem::path path = testing::TempDir() + "/form1_missing_picture.json";
  std::ofstream(path) << layout;

  display::headless::HeadlessDisplay screen;
  screen.Attach();
  try {
    app::Form1 form(path);
    ADD_FAILURE() << "the form loaded without its picture";
  } catch (const forms::RuntimeError& e) {
    EXPECT_NE(std::string(e.what()).find("no-such-picture.jpg"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace app_test
