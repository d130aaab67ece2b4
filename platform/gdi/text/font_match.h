// Font matching: a family name and style resolved to one font file through fontconfig.
#pragma once

#include <string>
#include <string_view>

namespace gdi::text {

struct FontFile {
  std::string path;
  int index = 0;        // face index inside the file
  std::string family;   // the family actually found
  bool bold = false;    // the file itself is a bold face
  bool italic = false;  // the file itself is an italic or oblique face
  bool coversArabic = false;
};

struct FontRequest {
  std::string family;
  bool bold = false;
  bool italic = false;
  bool wantArabic = false;  // prefer a family that covers Arabic script
};

// The family used when the requested one is not installed; it covers Latin and Arabic script.
inline constexpr std::string_view kFallbackFamily = "DejaVu Sans";

// Resolves a request to a file. A family that is not installed, or (with wantArabic) one without
// Arabic script, maps to the fallback family. Returns false only when fontconfig finds no font at
// all. Results are cached per request.
bool MatchFont(const FontRequest& request, FontFile* out);

void ClearMatchCache();

}  // namespace gdi::text
