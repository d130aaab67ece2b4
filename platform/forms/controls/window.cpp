#include <cstdint>
#include <vector>

#include "platform/forms/application/application.h"
#include "platform/forms/controls/window_table.h"
#include "platform/forms/form.h"
#include "platform/forms/hosting/user_control_site.h"
#include "platform/gdi/coords.h"
#include "platform/gdi/scoped.h"

namespace forms {

namespace {

struct Slot {
  Window window;
  std::uint16_t generation = 0;
  bool live = false;
};

// Handles are (generation << 16) | (index + 1): a reused slot never answers to an old handle.
std::vector<Slot>& Table() {
  static std::vector<Slot> table;
  return table;
}

HWND g_capture;

// The last WindowFromPoint answer, good while the tree has not changed since.
std::uint64_t g_treeVersion = 1;
struct LastHit {
  std::uint64_t treeVersion = 0;
  gdi::POINT point;
  HWND window;
} g_lastHit;

// The form a window is on; null for a control not placed on a form yet.
Form* FormOf(const Window& w) {
  return w.control != nullptr ? w.control->Parent() : w.form;
}

// The live window of a handle that is on a form.
Window* Placed(HWND hwnd) {
  Window* w = WindowFromHandle(hwnd);
  return w != nullptr && FormOf(*w) != nullptr ? w : nullptr;
}

gdi::RECT ScreenRectOf(const Window& w) {
  const Form* form = FormOf(w);
  const gdi::POINT origin = form->ScreenPosition();
  gdi::RECT r = w.control != nullptr
                    ? w.control->PixelRect()
                    : gdi::RECT{0, 0, form->ClientPixelWidth(), form->ClientPixelHeight()};
  gdi::OffsetRect(&r, origin.x, origin.y);
  return r;
}

}  // namespace

HWND RegisterWindow(Form* form, Control* control) {
  auto& table = Table();
  std::size_t index = 0;
  while (index < table.size() && table[index].live) ++index;
  if (index == table.size()) table.emplace_back();
  Slot& slot = table[index];
  slot.window = Window{form, control};
  slot.live = true;
  slot.generation = static_cast<std::uint16_t>(slot.generation + 1);
  if (slot.generation == 0) slot.generation = 1;
  return HWND{(static_cast<std::uint32_t>(slot.generation) << 16) |
              static_cast<std::uint32_t>(index + 1)};
}

void UnregisterWindow(HWND hwnd) {
  auto& table = Table();
  const std::uint32_t index = (hwnd.value & 0xFFFF) - 1;
  if (index < table.size() && table[index].live && table[index].generation == (hwnd.value >> 16)) {
    table[index].live = false;
    table[index].window = Window{};
    WindowTreeChanged();
  }
  if (g_capture == hwnd) g_capture = HWND{};
}

Window* WindowFromHandle(HWND hwnd) {
  if (!hwnd) return nullptr;
  auto& table = Table();
  const std::uint32_t index = (hwnd.value & 0xFFFF) - 1;
  if (index >= table.size() || !table[index].live ||
      table[index].generation != (hwnd.value >> 16)) {
    return nullptr;
  }
  return &table[index].window;
}

gdi::BOOL GetCursorPos(gdi::POINT* point) {
  Display* display = Application::Get().GetDisplay();
  if (point == nullptr || display == nullptr) return 0;
  *point = display->CursorPos();
  return 1;
}

namespace {

HWND HitTestWindows(gdi::POINT point) {
  Form* form = Application::Get().FormAt(point);
  if (form == nullptr) return {};
  const gdi::POINT origin = form->ScreenPosition();
  Control* child = form->WindowedChildAt(
      {gdi::SubtractSaturated(point.x, origin.x), gdi::SubtractSaturated(point.y, origin.y)});
  if (child != nullptr && child->Enabled()) return child->hWnd();
  return form->hWnd();
}

}  // namespace

HWND WindowFromPoint(gdi::POINT point) {
  if (g_lastHit.treeVersion != g_treeVersion || g_lastHit.point != point) {
    g_lastHit = {g_treeVersion, point, HitTestWindows(point)};
  }
  return g_lastHit.window;
}

void WindowTreeChanged() {
  ++g_treeVersion;
}

HWND GetParent(HWND hwnd) {
  const Window* w = Placed(hwnd);
  if (w == nullptr || w->control == nullptr) return {};
  return FormOf(*w)->hWnd();
}

gdi::BOOL GetClientRect(HWND hwnd, gdi::RECT* rect) {
  const Window* w = Placed(hwnd);
  if (w == nullptr || rect == nullptr) return 0;
  gdi::RECT r = ScreenRectOf(*w);
  *rect = gdi::RECT{0, 0, r.right - r.left, r.bottom - r.top};
  return 1;
}

gdi::BOOL GetWindowRect(HWND hwnd, gdi::RECT* rect) {
  const Window* w = Placed(hwnd);
  if (w == nullptr || rect == nullptr) return 0;
  *rect = ScreenRectOf(*w);
  return 1;
}

gdi::HDC GetDC(HWND hwnd) {
  Window* w = Placed(hwnd);
  if (w == nullptr) return {};
  Form* form = FormOf(*w);
  gdi::HDC dc;
  gdi::COLORREF back = form->ResolvedBackColor();
  gdi::COLORREF text = form->ResolvedForeColor();
  if (auto* site = dynamic_cast<UserControlSite*>(w->control)) {
    dc = gdi::CreateSurfaceDC(site->Object().SurfaceImage());
    back = gdi::ResolveColor(site->Object().SurfaceBackColor(), back);
  } else {
    dc = gdi::CreateSurfaceDC(form->Frame());
    if (w->control != nullptr) {
      const gdi::RECT r = w->control->PixelRect();
      gdi::SetViewportOrgEx(dc, r.left, r.top, nullptr);
      // The DC keeps a copy of the clip.
      const gdi::ScopedObject clip(gdi::CreateRectRgn(r.left, r.top, r.right, r.bottom));
      gdi::SelectClipRgn(dc, clip.get());
      back = gdi::ResolveColor(w->control->BackColor(), back);
      text = gdi::ResolveColor(w->control->ForeColor(), text);
    }
  }
  gdi::SetBkColor(dc, back);
  gdi::SetTextColor(dc, text);
  return dc;
}

int ReleaseDC(HWND hwnd, gdi::HDC dc) {
  // What was drawn through the DC is shown at the next repaint.
  if (gdi::GetDCDrawCount(dc) > 0) {
    if (Window* w = Placed(hwnd)) {
      if (auto* site = dynamic_cast<UserControlSite*>(w->control)) {
        site->Object().MarkSurfaceChanged();
      } else {
        FormOf(*w)->FrameDrawn();
      }
    }
  }
  return gdi::DeleteDC(dc) ? 1 : 0;
}

int SetWindowRgn(HWND hwnd, gdi::HRGN region, gdi::BOOL redraw) {
  Window* w = WindowFromHandle(hwnd);
  auto* site = w != nullptr ? dynamic_cast<UserControlSite*>(w->control) : nullptr;
  if (site == nullptr) {
    // Only user controls take a shape here; a refused region must not leak.
    if (region) gdi::DeleteObject(region);
    return 0;
  }
  site->SetRegion(region);
  if (redraw && site->Host() != nullptr) site->Host()->Invalidate();
  return 1;
}

HWND SetCapture(HWND hwnd) {
  const HWND previous = g_capture;
  if (Placed(hwnd) != nullptr) g_capture = hwnd;
  return previous;
}

gdi::BOOL ReleaseCapture() {
  g_capture = HWND{};
  return 1;
}

HWND GetCapture() {
  if (WindowFromHandle(g_capture) == nullptr) g_capture = HWND{};
  return g_capture;
}

gdi::BOOL UpdateWindow(HWND hwnd) {
  Window* w = Placed(hwnd);
  if (w == nullptr) return 0;
  FormOf(*w)->Invalidate();
  FormOf(*w)->Present();
  return 1;
}

}  // namespace forms
