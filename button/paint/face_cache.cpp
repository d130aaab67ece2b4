#include "button/paint/face_cache.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "button/paint/styles.h"

namespace vemo {

namespace {

// Every field of the control that a paint reads, the palette and layout as the state holds them
// included. Left out: the hand cursor, the window's shape, the last button, key, state and
// caption with its versions, the capture, the redraw gate and the accessible name, which no paint
// reads; the pictures and the parent's pixels, since faces with those are never kept.
auto PaintReads(const ButtonState& s) {
  return std::tie(static_cast<const ButtonPalette&>(s), static_cast<const CaptionLayout&>(s),
                  s.buttonType, s.colorScheme, s.picturePosition, s.specialEffect, s.ctlHeight,
                  s.ctlWidth, s.backColor, s.backOver, s.foreColor, s.foreOver, s.maskColor,
                  s.useMaskColor, s.useGreyscale, s.caption, s.rcFocus, s.picX, s.picY, s.picW,
                  s.picH, s.enabled, s.softBevel, s.hasFocus, s.showFocusRect, s.isOver,
                  s.lastCaptionState, s.checkBoxBehaviour, s.value, s.imageIndex);
}
// A field added to the state must be added above or to the list of those left out (the size is
// that of the 64-bit targets).
static_assert(sizeof(void*) != 8 || sizeof(ButtonState) == 352,
              "decide whether a paint reads the new field");

template <class... T>
std::tuple<std::remove_cvref_t<T>...> Copied(const std::tuple<T&...>& fields) {
  return fields;
}
using PaintReadValues = decltype(Copied(PaintReads(std::declval<const ButtonState&>())));

struct FontAttributes {
  std::string name;
  float size = 0;
  std::int16_t weight = 0, charset = 0;
  bool italic = false, underline = false, strike = false;
};

FontAttributes AttributesOf(const forms::Font& font) {
  return {font.Name(),   font.Size(),      font.Weight(),       font.Charset(),
          font.Italic(), font.Underline(), font.Strikethrough()};
}

// Compared in place, so that asking costs no copy of the name.
bool SameFont(const FontAttributes& kept, const forms::Font& font) {
  return kept.size == font.Size() && kept.weight == font.Weight() &&
         kept.charset == font.Charset() && kept.italic == font.Italic() &&
         kept.underline == font.Underline() && kept.strike == font.Strikethrough() &&
         kept.name == font.Name();
}

// Whether every pixel of the surface is the paint's own: drawing reaches the whole surface at
// its origin, in the control's font.
bool PaintsWholeSurface(gdi::HDC dc, const gdi::PixelSurface& px, const forms::Font* font) {
  if (font == nullptr || gdi::GetCurrentObject(dc, gdi::ObjectKind::Font) != font->Handle()) {
    return false;
  }
  gdi::POINT origin;
  gdi::RECT reach;
  return gdi::GetViewportOrgEx(dc, &origin) && origin == gdi::POINT{} &&
         gdi::GetClipBox(dc, &reach) == gdi::SIMPLEREGION &&
         reach == gdi::RECT{0, 0, px.width / px.scale, px.height / px.scale};
}

// `height` rows of `width` pixels, each buffer with its own row stride.
void CopyRows(std::uint32_t* to, std::int32_t toStride, const std::uint32_t* from,
              std::int32_t fromStride, std::int32_t width, std::int32_t height) {
  const auto rowBytes = static_cast<std::size_t>(width) * sizeof(std::uint32_t);
  if (toStride == width && fromStride == width) {  // one block: a surface as wide as its rows
    std::memcpy(to, from, rowBytes * static_cast<std::size_t>(height));
    return;
  }
  for (std::int32_t y = 0; y < height; ++y) {
    std::memcpy(to + static_cast<std::ptrdiff_t>(y) * toStride,
                from + static_cast<std::ptrdiff_t>(y) * fromStride, rowBytes);
  }
}

// Faces larger than this are painted every time rather than kept, and all controls together keep
// no more than kMaxKeptBytes, however many a form holds.
constexpr std::int64_t kMaxKeptPixels = 1 << 15;
constexpr std::size_t kMaxKeptBytes = std::size_t{4} << 20;
std::size_t keptBytes = 0;  // the user-interface thread's alone

}  // namespace

struct FaceCache::Face {
  // what the paint read
  PaintReadValues reads;
  ButtonPalette colors;
  CaptionLayout caption;
  PaintState state = PaintState::Up;
  Branch branch = Branch::Up;
  bool asDefault = false;
  FontAttributes font;
  std::int32_t width = 0, height = 0, scale = 0;
  gdi::COLORREF clearColor = 0, textColor = 0, bkColor = 0;
  // what it left
  std::vector<std::uint32_t> pixels;  // width x height, rows packed
  gdi::COLORREF textColorAfter = 0;
  gdi::POINT positionAfter;
  PaintRecord record;

