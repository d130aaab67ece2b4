// Guards that put a DC's state back as they found it: a selection, the text and background
// colours, the stretch mode, the clip and the viewport origin, and the objects a caller makes for one drawing
// call. Each is set up by its constructor and undone by its destructor, on every path.
#pragma once

#include "platform/gdi/gdi.h"

namespace gdi {

// Owns an object the caller created and deletes it on the way out.
template <typename H>
class ScopedObject {
 public:
  explicit ScopedObject(H object) : object_(object) {}
  ~ScopedObject() {
    if (object_) DeleteObject(object_);
  }
  ScopedObject(const ScopedObject&) = delete;
  ScopedObject& operator=(const ScopedObject&) = delete;

  H get() const { return object_; }
  explicit operator bool() const { return static_cast<bool>(object_); }

 private:
  H object_;
};

// A DC the caller created, deleted on the way out (the objects selected into it are not).
class ScopedDC {
 public:
  explicit ScopedDC(HDC dc) : dc_(dc) {}
  ~ScopedDC() {
    if (dc_) DeleteDC(dc_);
  }
  ScopedDC(const ScopedDC&) = delete;
  ScopedDC& operator=(const ScopedDC&) = delete;

  HDC get() const { return dc_; }
  explicit operator bool() const { return static_cast<bool>(dc_); }

 private:
  HDC dc_;
};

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

// The DC's text colour set to `color` while the guard lives.
class ScopedTextColor {
 public:
  ScopedTextColor(HDC dc, COLORREF color) : dc_(dc), previous_(SetTextColor(dc, color)) {}
  ~ScopedTextColor() {
    if (previous_ != CLR_INVALID) SetTextColor(dc_, previous_);
  }
  ScopedTextColor(const ScopedTextColor&) = delete;
  ScopedTextColor& operator=(const ScopedTextColor&) = delete;

 private:
  HDC dc_;
  COLORREF previous_;
};

// The DC's background colour set to `color` while the guard lives.
class ScopedBkColor {
 public:
  ScopedBkColor(HDC dc, COLORREF color) : dc_(dc), previous_(SetBkColor(dc, color)) {}
  ~ScopedBkColor() {
    if (previous_ != CLR_INVALID) SetBkColor(dc_, previous_);
  }
  ScopedBkColor(const ScopedBkColor&) = delete;
  ScopedBkColor& operator=(const ScopedBkColor&) = delete;

 private:
  HDC dc_;
  COLORREF previous_;
};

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
