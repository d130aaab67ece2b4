// Finished faces of the last few paints. A paint is drawn from its inputs alone: the paint value,
// the font's attributes, the surface's size and the DC's colours. Asked for the same inputs
// again, the face it drew is copied back and the DC is left as that paint left it (text colour,
// current position), so that hovering, pressing and focusing back and forth repaint as copies.
// A face is never kept where its pixels could come from anywhere else: a picture, the parent's
// pixels under the transparent look, a DC clipped, moved or given another font than the control's;
// nor where the look has no painter of its own, since a fill and the caption paint faster than
// they copy.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "button/paint/button_paint.h"
#include "button/paint/paint_rules.h"
#include "platform/forms/controls/font.h"
#include "platform/gdi/gdi.h"

namespace vemo {

class FaceCache {
 public:
  // What a paint draws on: the control's DC, its pixels, and the OLE colour a clear paints.
  struct Surface {
    gdi::HDC dc;
    gdi::PixelSurface pixels;
    std::uint32_t backColor = 0;
  };

  // The inputs of the paint about to be drawn, read before it draws. `paint` and `font` must
  // outlive it.
  class Inputs {
   public:
    Inputs(const ButtonPaint& paint, const forms::Font* font, const Surface& surface);

   private:
    friend class FaceCache;
    const ButtonPaint& paint_;
    const forms::Font* font_;
    Surface surface_;
    bool keepable_;
    // read only where a face may be kept
    gdi::COLORREF clearColor_ = 0, textColor_ = 0, bkColor_ = 0;
  };

  FaceCache();
  ~FaceCache();
  FaceCache(const FaceCache&) = delete;
  FaceCache& operator=(const FaceCache&) = delete;

  // Copies the face kept for `in` onto its surface, leaves the DC as its paint did and gives
  // that paint's caption look and pressed-face note in `record`; false when none is kept.
  bool Replay(const Inputs& in, PaintRecord& record);
  // Keeps the face just painted from `in`, with what the paint wrote in `record`.
  void Keep(const Inputs& in, const PaintRecord& record);

 private:
  struct Face;

  std::array<std::unique_ptr<Face>, 4> faces_;
  std::size_t next_ = 0;
};

}  // namespace vemo
