// The Font object kind of the raster layer: a recorded description and its resolved font.
#pragma once

#include "platform/gdi/detail/objects.h"
#include "platform/gdi/text/engine.h"

namespace gdi::text {

struct FontObject : detail::ObjectPayload {
  static constexpr ObjectKind kKind = ObjectKind::Font;
  FontDesc desc;
  // Resolved on first use and again after a cache flush.
  const Font* resolved = nullptr;
  std::uint64_t generation = 0;

  const Font& Get() {
    if (resolved == nullptr || generation != TextCacheGeneration()) {
      resolved = ResolveFont(desc);
      generation = TextCacheGeneration();
    }
    return *resolved;
  }
};

// The font selected into `dc` (the stock default font when that one is selected), or null for a
// bad DC.
FontObject* SelectedFont(HDC dc);

}  // namespace gdi::text
