#include "platform/gdi/text/font_face.h"

#include FT_TRUETYPE_TABLES_H
#include <hb-ft.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

#include "platform/gdi/text/engine.h"
#include "platform/gdi/text/font_match.h"

namespace gdi::text {
namespace {

std::uint32_t NextId() {
  static std::uint32_t next = 0;
  return ++next;
}

struct FaceDeleter {
  void operator()(SizedFace* sized) const {
    hb_font_destroy(sized->shapingFont);
    if (sized->face) FT_Done_Face(sized->face);
    delete sized;
  }
};
using FacePtr = std::unique_ptr<SizedFace, FaceDeleter>;

int Scale(long designUnits, int pixelSize, int unitsPerEm) {
  return static_cast<int>(std::lround(static_cast<double>(designUnits) * pixelSize / unitsPerEm));
}

// Cell metrics: the OS/2 table's usWinAscent and usWinDescent bound the cell, and the
// external leading is what the typographic line gap adds beyond that cell.
struct DesignMetrics {
  long ascent = 0, descent = 0, lineGap = 0, aveWidth = 0;
};
DesignMetrics ReadDesignMetrics(FT_Face face) {
  DesignMetrics m;
  m.ascent = face->ascender;
  m.descent = -face->descender;
  m.lineGap = std::max<long>(0, face->height - m.ascent - m.descent);
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  if (os2 != nullptr && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
    long hheaSpan = face->ascender - face->descender;
    m.ascent = os2->usWinAscent;
    m.descent = os2->usWinDescent;
    m.lineGap = std::max<long>(0, face->height - hheaSpan - ((m.ascent + m.descent) - hheaSpan));
    m.aveWidth = os2->xAvgCharWidth;
  }
  return m;
}

// The em size in pixels for a requested height; 0 or less means nothing is drawn.
int PixelSizeFor(FT_Face face, std::int32_t height) {
  std::int64_t size = kDefaultPixelSize;
  if (height < 0) {
    size = -static_cast<std::int64_t>(height);
  } else if (height > 0) {
    DesignMetrics m = ReadDesignMetrics(face);
    long cell = std::max<long>(1, m.ascent + m.descent);
    // The largest em whose cell does not exceed the requested height.
    size = static_cast<std::int64_t>(height) * face->units_per_EM / cell;
  }
  return static_cast<int>(std::min<std::int64_t>(size, kMaxPixelSize));
}

FontMetrics ComputeMetrics(FT_Face face, int pixelSize, int boldExtra) {
  const int upem = std::max<int>(1, face->units_per_EM);
  DesignMetrics d = ReadDesignMetrics(face);
  FontMetrics m;
  m.ascent = Scale(d.ascent, pixelSize, upem);
  m.descent = Scale(d.descent, pixelSize, upem);
  m.height = m.ascent + m.descent;
  m.internalLeading = std::max(0, m.height - pixelSize);
  m.externalLeading = Scale(d.lineGap, pixelSize, upem);
  m.maxCharWidth = Scale(face->max_advance_width, pixelSize, upem) + boldExtra;
  m.aveCharWidth = d.aveWidth > 0 ? Scale(d.aveWidth, pixelSize, upem) + boldExtra
                                  : std::max(1, m.maxCharWidth / 2);
  m.underlineThickness = std::max(1, Scale(face->underline_thickness, pixelSize, upem));
  m.underlineOffset = std::max(1, Scale(-face->underline_position, pixelSize, upem));
  // Keep the underline inside the cell so it is drawn and clipped with the line.
  if (m.underlineOffset + m.underlineThickness > m.descent) {
    m.underlineOffset = std::max(0, m.descent - m.underlineThickness);
  }
  m.strikeOffset = std::max(1, m.ascent / 3);
  return m;
}

using FaceKey = std::tuple<std::string, int, std::int32_t, bool, bool, bool>;
std::map<FaceKey, FacePtr>& FaceCache() {
  static std::map<FaceKey, FacePtr> cache;
  return cache;
}

// By logical face id and scale.
std::map<std::pair<std::uint32_t, int>, FacePtr>& ScaledFaceCache() {
  static std::map<std::pair<std::uint32_t, int>, FacePtr> cache;
  return cache;
}

// Opens a face of a font file; a symbol font gets its own map, having no Unicode one.
FT_Face OpenFace(const std::string& path, int index) {
  FT_Face face = nullptr;
  if (FT_New_Face(FreeTypeLibrary(), path.c_str(), index, &face) != 0) return nullptr;
  if (face->charmap == nullptr) FT_Select_Charmap(face, FT_ENCODING_MS_SYMBOL);
  return face;
}

// Stroke width of a plain vertical letter, in em units; 0 when it cannot be read.
double StemWidth(const std::string& path, int index) {
  FT_Face face = nullptr;
  if (FT_New_Face(FreeTypeLibrary(), path.c_str(), index, &face) != 0) return 0;
  double width = 0;
  const FT_UInt glyph = FT_Get_Char_Index(face, 'l');
  if (glyph != 0 && face->units_per_EM > 0 && FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) == 0) {
    width = static_cast<double>(face->glyph->metrics.width) / face->units_per_EM;
  }
  FT_Done_Face(face);
  return width;
}

// Some packaged bold faces only widen the advances around the regular outlines. Such a face is
// emboldened as if it had no bold at all, so that bold text does look bold.
bool BoldFaceIsLight(const FontFile& bold, const FontFile& regular) {
  static std::map<std::string, bool> known;
  if (bold.path == regular.path) return false;
  auto [it, fresh] = known.try_emplace(bold.path, false);
  if (fresh) {
    const double b = StemWidth(bold.path, bold.index), r = StemWidth(regular.path, regular.index);
    it->second = b > 0 && r > 0 && b <= r * 1.05;
  }
  return it->second;
}

// A face of `file` for the requested height; `wantBold`/`wantItalic` are synthesized when the
// file itself lacks them (the face's own style flags tell, since a matcher may report a style it
// would only synthesize), and bold also when `lightBold`. Null when the file cannot be opened.
const SizedFace* GetSizedFace(const FontFile& file, std::int32_t height, bool wantBold,
                              bool wantItalic, bool lightBold = false) {
  FaceKey key{file.path, file.index, height, wantBold, wantItalic, lightBold};
  auto& cache = FaceCache();
  if (auto it = cache.find(key); it != cache.end()) return it->second.get();

  FT_Face face = OpenFace(file.path, file.index);
  if (face == nullptr) {
    cache.emplace(key, nullptr);
    return nullptr;
  }
  const bool synthBold = wantBold && (lightBold || (face->style_flags & FT_STYLE_FLAG_BOLD) == 0);
  const bool synthItalic = wantItalic && (face->style_flags & FT_STYLE_FLAG_ITALIC) == 0;
  FacePtr sized(new SizedFace);
  sized->face = face;
  sized->path = file.path;
  sized->index = file.index;
  sized->id = NextId();
  sized->pixelSize = PixelSizeFor(face, height);
  if (sized->pixelSize > 0 && FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(sized->pixelSize))) {
    sized->pixelSize = 0;
  }
  // Whole pixels keep advances integral, as hinted advances are.
  sized->boldStroke = synthBold ? std::max(1, (sized->pixelSize + 12) / 24) : 0;
  // A light bold face already has bold advances.
  sized->boldExtra = lightBold ? 0 : sized->boldStroke;
  sized->oblique = synthItalic;
  if (sized->pixelSize > 0)
    sized->metrics = ComputeMetrics(face, sized->pixelSize, sized->boldExtra);
  return cache.emplace(key, std::move(sized)).first->second.get();
}

