// The object table behind every handle, and the device context, for the raster layer's own files.
//
// A handle is a slot index (low 16 bits) plus the slot's generation (high 16 bits), so a handle
// kept after its object was deleted no longer matches and every call rejects it. Slots live in
// one vector with a free list: creating and deleting a pen or brush allocates nothing.
//
// How an object kind plugs in: pens and brushes are small and stored inline in the slot. Every
// other kind derives its payload from ObjectPayload, declares `static constexpr ObjectKind kKind`
// and is registered with RegisterObject(kind, std::make_unique<Payload>(...)). LookupObject<T>
// then checks the handle, the generation and the kind, and returns the payload; DeleteObject
// frees it through the virtual destructor, so a kind needs no delete code of its own. A font
// payload is declared by the text engine, e.g.
//
//   struct FontObject : detail::ObjectPayload {
//     static constexpr ObjectKind kKind = ObjectKind::Font;
//     ...
//   };
//
// The stock DEFAULT_GUI_FONT has no payload until the text engine gives it one with
// SetStockPayload; LookupObject<FontObject> answers nullptr for it until then.
//
// Everything here runs on the user-interface thread only; there is no locking.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/gdi/pixel_budget.h"

namespace gdi::detail {

struct ObjectPayload {
  virtual ~ObjectPayload() = default;
};

struct PenData {
  int style = PS_SOLID;
  int width = 1;
  COLORREF color = 0;
};
struct BrushData {
  COLORREF color = 0;
  bool null = false;  // the stock NULL_BRUSH paints nothing
};

// A set of pixels as y-x banded rectangles: sorted by top, then left; within one band all
// rectangles share top and bottom, never touch or overlap; bands never overlap, and two
// vertically adjacent bands are merged when their spans are equal.
struct RegionData : ObjectPayload {
  static constexpr ObjectKind kKind = ObjectKind::Region;
  std::vector<RECT> rects;
};

struct BitmapData : ObjectPayload {
  static constexpr ObjectKind kKind = ObjectKind::Bitmap;
  std::int32_t width = 0;  // logical pixels
  std::int32_t height = 0;
  std::int32_t scale = 1;  // device pixels per logical pixel
  PixelBuffer pixels;      // device pixels, top row first; never resized
  HDC selectedInto;        // a bitmap is selected into one DC at most
  PixelSurface Surface() {
    return {pixels.data(), width * scale, height * scale, width * scale, scale};
  }
};

struct IconData : ObjectPayload {
  static constexpr ObjectKind kKind = ObjectKind::Icon;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::vector<std::uint32_t> color;  // 0xAABBGGRR
  std::vector<std::uint32_t> mask;   // empty: no mask; non-zero pixel = transparent
  bool hasAlpha = false;             // some colour pixel has a non-zero alpha byte
};

struct DeviceContext : ObjectPayload {
  static constexpr ObjectKind kKind = ObjectKind::DC;

  bool memory = false;     // a memory DC draws on the bitmap selected into it
  PixelSurface surface;    // the target pixels; width or height 0 when there is none
  std::int32_t scale = 1;  // the device scale compatible bitmaps are made at
  int stretchMode = BLACKONWHITE;
  POINT viewportOrg;  // logical (0, 0) lands on this surface pixel
  POINT currentPos;   // logical coordinates, for MoveToEx/LineTo
  COLORREF textColor = RGB(0, 0, 0);
  COLORREF bkColor = RGB(255, 255, 255);

  HPEN pen;
  HBRUSH brush;
  HBITMAP bitmap;  // memory DCs only
  HFONT font;

  bool hasClip = false;
  std::vector<RECT> clip;  // the selected clip region, surface coordinates (not viewport)

  std::uint64_t drawCount = 0;  // drawing calls taken (GetDCDrawCount)

  // The pixels drawing may touch: the clip (or the whole surface) intersected with the surface
  // bounds, as banded rectangles in logical surface coordinates. Kept up to date by every change
  // of surface or clip; empty when nothing can be drawn.
  std::vector<RECT> effectiveClip;
};

// Validates a handle: the slot's payload when `obj` is a live object of T's kind, else nullptr.
ObjectPayload* LookupPayload(HGDIOBJ obj, ObjectKind kind);
template <class T>
T* LookupObject(HGDIOBJ obj) {
  return static_cast<T*>(LookupPayload(obj, T::kKind));
}
inline DeviceContext* LookupDC(HDC dc) {
  return LookupObject<DeviceContext>(dc);
}

// Pens and brushes (inline in their slots); nullptr for a bad handle. The pointer is valid until
// the next object is created.
const PenData* LookupPen(HGDIOBJ obj);
const BrushData* LookupBrush(HGDIOBJ obj);

// A new live object of `kind` owning `payload`; the null handle when the table is full.
HGDIOBJ RegisterObject(ObjectKind kind, std::unique_ptr<ObjectPayload> payload);
HGDIOBJ RegisterPen(const PenData& pen);
HGDIOBJ RegisterBrush(const BrushData& brush);
// Gives a stock object its payload (once); false for a handle that is not a stock object.
bool SetStockPayload(HGDIOBJ stock, std::unique_ptr<ObjectPayload> payload);
bool IsStockObject(HGDIOBJ obj);

// The effective clip of `dc` (see DeviceContext::effectiveClip).
inline std::span<const RECT> EffectiveClip(const DeviceContext& dc) {
  return dc.effectiveClip;
}
// Recomputes effectiveClip after the surface or the clip changed.
void UpdateEffectiveClip(DeviceContext& dc);

}  // namespace gdi::detail
