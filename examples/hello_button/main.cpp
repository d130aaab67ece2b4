// hello_button: a few VemoXPButtons in different looks, one toggling and one with a picture,
// with their events printed.
//
//   hello_button [--headless] [--screenshot FILE.png]
#include <iostream>
#include <string>

#include "button/button_type.h"
#include "button/vemo_xp_button.h"
#include "common/run_form.h"
#include "platform/forms/error.h"
#include "platform/forms/form.h"
#include "platform/forms/pictures/picture.h"

namespace {

// [host-button]
// Hosts a button at (left, top) in twips, 1455 x 375 (97 x 25 pixels), started so that the
// properties written next are not replaced by a new instance's.
vemo::VemoXPButton& AddButton(forms::Form& form, const std::string& name, float left, float top) {
  forms::UserControlSite& site = form.AddUserControl(name, vemo::VemoXPButton::kKind);
  site.Move(left, top, 1455, 375);
  site.Start();
  return static_cast<vemo::VemoXPButton&>(site.Object());
}
// [host-button]

void Build(forms::Form& form) {
  form.SetCaption("Hello, buttons");
  form.SetClientSize(3855, 2535);  // twips: 257 x 169 pixels
  form.SetBackColor(0xE0E0E0);

  // [handle-events]
  vemo::VemoXPButton& save = AddButton(form, "Save", 360, 360);
  save.SetButtonType(vemo::TypeWindowsXP);
  save.SetCaption("&Save");
  save.Click.Connect([] { std::cout << "Save: Click\n"; });
  save.MouseDown.Connect([](std::int16_t& button, std::int16_t&, float& x, float& y) {
    std::cout << "Save: MouseDown button " << button << " at " << x << ", " << y << "\n";
  });
  // [handle-events]

  vemo::VemoXPButton& toggle = AddButton(form, "Toggle", 2040, 360);
  toggle.SetButtonType(vemo::TypeGlossGradient);
  toggle.SetCaption("Toggle");
  toggle.SetCheckBoxBehaviour(true);
  toggle.Click.Connect([&toggle] {
    std::cout << "Toggle: Click, Value " << (toggle.Value() ? "True" : "False") << "\n";
  });

  vemo::VemoXPButton& star = AddButton(form, "Star", 360, 1080);
  star.SetButtonType(vemo::TypeOval);
  star.SetCaption("Star");
  star.SetPictureNormal(forms::LoadPicture(EXAMPLE_DIR "/star.png"));
  star.SetMaskColor(0xFF00FF);  // the picture's magenta is not drawn
  star.SetUseMaskColor(true);
  star.MouseOver.Connect([] { std::cout << "Star: MouseOver\n"; });
  star.MOUSEOUT.Connect([] { std::cout << "Star: MOUSEOUT\n"; });

  vemo::VemoXPButton& close = AddButton(form, "Close", 2040, 1800);
  close.SetButtonType(vemo::TypeFlatHot3D);
  close.SetCaption("&Close");
  close.Click.Connect([&form] { form.Hide(); });  // the message loop ends with the last form
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<example::Options> options = example::ParseOptions(argc, argv);
  if (!options) return 2;
  try {
    // [create-form]
    vemo::RegisterVemoXPButton();  // the control's kind, for AddUserControl and form files
    forms::Form form("Hello");
    Build(form);
    return example::RunForm(form, *options);
    // [create-form]
  } catch (const forms::RuntimeError& error) {
    std::cerr << "hello_button: " << error.Describe() << "\n";
    return 1;
  }
}
