#include "platform/gdi/text/font_match.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <tuple>

namespace gdi::text {
namespace {

// The program's own fonts. A configuration of just these files is ready in under a millisecond,
// where the system's takes several to parse, so it is asked first; the system's configuration is
// loaded only for a family that these do not hold.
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

FcConfig* OwnConfig() {
  static FcConfig* config = [] {
    FcConfig* c = FcConfigCreate();
    for (const char* file : kOwnFonts) {
      FcConfigAppFontAddFile(c, reinterpret_cast<const FcChar8*>(file));
    }
    return c;
  }();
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

bool Installed(const std::string& family) {
  static FcConfig* installed = [] {
    FcConfig* c = FcConfigCreate();
    FcConfigParseAndLoadFromMemory(c, reinterpret_cast<const FcChar8*>(kInstalledFonts), FcFalse);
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

// The best file for `family` in the requested style. `exact` tells whether the file carries that
// family among its names (fontconfig answers some file for any name).
bool MatchFamily(FcConfig* config, const std::string& family, const FontRequest& request,
                 FontFile* out, bool* exact) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, request.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  // Outline fonts only: the folder we add also holds bitmap .fon files.
  FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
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
  return (MatchFamily(OwnConfig(), family, request, out, &exact) && exact) ||
         (Installed(family) && MatchFamily(SystemConfig(), family, request, out, &exact) && exact);
}

// A family that is not installed maps to the fallback family, not to whatever the system's
// configuration would pick.
bool MatchUncached(const FontRequest& request, FontFile* out) {
  if (!request.family.empty() && MatchExactly(request.family, request, out)) return true;
  const std::string fallback(kFallbackFamily);
  bool exact = false;
  return MatchExactly(fallback, request, out) ||
         MatchFamily(SystemConfig(), fallback, request, out, &exact);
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
