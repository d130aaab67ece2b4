// Any bytes as a picture file through the runtime's loader: a picture within the limits, or
// "Invalid picture" with a reason; never a crash, a leak or a huge allocation (the fuzzer's
// -rss_limit_mb catches those).
#include <cstdint>
#include <cstdlib>

#include "fuzz/fuzz_input.h"
#include "platform/forms/error.h"
#include "platform/forms/pictures/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<int> livingBefore = support::LiveObjectCounts();
  try {
    const forms::PicturePtr picture = forms::LoadPictureFromMemory({data, size}, "fuzz");
    if (picture->PixelWidth() <= 0 || picture->PixelWidth() > 16384 ||
        picture->PixelHeight() <= 0 || picture->PixelHeight() > 16384) {
      std::abort();
    }
  } catch (const forms::RuntimeError& error) {
    if (error.Number() != forms::kErrInvalidPicture) std::abort();
  }
  if (support::LiveObjectCounts() != livingBefore) std::abort();
  return 0;
}
