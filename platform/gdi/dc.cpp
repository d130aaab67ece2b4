// Device contexts: surface and memory DCs, clip, viewport origin and the DC's colours.
#include <memory>

#include "platform/gdi/detail/dc_objects.h"
#include "platform/gdi/detail/raster.h"
#include "platform/gdi/detail/region_ops.h"

namespace gdi {
namespace detail {

void UpdateEffectiveClip(DeviceContext& dc) {
  Rects bounds = RectRegion({0, 0, LogicalWidth(dc.surface), LogicalHeight(dc.surface)});
  dc.effectiveClip = dc.hasClip ? CombineRects(dc.clip, bounds, RGN_AND) : std::move(bounds);
}

namespace {

bool ValidSurface(const PixelSurface& s) {
  if (s.width < 0 || s.height < 0 || s.scale < 1 || s.scale > kMaxDeviceScale) return false;
  if (s.width == 0 || s.height == 0) return true;  // nothing to draw on, but not wrong
  return s.pixels != nullptr && s.stride >= s.width;
}

HDC NewDC(bool memory, PixelSurface surface, std::int32_t scale) {
  auto dc = std::make_unique<DeviceContext>();
  DeviceContext* d = dc.get();
  d->memory = memory;
  d->scale = scale;
  HDC h{RegisterObject(ObjectKind::DC, std::move(dc)).value};
  if (!h) return {};
  SelectInitial(*d);
  d->surface = memory ? LookupObject<BitmapData>(d->bitmap)->Surface() : surface;
  UpdateEffectiveClip(*d);
  return h;
}

}  // namespace
}  // namespace detail

using detail::DeviceContext;
using detail::LookupDC;

HDC CreateSurfaceDC(PixelSurface surface) {
  if (!detail::ValidSurface(surface)) return {};
  return detail::NewDC(false, surface, surface.scale);
}

BOOL SetDCSurface(HDC dc, PixelSurface surface) {
  DeviceContext* d = LookupDC(dc);
  if (d == nullptr || d->memory || !detail::ValidSurface(surface)) return 0;
  d->surface = surface;
  d->scale = surface.scale;
  detail::UpdateEffectiveClip(*d);
  return 1;
}

HDC CreateCompatibleDC(HDC reference) {
  const DeviceContext* r = reference ? LookupDC(reference) : nullptr;
  if (reference && r == nullptr) return {};
  return detail::NewDC(true, {}, r != nullptr ? r->scale : 1);
}

BOOL DeleteDC(HDC dc) {
  return detail::FreeDC(dc);
}

std::uint64_t GetDCDrawCount(HDC dc) {
  const DeviceContext* d = LookupDC(dc);
  return d != nullptr ? d->drawCount : 0;
}

int GetDeviceCaps(HDC dc, int index) {
  DeviceContext* d = LookupDC(dc);
  if (d == nullptr) return 0;
  switch (index) {
    case BITSPIXEL:
      return 32;
    case PLANES:
      return 1;
    case LOGPIXELSX:
    case LOGPIXELSY:
      return 96;
    case HORZRES:
      return detail::LogicalWidth(d->surface);
    case VERTRES:
      return detail::LogicalHeight(d->surface);
    default:
      return 0;
  }
}

int SetStretchBltMode(HDC dc, int mode) {
  DeviceContext* d = LookupDC(dc);
  if (d == nullptr || mode < BLACKONWHITE || mode > HALFTONE) return 0;
  const int previous = d->stretchMode;
  d->stretchMode = mode;
  return previous;
}

int GetStretchBltMode(HDC dc) {
  const DeviceContext* d = LookupDC(dc);
  return d != nullptr ? d->stretchMode : 0;
}

int SelectClipRgn(HDC dc, HRGN rgn) {
  DeviceContext* d = LookupDC(dc);
  if (d == nullptr) return ERROR;
  if (!rgn) {
    d->hasClip = false;
    d->clip.clear();
  } else {
    auto* region = detail::LookupObject<detail::RegionData>(rgn);
    if (region == nullptr) return ERROR;
    d->hasClip = true;
    d->clip = region->rects;
  }
  detail::UpdateEffectiveClip(*d);
  return detail::RegionKind(d->effectiveClip);
}

int GetClipRgn(HDC dc, HRGN rgn) {
  const DeviceContext* d = LookupDC(dc);
  auto* region = detail::LookupObject<detail::RegionData>(rgn);
  if (d == nullptr || region == nullptr) return -1;
  if (!d->hasClip) return 0;
  region->rects = d->clip;
  return 1;
}

BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* previous) {
  DeviceContext* d = LookupDC(dc);
  if (d == nullptr) return 0;
  if (previous != nullptr) *previous = d->viewportOrg;
  d->viewportOrg = {x, y};
  return 1;
}

BOOL GetViewportOrgEx(HDC dc, POINT* origin) {
  const DeviceContext* d = LookupDC(dc);
  if (d == nullptr || origin == nullptr) return 0;
  *origin = d->viewportOrg;
  return 1;
}

int GetClipBox(HDC dc, RECT* box) {
  const DeviceContext* d = LookupDC(dc);
  if (d == nullptr || box == nullptr) return ERROR;
  *box = detail::BoundingBox(d->effectiveClip);
  if (!d->effectiveClip.empty()) OffsetRect(box, -d->viewportOrg.x, -d->viewportOrg.y);
  return detail::RegionKind(d->effectiveClip);
}

namespace {

// Stores `color` in the DC's `field` and returns the colour it held (CLR_INVALID for a bad DC).
COLORREF ReplaceColor(HDC dc, COLORREF DeviceContext::*field, COLORREF color) {
  DeviceContext* d = LookupDC(dc);
  if (d == nullptr) return CLR_INVALID;
  const COLORREF previous = d->*field;
  d->*field = color;
  return previous;
}

COLORREF ReadColor(HDC dc, COLORREF DeviceContext::*field) {
  const DeviceContext* d = LookupDC(dc);
  return d != nullptr ? d->*field : CLR_INVALID;
}

}  // namespace

COLORREF SetTextColor(HDC dc, COLORREF color) {
  return ReplaceColor(dc, &DeviceContext::textColor, color);
}

COLORREF GetTextColor(HDC dc) {
  return ReadColor(dc, &DeviceContext::textColor);
}

COLORREF SetBkColor(HDC dc, COLORREF color) {
  return ReplaceColor(dc, &DeviceContext::bkColor, color);
}

COLORREF GetBkColor(HDC dc) {
  return ReadColor(dc, &DeviceContext::bkColor);
}

}  // namespace gdi
