#include "platform/gdi/text/glyph_cache.h"

#include FT_OUTLINE_H

#include <cstring>
#include <unordered_map>

namespace gdi::text {
namespace {

// Large sizes make large bitmaps: the budget is in bytes.
constexpr std::size_t kMaxGlyphBytes = 32u << 20;
std::size_t cachedBytes = 0;

std::unordered_map<std::uint64_t, GlyphBitmap>& Cache() {
  static std::unordered_map<std::uint64_t, GlyphBitmap> cache;
  return cache;
}

// The usual synthetic slant: about 12 degrees, x += 0.2126 y.
constexpr FT_Fixed kObliqueShear = 0x0366A;

GlyphBitmap Render(const SizedFace& sized, std::uint32_t index) {
  GlyphBitmap out;
  FT_Face face = sized.face;
  if (FT_Load_Glyph(face, index, kGlyphLoadFlags) != 0) return out;
  FT_GlyphSlot slot = face->glyph;
  if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
    if (sized.boldStroke > 0) {
      const FT_Pos strength = sized.boldStroke * 64;
      FT_Outline_EmboldenXY(&slot->outline, strength, 0);
      // Emboldening grows both sides; keep the left bearing where it was.
      FT_Outline_Translate(&slot->outline, strength / 2, 0);
    }
    if (sized.oblique) {
      FT_Matrix shear{0x10000, kObliqueShear, 0, 0x10000};
      FT_Outline_Transform(&slot->outline, &shear);
    }
  }
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return out;
  const FT_Bitmap& bm = slot->bitmap;
  if (bm.pixel_mode != FT_PIXEL_MODE_GRAY || bm.width == 0 || bm.rows == 0) return out;
  out.left = slot->bitmap_left;
  out.top = slot->bitmap_top;
  out.width = static_cast<std::int32_t>(bm.width);
  out.height = static_cast<std::int32_t>(bm.rows);
  out.alpha.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
  for (std::int32_t y = 0; y < out.height; ++y) {
    const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
    std::memcpy(&out.alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width)], row,
                static_cast<std::size_t>(out.width));
  }
  return out;
}

}  // namespace

const GlyphBitmap& GetGlyph(const SizedFace& face, std::uint32_t index) {
  auto& cache = Cache();
  const std::uint64_t key = static_cast<std::uint64_t>(face.id) << 32 | index;
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  GlyphBitmap glyph = Render(face, index);
  if (cachedBytes + glyph.alpha.size() > kMaxGlyphBytes) ClearGlyphCache();
  cachedBytes += glyph.alpha.size();
  return cache.emplace(key, std::move(glyph)).first->second;
}

void ClearGlyphCache() {
  Cache().clear();
  cachedBytes = 0;
}

}  // namespace gdi::text
