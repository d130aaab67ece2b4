// One budget for the pixel memory of the whole process: every bitmap of the raster layer and
// every surface of a window or control draws from it, checked before the memory is taken, so
// that no file or size from outside can make the process take more than kPixelBudgetBytes for
// pixels, however the pixels are spread over pictures, forms and controls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gdi {

inline constexpr std::uint64_t kPixelBudgetBytes = std::uint64_t{512} << 20;

// Bytes of pixels held now, by every buffer together.
std::uint64_t PixelBytesInUse();
// Whether `bytes` more would stay within the budget.
bool PixelBytesAvailable(std::uint64_t bytes);

// 32-bit pixels whose memory counts against the budget while the buffer holds it.
class PixelBuffer {
 public:
  PixelBuffer() = default;
  PixelBuffer(PixelBuffer&& other) noexcept;
  PixelBuffer& operator=(PixelBuffer&& other) noexcept;
  ~PixelBuffer();

  // Holds `count` pixels of `value` in place of what it held. False, with the old pixels kept,
  // when the new ones would pass the budget.
  [[nodiscard]] bool Assign(std::size_t count, std::uint32_t value = 0);

  std::uint32_t* data() { return pixels_.data(); }
  const std::uint32_t* data() const { return pixels_.data(); }
  std::size_t size() const { return pixels_.size(); }
  std::uint32_t* begin() { return pixels_.data(); }
  std::uint32_t* end() { return pixels_.data() + pixels_.size(); }

 private:
  void Release();

  std::vector<std::uint32_t> pixels_;
};

}  // namespace gdi
