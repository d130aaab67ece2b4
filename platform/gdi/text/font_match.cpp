#include "platform/gdi/text/font_match.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <map>
#include <tuple>

namespace gdi::text {
namespace {

// The program's own fonts. They are matched first, by themselves, where the system's
// configuration takes several milliseconds to parse; the system's is loaded only for a family
// that these do not hold.
constexpr const char* kOwnFonts[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/tahomabd.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf",
};

// The packaged Tahoma lives in a folder fontconfig does not search; add it to our own copy of
// the system's configuration only, leaving the system's files alone.
constexpr const char* kExtraFontDirs[] = {"/usr/share/wine/fonts"};

// The fonts installed on the system as fontconfig's caches list them (the usual font folders and
// the packaged Tahoma's), without the rules of the system's configuration: enough to tell, in
// well under a millisecond, whether a family is installed at all, so that the configuration is
// parsed only for a family it can give.
constexpr const char* kInstalledFonts = R"(<?xml version="1.0"?>
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <dir prefix="xdg">fonts</dir>
  <dir>~/.fonts</dir>
  <dir>/usr/share/wine/fonts</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
</fontconfig>)";

// kInstalledFonts, its fonts read only when Installed first asks.
FcConfig* InstalledConfig() {
  static FcConfig* config = [] {
    FcConfig* c = FcConfigCreate();
    FcConfigParseAndLoadFromMemory(c, reinterpret_cast<const FcChar8*>(kInstalledFonts), FcFalse);
    return c;
  }();
  return config;
}

// Adds the faces of `file` to `fonts` as fontconfig described them when it last scanned the
// file's folder. False when `cache` (that folder's, or null) does not list the file.
bool AddCachedFaces(FcCache* cache, const char* file, FcFontSet* fonts) {
  FcFontSet* cached = cache != nullptr ? FcCacheCopySet(cache) : nullptr;
  if (cached == nullptr) return false;
  bool found = false;
  for (int i = 0; i < cached->nfont; ++i) {
    FcChar8* path = nullptr;
    if (FcPatternGetString(cached->fonts[i], FC_FILE, 0, &path) == FcResultMatch &&
        std::strcmp(reinterpret_cast<const char*>(path), file) == 0) {
      FcFontSetAdd(fonts, FcPatternDuplicate(cached->fonts[i]));
      found = true;
    }
  }
  FcFontSetDestroy(cached);
  return found;
}

// Our own fonts, in the order listed. Scanning a file reads its character set glyph by glyph
// (a quarter of a millisecond or more each), so a file comes from fontconfig's cache of its
// folder where that cache is current, and is scanned only where it is not.
FcFontSet* OwnFonts() {
  static FcFontSet* fonts = [] {
    FcFontSet* set = FcFontSetCreate();
    FcCache* cache = nullptr;
    std::string cacheDir;
    for (const char* file : kOwnFonts) {
      const std::string dir = std::filesystem::path(file).parent_path().string();
      if (dir != cacheDir) {
        if (cache != nullptr) FcDirCacheUnload(cache);
        cache = FcDirCacheLoad(reinterpret_cast<const FcChar8*>(dir.c_str()), InstalledConfig(),
                               nullptr);
        cacheDir = dir;
      }
      if (!AddCachedFaces(cache, file, set)) {
        FcFreeTypeQueryAll(reinterpret_cast<const FcChar8*>(file), -1, nullptr, nullptr, set);
      }
    }
    if (cache != nullptr) FcDirCacheUnload(cache);
    return set;
  }();
  return fonts;
}

// No rules: our own fonts are matched as they are.
FcConfig* OwnConfig() {
  static FcConfig* config = FcConfigCreate();
  return config;
}

FcConfig* SystemConfig() {
  static FcConfig* config = [] {
    FcInit();
    FcConfig* c = FcConfigGetCurrent();
    for (const char* dir : kExtraFontDirs) {
      FcConfigAppFontAddDir(c, reinterpret_cast<const FcChar8*>(dir));
    }
    return c;
  }();
  return config;
}

bool Installed(const std::string& family) {
  static FcConfig* installed = [] {
    FcConfig* c = InstalledConfig();
    FcConfigBuildFonts(c);
    return c;
  }();
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* fonts = FcFontList(installed, pattern, objects);
  const bool found = fonts != nullptr && fonts->nfont > 0;
  if (fonts != nullptr) FcFontSetDestroy(fonts);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return found;
}

bool SameFamily(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// The best file for `family` in the requested style, among `fonts` (null: the configuration's
// own). `exact` tells whether the file carries that family among its names (fontconfig answers
// some file for any name).
bool MatchFamily(FcConfig* config, FcFontSet* fonts, const std::string& family,
                 const FontRequest& request, FontFile* out, bool* exact) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, request.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  // Outline fonts only: the folder we add also holds bitmap .fon files.
  FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = fonts != nullptr ? FcFontSetMatch(config, &fonts, 1, pattern, &result)
                                      : FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  if (match == nullptr) return false;

  FcChar8* file = nullptr;
  int index = 0;
  FcCharSet* charset = nullptr;
  const bool ok = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch;
  FcPatternGetInteger(match, FC_INDEX, 0, &index);
  if (ok) {
    out->path = reinterpret_cast<const char*>(file);
    out->index = index;
    out->family.clear();
    *exact = false;
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
      const std::string_view found = reinterpret_cast<const char*>(name);
      if (i == 0) out->family = found;
      if (SameFamily(found, family)) *exact = true, out->family = found;
    }
    // BEH (U+0628) and the Persian YEH (U+06CC) stand for the script.
    out->coversArabic = FcPatternGetCharSet(match, FC_CHARSET, 0, &charset) == FcResultMatch &&
                        FcCharSetHasChar(charset, 0x0628) && FcCharSetHasChar(charset, 0x06CC);
  }
  FcPatternDestroy(match);
  return ok;
}

