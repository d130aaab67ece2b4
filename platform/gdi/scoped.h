// Guards that put a DC's state back as they found it: a selection, the text and background
// colours, the stretch mode, the clip and the viewport origin, and the objects a caller makes for
// one drawing call. Each is set up by its constructor and undone by its destructor, on every path.
#pragma once

#include "platform/gdi/gdi.h"

namespace gdi {

// Owns a handle the caller created and frees it with `Free` on the way out.
template <typename H, auto Free>
class Owned {
 public:
  explicit Owned(H handle) : handle_(handle) {}
  ~Owned() {
    if (handle_) Free(handle_);
  }
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;

  H get() const { return handle_; }
  explicit operator bool() const { return static_cast<bool>(handle_); }

 private:
  H handle_;
};
// A pen, brush, bitmap or region the caller created (DeleteObject); a DC (DeleteDC, which
// frees none of the objects selected into it).
template <typename H>
class ScopedObject : public Owned<H, &DeleteObject> {
 public:
  using Owned<H, &DeleteObject>::Owned;
};
template <typename H>
ScopedObject(H) -> ScopedObject<H>;
using ScopedDC = Owned<HDC, &DeleteDC>;

// Selects `object` into `dc` and selects the previous object back on the way out (a failed
// selection leaves nothing to put back).
class ScopedSelection {
 public:
  ScopedSelection(HDC dc, HGDIOBJ object) : dc_(dc) {
    if (object) previous_ = SelectObject(dc_, object);
  }
  ~ScopedSelection() {
    if (previous_) SelectObject(dc_, previous_);
  }
  ScopedSelection(const ScopedSelection&) = delete;
  ScopedSelection& operator=(const ScopedSelection&) = delete;

  bool Ok() const { return static_cast<bool>(previous_); }

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

// A pen or brush made for one drawing call: selected while the guard lives, then selected out
// and deleted (in that order, since a selected object cannot be deleted).
template <typename H>
class OwnedSelection {
 public:
  OwnedSelection(HDC dc, H object) : object_(object), selection_(dc, object) {}

 private:
  ScopedObject<H> object_;
  ScopedSelection selection_;
};
using ScopedPen = OwnedSelection<HPEN>;
using ScopedBrush = OwnedSelection<HBRUSH>;

// One of the DC's colours set by `Set` to `color` while the guard lives.
template <auto Set>
class ScopedColor {
 public:
  ScopedColor(HDC dc, COLORREF color) : dc_(dc), previous_(Set(dc, color)) {}
  ~ScopedColor() {
    if (previous_ != CLR_INVALID) Set(dc_, previous_);
  }
  ScopedColor(const ScopedColor&) = delete;
  ScopedColor& operator=(const ScopedColor&) = delete;

 private:
  HDC dc_;
  COLORREF previous_;
};
using ScopedTextColor = ScopedColor<&SetTextColor>;
using ScopedBkColor = ScopedColor<&SetBkColor>;

// The DC clipped to a region or rectangle while the guard lives; the clip it had before (or
// none) comes back afterwards.
class ScopedClip {
 public:
  ScopedClip(HDC dc, HRGN clip)
      : dc_(dc), previous_(CreateRectRgn(0, 0, 0, 0)), hadClip_(GetClipRgn(dc, previous_) == 1) {
    SelectClipRgn(dc_, clip);
  }
  ScopedClip(HDC dc, const RECT& clip) : ScopedClip(dc, HRGN{}) {
    const ScopedObject<HRGN> region(CreateRectRgnIndirect(&clip));
    SelectClipRgn(dc_, region.get());
  }
  ~ScopedClip() {
    SelectClipRgn(dc_, hadClip_ ? previous_ : HRGN{});
    if (previous_) DeleteObject(previous_);
  }
  ScopedClip(const ScopedClip&) = delete;
  ScopedClip& operator=(const ScopedClip&) = delete;

 private:
  HDC dc_;
  HRGN previous_;
  bool hadClip_;
};

// The DC's stretch mode set to `mode` while the guard lives.
class ScopedStretchMode {
 public:
  ScopedStretchMode(HDC dc, int mode) : dc_(dc), previous_(SetStretchBltMode(dc, mode)) {}
  ~ScopedStretchMode() {
    if (previous_ != 0) SetStretchBltMode(dc_, previous_);
  }
  ScopedStretchMode(const ScopedStretchMode&) = delete;
  ScopedStretchMode& operator=(const ScopedStretchMode&) = delete;

 private:
  HDC dc_;
  int previous_;
};

// Logical (0, 0) of the DC on surface pixel (x, y) while the guard lives.
class ScopedViewportOrigin {
 public:
  ScopedViewportOrigin(HDC dc, int x, int y) : dc_(dc) { SetViewportOrgEx(dc_, x, y, &previous_); }
  ~ScopedViewportOrigin() { SetViewportOrgEx(dc_, previous_.x, previous_.y, nullptr); }
  ScopedViewportOrigin(const ScopedViewportOrigin&) = delete;
  ScopedViewportOrigin& operator=(const ScopedViewportOrigin&) = delete;

 private:
  HDC dc_;
  POINT previous_;
};

}  // namespace gdi