struct DescHash {
  std::size_t operator()(const FontDesc& d) const {
    std::size_t h = std::hash<std::string>{}(d.family);
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(static_cast<std::size_t>(d.height));
    mix(static_cast<std::size_t>(d.weight));
    mix(static_cast<std::size_t>(d.italic) | (d.underline << 1) | (d.strikeOut << 2));
    mix(d.charSet);
    return h;
  }
};
std::unordered_map<FontDesc, std::unique_ptr<Font>, DescHash>& FontCache() {
  static std::unordered_map<FontDesc, std::unique_ptr<Font>, DescHash> cache;
  return cache;
}

std::unique_ptr<Font> BuildFont(const FontDesc& desc) {
  auto font = std::make_unique<Font>();
  font->id = NextId();
  font->underline = desc.underline;
  font->strikeOut = desc.strikeOut;
  constexpr std::uint8_t kArabicCharset = 178;
  FontRequest request{desc.family, desc.weight >= 600, desc.italic, desc.charSet == kArabicCharset};
  FontFile file;
  if (!MatchFont(request, &file)) return font;
  bool lightBold = false;
  if (request.bold) {
    FontRequest regularRequest = request;
    regularRequest.bold = false;
    FontFile regular;
    lightBold = MatchFont(regularRequest, &regular) && BoldFaceIsLight(file, regular);
  }
  const SizedFace* primary =
      GetSizedFace(file, desc.height, request.bold, request.italic, lightBold);
  if (primary == nullptr || primary->pixelSize <= 0) return font;
  font->primary = primary;
  font->metrics = primary->metrics;
  font->wantBold = request.bold;
  font->wantItalic = request.italic;
  if (file.family == kFallbackFamily) {
    font->fallback = primary;
    font->fallbackResolved = true;
  }
  return font;
}

}  // namespace

