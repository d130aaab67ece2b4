// WindowFromPoint keeps its last answer until the window tree changes: every change that can
// move the answer must be seen at once, on the very point that was asked before.
#include <functional>
#include <memory>

#include "platform/forms/controls/window.h"
#include "tests/forms/fixture.h"

namespace formstest {
namespace {

TEST_F(FormTest, EveryChangeOfTheWindowTreeMovesTheKeptHitTest) {
  LoggingControl& c = AddLogging("Btn", 150, 150, 1500, 450);  // pixels (10, 10)-(110, 40)
  session.Show();
  forms::Control& site = *form().FindControl("Btn");
  const gdi::POINT origin = form().ScreenPosition();
  const gdi::POINT p{origin.x + 20, origin.y + 20};
  const forms::HWND none;
  std::unique_ptr<forms::Form> cover;
  LoggingControl* over = nullptr;

  const struct {
    const char* change;
    std::function<void()> make;
    std::function<forms::HWND()> answer;
  } steps[] = {
      {"moved away", [&] { site.Move(3000, 150, 1500, 450); }, [&] { return form().hWnd(); }},
      {"moved back", [&] { site.Move(150, 150, 1500, 450); }, [&] { return c.hWnd(); }},
      {"sized smaller", [&] { site.Move(150, 150, 150, 150); }, [&] { return form().hWnd(); }},
      {"sized back", [&] { site.Move(150, 150, 1500, 450); }, [&] { return c.hWnd(); }},
      {"hidden", [&] { site.SetVisible(false); }, [&] { return form().hWnd(); }},
      {"shown", [&] { site.SetVisible(true); }, [&] { return c.hWnd(); }},
      {"disabled", [&] { c.SetSurfaceEnabled(false); }, [&] { return form().hWnd(); }},
      {"enabled", [&] { c.SetSurfaceEnabled(true); }, [&] { return c.hWnd(); }},
      {"given a region without the point",
       [&] { forms::SetWindowRgn(c.hWnd(), gdi::CreateRectRgn(0, 0, 5, 5), 0); },
       [&] { return form().hWnd(); }},
      {"given the whole rectangle again", [&] { forms::SetWindowRgn(c.hWnd(), {}, 0); },
       [&] { return c.hWnd(); }},
      {"form moved", [&] { form().SetLeft(form().Left() + 30000); }, [&] { return none; }},
      {"form moved back", [&] { form().SetLeft(static_cast<float>(origin.x * 15)); },
       [&] { return c.hWnd(); }},
      {"form sized smaller", [&] { form().SetClientSize(150, 150); }, [&] { return none; }},
      {"form sized back", [&] { form().SetClientSize(4665, 2925); }, [&] { return c.hWnd(); }},
      {"form minimised", [&] { form().SetWindowState(forms::WindowState::Minimized); },
       [&] { return none; }},
      {"form restored", [&] { form().SetWindowState(forms::WindowState::Normal); },
       [&] { return c.hWnd(); }},
      {"form hidden", [&] { form().Hide(); }, [&] { return none; }},
      {"form shown", [&] { form().Show(); }, [&] { return c.hWnd(); }},
      {"another form stacked over it",
       [&] {
         cover = std::make_unique<forms::Form>("Cover");
         cover->SetClientSize(600, 600);
         cover->SetStartCentered(false);
         cover->SetLeft(static_cast<float>(origin.x * 15));
         cover->SetTop(static_cast<float>(origin.y * 15));
         cover->Show();
       },
       [&] { return cover->hWnd(); }},
      {"that form gone", [&] { cover.reset(); }, [&] { return c.hWnd(); }},
      {"a control added over it", [&] { over = &AddLogging("Over", 150, 150, 1500, 450); },
       [&] { return over->hWnd(); }},
      {"every control removed", [&] { form().RemoveAllControls(); }, [&] { return form().hWnd(); }},
  };
  ASSERT_EQ(forms::WindowFromPoint(p), c.hWnd());
  for (const auto& step : steps) {
    SCOPED_TRACE(step.change);
    forms::WindowFromPoint(p);  // the answer before the change is kept
    step.make();
    EXPECT_EQ(forms::WindowFromPoint(p), step.answer());
  }
}

}  // namespace
}  // namespace formstest
