#include "button/paint/gradient.h"

#include <array>
#include <vector>

#include "button/paint/color.h"
#include "button/paint/primitives.h"
#include "button/paint/rounding.h"

namespace vemo {

namespace {

struct GradientKey {
  gdi::COLORREF base = 0;
  std::int32_t span = 0;
  std::int32_t height = 0;
  bool blueProportional = false;
  bool softBevel = false;
  friend bool operator==(const GradientKey&, const GradientKey&) = default;
};

// The row colours of the last few gradients: a look repaints with the same ones on every hover,
// press and focus change, and the colour maths cost more than the rows' pixels. Taller
// gradients than a button ever is are worked out each time rather than kept.
class GradientRowCache {
 public:
  const std::vector<gdi::COLORREF>& Rows(const GradientKey& key) {
    for (Entry& e : entries_) {
      if (e.filled && e.key == key) return e.rows;
    }
    Entry& e = key.height <= kMaxKeptHeight ? entries_[next_++ % entries_.size()] : scratch_;
    e = {true, key, {}};
    e.rows.reserve(static_cast<std::size_t>(key.height));
    for (std::int32_t i = 1; i <= key.height; ++i) {
      e.rows.push_back(ShiftColor(key.base, GradientAmount(key.span, key.height, i),
                                  key.blueProportional, key.softBevel));
    }
    return e.rows;
  }

 private:
  static constexpr std::int32_t kMaxKeptHeight = 1024;
  struct Entry {
    bool filled = false;
    GradientKey key;
    std::vector<gdi::COLORREF> rows;  // row i + 1's colour at i
  };
  std::array<Entry, 4> entries_;
  std::size_t next_ = 0;
  Entry scratch_;
};

}  // namespace

std::int32_t GradientAmount(std::int32_t span, std::int32_t height, std::int32_t row) {
  const float step = static_cast<float>(static_cast<double>(span) / height);
  // A float times a row number below 2^29 is exact in a double.
  return RoundHalfEven(-(static_cast<double>(step) * row));
}

void FillGradient(gdi::HDC dc, std::int32_t width, std::int32_t height, gdi::COLORREF base,
                  std::int32_t span, bool blueProportional, bool softBevel,
                  GradientDirection direction) {
  if (height <= 0) return;
  static GradientRowCache cache;  // painting runs on the user-interface thread only
  const std::vector<gdi::COLORREF>& rows =
      cache.Rows({base, span, height, blueProportional, softBevel});
  for (std::int32_t i = 1; i <= height; ++i) {
    const std::int32_t y = direction == GradientDirection::TopToBottom ? i : height - i;
    DrawLine(dc, 0, y, width, y, rows[static_cast<std::size_t>(i - 1)]);
  }
}

}  // namespace vemo
