#include "platform/forms/compose/surface_budget.h"

#include <fmt/format.h>

#include <cassert>

#include "platform/forms/error.h"

namespace forms {

namespace {

std::uint64_t Megabytes(std::uint64_t bytes) {
  return (bytes + (1u << 20) - 1) >> 20;
}

}  // namespace

std::string PixelBudgetShortfall(std::uint64_t bytes) {
  return fmt::format("{} MB of surfaces would pass the {} MB that pictures and surfaces share",
                     Megabytes(bytes), gdi::kPixelBudgetBytes >> 20);
}

void AssignSurfaces(std::string_view owner, std::int32_t width, std::int32_t height,
                    std::initializer_list<gdi::PixelBuffer*> buffers, std::uint32_t value) {
  const auto count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  const std::uint64_t wanted = std::uint64_t{count} * sizeof(std::uint32_t) * buffers.size();
  std::uint64_t held = 0;
  for (const gdi::PixelBuffer* buffer : buffers) held += buffer->size() * sizeof(std::uint32_t);
  if (wanted > held && !gdi::PixelBytesAvailable(wanted - held)) {
    throw RuntimeError(kErrOutOfMemory,
                       fmt::format("{}: a surface of {} x {} pixels: {}", owner, width, height,
                                   PixelBudgetShortfall(wanted - held)));
  }
  for (gdi::PixelBuffer* buffer : buffers) {
    [[maybe_unused]] const bool assigned = buffer->Assign(count, value);
    assert(assigned);  // the budget was checked for all of them
  }
}

}  // namespace forms
