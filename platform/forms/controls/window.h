// Window handles and the window services the controls call (GetDC, ReleaseDC, SetWindowRgn, ...),
// in the raster layer's style: the classic names, results through pointers, BOOL answers.
//
// A window is a form or a windowed control (a text box, a user control). Labels are windowless.
// Handles are small values; a handle whose window is gone is stale and every call fails quietly.
#pragma once

#include <cstdint>

#include "platform/gdi/gdi.h"

namespace forms {

struct HWND {
  std::uint32_t value = 0;
  explicit operator bool() const { return value != 0; }
  friend bool operator==(HWND, HWND) = default;
};

class Window;

// The live window of a handle, or null for a null or stale one.
Window* WindowFromHandle(HWND hwnd);

// The cursor's screen position in pixels. FALSE when there is no display.
gdi::BOOL GetCursorPos(gdi::POINT* point);
// The topmost visible window at a screen point: forms in their stacking order, then the
// windowed child under the point (window regions honoured; hidden children skipped; a disabled
// child yields its parent). Null when no window of ours is there.
HWND WindowFromPoint(gdi::POINT point);
// For the runtime: something that decides which window lies at a point changed (a window moved,
// was sized, shown, hidden, minimised, enabled or disabled, took a region, was stacked, added or
// removed). Until then WindowFromPoint answers the point it was last asked from its last answer,
// since a pointer at rest or a drag inside one window asks the same question on every move.
void WindowTreeChanged();
// The parent window of a child (its form); null for a form or a stale handle.
HWND GetParent(HWND hwnd);
// (0, 0, width, height) of the client area in pixels.
gdi::BOOL GetClientRect(HWND hwnd, gdi::RECT* rect);
// The window's rectangle in screen pixels.
gdi::BOOL GetWindowRect(HWND hwnd, gdi::RECT* rect);
// A DC on the window's client pixels: a form's composed frame, a control's surface. Its back
// and text colours are the window's. Must be given back with ReleaseDC.
gdi::HDC GetDC(HWND hwnd);
int ReleaseDC(HWND hwnd, gdi::HDC dc);
// Gives the window its shape (null: the whole rectangle). The window owns the region from now
// on and deletes the one it replaces; a region refused (stale window) is deleted, not leaked.
int SetWindowRgn(HWND hwnd, gdi::HRGN region, gdi::BOOL redraw);
// Sends every mouse event to the window until the buttons are all released or ReleaseCapture.
// Returns the window that held the capture before.
HWND SetCapture(HWND hwnd);
gdi::BOOL ReleaseCapture();
HWND GetCapture();
// Repaints the window on the display at once from its image.
gdi::BOOL UpdateWindow(HWND hwnd);

}  // namespace forms