  bool Matches(const ButtonPaint& p, const forms::Font& f, const gdi::PixelSurface& px,
               gdi::COLORREF clear, gdi::COLORREF text, gdi::COLORREF bk) const {
    return state == p.state && branch == p.branch && asDefault == p.asDefault &&
           width == px.width && height == px.height && scale == px.scale && clearColor == clear &&
           textColor == text && bkColor == bk && colors == p.colors && caption == p.caption &&
           reads == PaintReads(p.s) && SameFont(font, f);
  }
};

FaceCache::Inputs::Inputs(const ButtonPaint& paint, const forms::Font* font, const Surface& surface)
    : paint_(paint), font_(font), surface_(surface) {
  const ButtonState& s = paint.s;
  const gdi::PixelSurface& px = surface.pixels;
  // A face without a look's painter, one fill and the caption, paints faster than it copies.
  keepable_ = BranchPainter(paint) != nullptr && !s.pictureNormal && !s.pictureOver &&
              !LookOf(s.buttonType).capturesParent && px.pixels != nullptr &&
              static_cast<std::int64_t>(px.width) * px.height <= kMaxKeptPixels &&
              PaintsWholeSurface(surface.dc, px, font);
  if (!keepable_) return;
  clearColor_ = gdi::ResolveColor(surface.backColor, 0);  // as the surface's clear does
  textColor_ = gdi::GetTextColor(surface.dc);
  bkColor_ = gdi::GetBkColor(surface.dc);
}

FaceCache::FaceCache() = default;

FaceCache::~FaceCache() {
  for (const auto& face : faces_) {
    if (face != nullptr) keptBytes -= face->pixels.size() * sizeof(std::uint32_t);
  }
}

bool FaceCache::Replay(const Inputs& in, PaintRecord& record) {
  if (!in.keepable_) return false;
  const gdi::PixelSurface& px = in.surface_.pixels;
  const auto face = std::find_if(faces_.begin(), faces_.end(), [&](const auto& f) {
    return f != nullptr &&
           f->Matches(in.paint_, *in.font_, px, in.clearColor_, in.textColor_, in.bkColor_);
  });
  if (face == faces_.end()) return false;
  const Face& f = **face;
  CopyRows(px.pixels, px.stride, f.pixels.data(), f.width, f.width, f.height);
  gdi::SetTextColor(in.surface_.dc, f.textColorAfter);
  gdi::MoveToEx(in.surface_.dc, f.positionAfter.x, f.positionAfter.y, nullptr);
  // What the painters wrote; the rest of the record is the frame's, made from the same inputs.
  record.caption = f.record.caption;
  record.pressedFace = f.record.pressedFace;
  return true;
}

void FaceCache::Keep(const Inputs& in, const PaintRecord& record) {
  if (!in.keepable_) return;
  const ButtonPaint& p = in.paint_;
  const gdi::PixelSurface& px = in.surface_.pixels;
  std::unique_ptr<Face>& slot = faces_[next_++ % faces_.size()];
  if (slot != nullptr) keptBytes -= slot->pixels.size() * sizeof(std::uint32_t);
  const std::size_t count =
      static_cast<std::size_t>(px.width) * static_cast<std::size_t>(px.height);
  if (keptBytes + count * sizeof(std::uint32_t) > kMaxKeptBytes) {
    slot.reset();
    return;
  }
  // The slot's pixel buffer is used again when it fits exactly, so that the bytes counted are the
  // bytes held: faces of one control are mostly of one size.
  std::vector<std::uint32_t> pixels;
  if (slot != nullptr && slot->pixels.size() == count) pixels = std::move(slot->pixels);
  pixels.resize(count);
  CopyRows(pixels.data(), px.width, px.pixels, px.stride, px.width, px.height);
  keptBytes += count * sizeof(std::uint32_t);
  const gdi::HDC dc = in.surface_.dc;
  gdi::POINT position;
  gdi::GetCurrentPositionEx(dc, &position);
  slot = std::make_unique<Face>(Face{.reads = PaintReads(p.s),
                                     .colors = p.colors,
                                     .caption = p.caption,
                                     .state = p.state,
                                     .branch = p.branch,
                                     .asDefault = p.asDefault,
                                     .font = AttributesOf(*in.font_),
                                     .width = px.width,
                                     .height = px.height,
                                     .scale = px.scale,
                                     .clearColor = in.clearColor_,
                                     .textColor = in.textColor_,
                                     .bkColor = in.bkColor_,
                                     .pixels = std::move(pixels),
                                     .textColorAfter = gdi::GetTextColor(dc),
                                     .positionAfter = position,
                                     .record = record});
}

}  // namespace vemo
