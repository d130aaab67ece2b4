// The form runtime's composition: a 311 x 195 form like the calculator's, with its background
// picture, labels, text boxes and four user controls, composed into its frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/display/headless/host.h"
#include "platform/forms/form.h"
#include "platform/forms/hosting/user_control.h"

namespace {

// A user control that paints its face once, as a button does into its persistent image.
class FaceControl : public forms::UserControl {
 public:
  void OnResize() override {
    Cls();
    const gdi::RECT face{1, 1, ScaleWidth() - 1, ScaleHeight() - 1};
    const gdi::HBRUSH brush = gdi::CreateSolidBrush(gdi::RGB(236, 233, 216));
    gdi::FillRect(hDC(), &face, brush);
    gdi::DeleteObject(brush);
    // Rounded corners, as the button's shape cuts them.
    const gdi::HRGN shape = gdi::CreateRectRgn(0, 0, ScaleWidth(), ScaleHeight());
    const gdi::HRGN corner = gdi::CreateRectRgn(0, 0, 2, 1);
    gdi::CombineRgn(shape, shape, corner, gdi::RGN_DIFF);
    gdi::DeleteObject(corner);
    forms::SetWindowRgn(hWnd(), shape, 1);
  }
};

struct CalculatorLikeForm {
  CalculatorLikeForm() : session(4665, 2925) {
    forms::Form& form = session.Form();
    std::vector<std::uint32_t> pixels(311 * 196);
    for (std::size_t i = 0; i < pixels.size(); ++i)
      pixels[i] = static_cast<std::uint32_t>(i * 2654435761u) & 0xFFFFFF;
    form.SetPicture(forms::Picture::FromBitmap(gdi::CreateBitmap(311, 196, 1, 32, pixels.data())));
    // Name, position and size in twips, and the text shown.
    struct Placed {
      const char* name;
      float l, t, w, h;
      const char* text;
    };
    const Placed labels[] = {{"Label2", 240, 1380, 135, 255, "B"},
                             {"Label3", 240, 990, 135, 255, "A"},
                             {"Label5", 240, 1720, 135, 255, "C"},
                             {"Label1", 3600, 1680, 255, 255, "دلتا"},
                             {"Label4", 3600, 1440, 375, 255, ": X2 "},
                             {"Label7", 3600, 1080, 375, 255, ": X1"},
                             {"Label8", 720, 720, 1215, 255, "(A)x2+(B)x+(C)"},
                             {"Label6", 3480, 2040, 615, 255, "جزر دلتا"}};
    for (const auto& l : labels) {
      forms::Label& label = form.AddLabel(l.name);
      label.Move(l.l, l.t, l.w, l.h);
      label.SetCaption(l.text);
    }
    const Placed boxes[] = {
        {"Text1", 480, 1320, 1455, 285, "-3"},   {"Text3", 480, 1680, 1455, 285, "2"},
        {"Text4", 2400, 960, 1050, 285, "1"},    {"Text5", 2400, 1320, 1050, 285, "2"},
        {"Text6", 190, 360, 4215, 285, "وضعيت"}, {"Text2", 480, 960, 1455, 285, "1"},
        {"Text8", 2400, 1680, 1050, 285, "1"},   {"Text7", 2400, 2040, 1050, 285, "1"}};
    for (const auto& b : boxes) {
      forms::TextBox& box = form.AddTextBox(b.name);
      box.Move(b.l, b.t, b.w, b.h);
      box.SetText(b.text);
    }
    const struct {
      const char* name;
      float l, t, w, h;
    } buttons[] = {{"VemoXPButton1", 480, 2280, 1455, 375},
                   {"VemoXPButton2", 4080, 60, 255, 255},
                   {"VemoXPButton3", 3360, 60, 255, 255},
                   {"VemoXPButton4", 3720, 60, 255, 255}};
    for (const auto& b : buttons) {
      session.Host(b.name, std::make_unique<FaceControl>(), b.l, b.t, b.w, b.h);
    }
    session.Show();
  }
  display::headless::Session session;
};

// A frame as the loop composes it: labels and boxes unchanged, the controls' images copied.
void ComposeForm(benchmark::State& state) {
  CalculatorLikeForm calculator;
  forms::Form& form = calculator.session.Form();
  form.Compose();
  for (auto _ : state) {
    form.Invalidate();
    form.Compose();
    benchmark::DoNotOptimize(form.Frame().pixels);
  }
}
BENCHMARK(ComposeForm)->Unit(benchmark::kMicrosecond);

// The same with the background layer (picture and every label's text) redrawn each time.
void ComposeFormRelayout(benchmark::State& state) {
  CalculatorLikeForm calculator;
  forms::Form& form = calculator.session.Form();
  for (auto _ : state) {
    form.InvalidateBackground();
    form.Compose();
    benchmark::DoNotOptimize(form.Frame().pixels);
  }
}
BENCHMARK(ComposeFormRelayout)->Unit(benchmark::kMicrosecond);

}  // namespace
