#include <gtest/gtest.h>

#include <vector>

#include "platform/forms/error.h"
#include "tests/button/button_fixture.h"

namespace vemo {
namespace {

using Names = std::vector<std::string>;

class ThreeImages : public ImageList {
 public:
  ThreeImages() {
    for (const gdi::COLORREF c : {0x0000FF, 0x00FF00, 0xFF0000}) {
      std::vector<gdi::COLORREF> pixels(64, c);
      images_.push_back(forms::Picture::FromBitmap(gdi::CreateBitmap(8, 8, 1, 32, pixels.data())));
    }
  }
  std::int32_t Count() const override { return static_cast<std::int32_t>(images_.size()); }
  forms::PicturePtr Picture(std::int32_t index) const override {
    if (index < 1 || index > Count()) throw forms::RuntimeError(forms::kErrInvalidCall, "item");
    return images_[static_cast<std::size_t>(index - 1)];
  }
  std::vector<forms::PicturePtr> images_;
};

using ImageIndexTest = test::ButtonFixture;

TEST_F(ImageIndexTest, TakesTheNumberedImage) {
  VemoXPButton& b = Host();
  const auto list = std::make_shared<ThreeImages>();
  b.SetImageList(list);
  TakeChanges();
  b.SetImageIndex(2);
  EXPECT_EQ(b.PictureNormal(), list->images_[1]);
  EXPECT_EQ(b.State().picW, 8);
  EXPECT_EQ(TakeChanges(), (Names{"ImageIndex", "PICN"}));
  EXPECT_EQ(Pixel(b.State().picX + 4, b.State().picY + 4), 0x00FF00u);

  for (const std::int16_t none : {std::int16_t{0}, std::int16_t{-3}}) {
    b.SetImageIndex(none);  // stored and told, the picture stays
    EXPECT_EQ(b.ImageIndex(), none);
    EXPECT_EQ(b.PictureNormal(), list->images_[1]);
    EXPECT_EQ(TakeChanges(), (Names{"ImageIndex"}));
  }
}

TEST_F(ImageIndexTest, FailedLookupsKeepThePictureAndTheWrittenIndex) {
  VemoXPButton& b = Host();
  const auto list = std::make_shared<ThreeImages>();
  b.SetImageList(list);
  b.SetImageIndex(1);
  TakeChanges();
  EXPECT_EQ(ErrorNumberOf([&] { b.SetImageIndex(4); }), forms::kErrInvalidPropertyValue)
      << "an index beyond the list";
  EXPECT_EQ(b.ImageIndex(), 4);
  EXPECT_EQ(b.PictureNormal(), list->images_[0]);
  EXPECT_EQ(TakeChanges(), (Names{"ImageIndex"}));

  b.SetImageList(nullptr);
  EXPECT_EQ(ErrorNumberOf([&] { b.SetImageIndex(2); }), forms::kErrObjectNotSet) << "no image list";
  EXPECT_EQ(b.ImageIndex(), 2);
  EXPECT_EQ(b.PictureNormal(), list->images_[0]);
}

TEST_F(ImageIndexTest, ALoadStoresTheIndexAlone) {
  VemoXPButton& b = Host();
  forms::PropertyBag bag;
  bag.WriteInt16("ImageIndex", 3);
  b.SetImageList(std::make_shared<ThreeImages>());
  b.OnReadProperties(bag);
  EXPECT_EQ(b.ImageIndex(), 3);
  EXPECT_EQ(b.PictureNormal(), nullptr);
  const forms::PropertyBag saved = site_->Save();
  EXPECT_TRUE(saved.Contains("ImageIndex"));
}

}  // namespace
}  // namespace vemo
