// The process's one budget for pixels: every buffer's bytes are counted while it holds them,
// and a buffer that would pass the budget is refused before anything is allocated.
#include <gtest/gtest.h>

#include "platform/gdi/pixel_budget.h"

namespace gdi {
namespace {

TEST(PixelBudget, BuffersCountWhileTheyHoldTheirPixels) {
  const std::uint64_t base = PixelBytesInUse();
  {
    PixelBuffer a;
    ASSERT_TRUE(a.Assign(1000, 7));
    EXPECT_EQ(PixelBytesInUse(), base + 4000);
    EXPECT_EQ(a.data()[999], 7u);
    ASSERT_TRUE(a.Assign(10));  // a smaller size gives the rest back
    EXPECT_EQ(PixelBytesInUse(), base + 40);
    PixelBuffer b = std::move(a);
    EXPECT_EQ(PixelBytesInUse(), base + 40) << "a move counts once";
    EXPECT_EQ(b.size(), 10u);
    PixelBuffer c;
    ASSERT_TRUE(c.Assign(5));
    c = std::move(b);
    EXPECT_EQ(PixelBytesInUse(), base + 40) << "what c held went back";
  }
  EXPECT_EQ(PixelBytesInUse(), base);
}

TEST(PixelBudget, ABufferThatWouldPassItIsRefusedAndKeepsWhatItHad) {
  const std::uint64_t base = PixelBytesInUse();
  PixelBuffer buffer;
  ASSERT_TRUE(buffer.Assign(16, 3));
  const std::size_t tooMany = (kPixelBudgetBytes - base) / 4 + 1;
  EXPECT_FALSE(PixelBytesAvailable(tooMany * 4));
  EXPECT_FALSE(buffer.Assign(tooMany));
  EXPECT_EQ(buffer.size(), 16u);
  EXPECT_EQ(buffer.data()[15], 3u);
  EXPECT_EQ(PixelBytesInUse(), base + 64);
}

}  // namespace
}  // namespace gdi
