#include "platform/gdi/pixel_budget.h"

#include <utility>

namespace gdi {
namespace {

// The raster layer runs on the user-interface thread only.
std::uint64_t bytesInUse = 0;

}  // namespace

std::uint64_t PixelBytesInUse() {
  return bytesInUse;
}

bool PixelBytesAvailable(std::uint64_t bytes) {
  return bytes <= kPixelBudgetBytes - bytesInUse;
}

PixelBuffer::PixelBuffer(PixelBuffer&& other) noexcept : pixels_(std::move(other.pixels_)) {
  other.pixels_.clear();
}

PixelBuffer& PixelBuffer::operator=(PixelBuffer&& other) noexcept {
  if (this != &other) {
    Release();
    pixels_ = std::move(other.pixels_);
    other.pixels_.clear();
  }
  return *this;
}

PixelBuffer::~PixelBuffer() {
  Release();
}

bool PixelBuffer::Assign(std::size_t count, std::uint32_t value) {
  const std::uint64_t old = pixels_.size() * sizeof(std::uint32_t);
  const std::uint64_t bytes = std::uint64_t{count} * sizeof(std::uint32_t);
  if (bytes > old && !PixelBytesAvailable(bytes - old)) return false;
  // The old pixels go before the new ones come, so that a buffer never holds both.
  Release();
  bytesInUse += bytes;
  pixels_.assign(count, value);
  return true;
}

void PixelBuffer::Release() {
  bytesInUse -= pixels_.size() * sizeof(std::uint32_t);
  std::vector<std::uint32_t>().swap(pixels_);
}

}  // namespace gdi