FT_Library FreeTypeLibrary() {
  static FT_Library library = [] {
    FT_Library lib = nullptr;
    [[maybe_unused]] FT_Error error = FT_Init_FreeType(&lib);
    assert(error == 0 && "FreeType failed to start");
    return lib;
  }();
  return library;
}

const Font* ResolveFont(const FontDesc& desc) {
  // Each font holds open faces: a program that makes endless sizes starts the caches over.
  constexpr std::size_t kMaxFonts = 256;
  auto& cache = FontCache();
  if (auto it = cache.find(desc); it != cache.end()) return it->second.get();
  if (cache.size() >= kMaxFonts) FlushTextCaches();
  return cache.emplace(desc, BuildFont(desc)).first->second.get();
}

const SizedFace* FallbackFace(const Font& font) {
  if (font.fallbackResolved) return font.fallback;
  font.fallbackResolved = true;
  font.fallback = font.primary;
  if (font.primary == nullptr) return nullptr;
  FontRequest request{std::string(kFallbackFamily), font.wantBold, font.wantItalic, false};
  FontFile file;
  if (MatchFont(request, &file)) {
    // The same em size, so that mixed runs sit on one baseline at one size.
    const SizedFace* face =
        GetSizedFace(file, -font.primary->pixelSize, font.wantBold, font.wantItalic);
    if (face != nullptr && face->pixelSize > 0) font.fallback = face;
  }
  return font.fallback;
}

hb_font_t* ShapingFont(const SizedFace& face) {
  if (face.shapingFont == nullptr) {
    face.shapingFont = hb_ft_font_create_referenced(face.face);
    hb_ft_font_set_load_flags(face.shapingFont, kGlyphLoadFlags);
  }
  return face.shapingFont;
}

const SizedFace* ScaledFace(const SizedFace& face, int scale) {
  if (scale <= 1) return &face;
  auto& cache = ScaledFaceCache();
  const std::pair key{face.id, scale};
  if (auto it = cache.find(key); it != cache.end()) return it->second.get();
  FacePtr sized;
  if (FT_Face opened = OpenFace(face.path, face.index)) {
    sized.reset(new SizedFace(face));
    sized->face = opened;
    sized->shapingFont = nullptr;  // the logical face's stays its own
    sized->id = NextId();
    sized->pixelSize = face.pixelSize * scale;
    sized->boldStroke = face.boldStroke * scale;
    sized->boldExtra = face.boldExtra * scale;
    if (FT_Set_Pixel_Sizes(opened, 0, static_cast<FT_UInt>(sized->pixelSize)) != 0) sized.reset();
  }
  return cache.emplace(key, std::move(sized)).first->second.get();
}

void ClearFontCaches() {
  FontCache().clear();
  ScaledFaceCache().clear();
  FaceCache().clear();
}

}  // namespace gdi::text
