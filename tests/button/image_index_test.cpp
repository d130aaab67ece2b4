#include <gtest/gtest.h>

#include <vector>

#include "platform/forms/controls/image_list.h"
#include "platform/forms/error.h"
#include "tests/button/button_fixture.h"

namespace vemo {
namespace {

using Names = std::vector<std::string>;

// Three 8 x 8 images, red, green and blue, in the form's image list "IMG".
constexpr gdi::COLORREF kImageColors[] = {0x0000FF, 0x00FF00, 0xFF0000};

class ImageIndexTest : public test::ButtonFixture {
 protected:
  forms::ImageList& AddList(std::string name = "IMG") {
    forms::ImageList& list = session_.Form().AddImageList(std::move(name));
    for (const gdi::COLORREF c : kImageColors) {
      std::vector<gdi::COLORREF> pixels(64, c);
      list.Add(forms::Picture::FromBitmap(gdi::CreateBitmap(8, 8, 1, 32, pixels.data())));
    }
    return list;
  }
  // The colour in the middle of the drawn picture.
  gdi::COLORREF PictureColor() const {
    return Pixel(button_->State().picX + 4, button_->State().picY + 4);
  }
};

TEST_F(ImageIndexTest, WritesAgainstTheListOfThree) {
  struct Case {
    std::int16_t index;
    int error;  // 0: none
    int shown;  // the image drawn afterwards (the first was shown before)
    Names changes;
  };
  const Case cases[] = {
      {2, 0, 2, {"ImageIndex", "PICN"}},
      {3, 0, 3, {"ImageIndex", "PICN"}},
      {1, 0, 1, {"ImageIndex", "PICN"}},
      {0, 0, 1, {"ImageIndex"}},  // the image fetched before stays
      {-3, 0, 1, {"ImageIndex"}},
      {4, forms::kErrInvalidPropertyValue, 1, {"ImageIndex"}},  // beyond the list
      {INT16_MAX, forms::kErrInvalidPropertyValue, 1, {"ImageIndex"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    session_.Form().RemoveAllControls();
    VemoXPButton& b = Host();
    const forms::ImageList& list = AddList();
    b.SetImageIndex(1);
    TakeChanges();
    EXPECT_EQ(ErrorNumberOf([&] { b.SetImageIndex(c.index); }), c.error);
    EXPECT_EQ(b.ImageIndex(), c.index) << "the index written is kept, whatever the lookup did";
    EXPECT_EQ(b.PictureNormal(), list.Picture(c.shown));
    EXPECT_EQ(PictureColor(), kImageColors[c.shown - 1]);
    EXPECT_EQ(TakeChanges(), c.changes);
  }
}

TEST_F(ImageIndexTest, WithoutAnImageListNamedImgTheWriteFails) {
  for (const bool otherName : {false, true}) {
    session_.Form().RemoveAllControls();
    VemoXPButton& b = Host();
    if (otherName) {
      AddList("Images");
      session_.Form().AddTextBox("IMG");  // a control of that name that is no image list
    }
    TakeChanges();
    EXPECT_EQ(ErrorNumberOf([&] { b.SetImageIndex(2); }), forms::kErrObjectNotSet);
    EXPECT_EQ(b.ImageIndex(), 2);
    EXPECT_EQ(b.PictureNormal(), nullptr);
    EXPECT_EQ(TakeChanges(), (Names{"ImageIndex"}));
  }
}

TEST_F(ImageIndexTest, ALoadStoresTheIndexAlone) {
  VemoXPButton& b = Host();
  AddList();
  forms::PropertyBag bag;
  bag.WriteInt16("ImageIndex", 3);
  b.OnReadProperties(bag);
  EXPECT_EQ(b.ImageIndex(), 3);
  EXPECT_EQ(b.PictureNormal(), nullptr);
  const forms::PropertyBag saved = site_->Save();
  EXPECT_TRUE(saved.Contains("ImageIndex"));
}

}  // namespace
}  // namespace vemo