// `family` exactly, from our own fonts or else from the system's.
bool MatchExactly(const std::string& family, const FontRequest& request, FontFile* out) {
  bool exact = false;
  return (MatchFamily(OwnConfig(), OwnFonts(), family, request, out, &exact) && exact) ||
         (Installed(family) && MatchFamily(SystemConfig(), nullptr, family, request, out, &exact) &&
          exact);
}

// A family that is not installed maps to the fallback family, not to whatever the system's
// configuration would pick.
bool MatchUncached(const FontRequest& request, FontFile* out) {
  if (!request.family.empty() && MatchExactly(request.family, request, out)) return true;
  const std::string fallback(kFallbackFamily);
  bool exact = false;
  return MatchExactly(fallback, request, out) ||
         MatchFamily(SystemConfig(), nullptr, fallback, request, out, &exact);
}

using MatchKey = std::tuple<std::string, bool, bool, bool>;
std::map<MatchKey, FontFile>& MatchCache() {
  static std::map<MatchKey, FontFile> cache;
  return cache;
}

}  // namespace

bool MatchFont(const FontRequest& request, FontFile* out) {
  auto& cache = MatchCache();
  std::string lower = request.family;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  MatchKey key{lower, request.bold, request.italic, request.wantArabic};
  if (auto it = cache.find(key); it != cache.end()) {
    *out = it->second;
    return true;
  }
  FontFile file;
  if (!MatchUncached(request, &file)) return false;
  if (request.wantArabic && !file.coversArabic && !SameFamily(file.family, kFallbackFamily)) {
    FontRequest fallback = request;
    fallback.family = std::string(kFallbackFamily);
    fallback.wantArabic = false;
    if (!MatchUncached(fallback, &file)) return false;
  }
  cache.emplace(key, file);
  *out = file;
  return true;
}

void ClearMatchCache() {
  MatchCache().clear();
}

}  // namespace gdi::text
