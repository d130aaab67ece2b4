// Surfaces share the budget for pixels with pictures: one that would pass it is refused with
// the runtime's error naming whose it is, before it is allocated, and the form stays usable.
#include "platform/forms/compose/surface_budget.h"
#include "platform/forms/error.h"
#include "tests/forms/fixture.h"

namespace formstest {
namespace {

class SurfaceBudgetTest : public FormTest {};

TEST_F(SurfaceBudgetTest, ASurfaceThatWouldPassTheBudgetIsRefusedNamingItsOwner) {
  session.Show();
  const std::uint64_t before = gdi::PixelBytesInUse();
  // 64 megapixels, twice (the frame and the background): more than all there is.
  form().SetClientSize(122880, 122880);
  try {
    form().Present();
    ADD_FAILURE() << "a frame past the budget was made";
  } catch (const forms::RuntimeError& error) {
    EXPECT_EQ(error.Number(), forms::kErrOutOfMemory);
    EXPECT_EQ(error.Message(),
              "Out of memory: Form1: a surface of 8192 x 8192 pixels: 512 MB of surfaces would "
              "pass the 512 MB that pictures and surfaces share");
  }
  EXPECT_EQ(gdi::PixelBytesInUse(), before) << "nothing was taken";
  form().SetClientSize(1500, 1500);
  form().Present();
  EXPECT_EQ(form().Frame().width, 100);
}

}  // namespace
}  // namespace formstest
