// The property store: defaults, keys without case, absent objects, conversions and mismatches.
#include <gtest/gtest.h>

#include "platform/forms/error.h"
#include "platform/forms/files/property_bag.h"

namespace {

TEST(PropertyBagTest, AbsentKeysGiveTheDefaultAndKeysIgnoreCase) {
  forms::PropertyBag bag;
  EXPECT_EQ(bag.ReadInt32("BTYPE", 2), 2);
  EXPECT_EQ(bag.ReadString("TX", "none"), "none");
  bag.WriteInt32("BTYPE", 3);
  bag.WriteString("Tx", "حل معادله");
  EXPECT_EQ(bag.ReadInt32("btype", 2), 3);
  EXPECT_EQ(bag.ReadString("TX", ""), "حل معادله");
  bag.WriteInt32("btype", 7);
  EXPECT_EQ(bag.Entries().size(), 2u) << "a write under another case replaces the key";
  EXPECT_EQ(bag.ReadInt32("BTYPE", 0), 7);
}

TEST(PropertyBagTest, AWriteEqualToItsDefaultStoresNothing) {
  forms::PropertyBag bag;
  bag.WriteInt16("ImageIndex", 0, std::int16_t{0});
  EXPECT_FALSE(bag.Contains("ImageIndex"));
  bag.WriteInt16("ImageIndex", 4, std::int16_t{0});
  EXPECT_TRUE(bag.Contains("ImageIndex"));
  bag.WriteInt16("ImageIndex", 0, std::int16_t{0});
  EXPECT_FALSE(bag.Contains("ImageIndex")) << "back at the default: the old entry goes";
  bag.WriteBool("ENAB", true);
  EXPECT_TRUE(bag.Contains("ENAB")) << "without a default every value is stored";
}

TEST(PropertyBagTest, AbsentObjectsAreNotStored) {
  forms::PropertyBag bag;
  bag.WritePicture("PICN", nullptr);
  bag.WriteFont("FONT", nullptr);
  EXPECT_TRUE(bag.Empty());
  const forms::PicturePtr picture =
      forms::Picture::FromBitmap(gdi::CreateBitmap(2, 2, 1, 32, nullptr));
  bag.WritePicture("PICN", picture);
  EXPECT_EQ(bag.ReadPicture("picn", nullptr), picture) << "pictures are shared";
  EXPECT_EQ(bag.ReadPicture("PICH", nullptr), nullptr);
}

TEST(PropertyBagTest, FontsAreStoredAsSnapshots) {
  forms::PropertyBag bag;
  const forms::FontPtr font = forms::Font::Create("Tahoma", 8.25f);
  font->SetCharset(178);
  bag.WriteFont("FONT", font);
  font->SetName("Verdana");
  const forms::FontPtr read = bag.ReadFont("FONT", nullptr);
  ASSERT_NE(read, nullptr);
  EXPECT_NE(read, font);
  EXPECT_EQ(read->Name(), "Tahoma");
  EXPECT_EQ(read->Size(), 8.25f);
  EXPECT_EQ(read->Charset(), 178);
  const forms::FontPtr current = forms::Font::Create();
  EXPECT_EQ(bag.ReadFont("NOFONT", current), current) << "absent: the default object itself";
}

TEST(PropertyBagTest, ValuesConvertToTheKindAskedFor) {
  forms::PropertyBag bag;
  bag.Set("I", std::int64_t{-1});
  bag.Set("S", std::string("42"));
  bag.Set("T", std::string("True"));
  bag.Set("B", true);
  bag.Set("C", forms::Color{0x8000000F});
  EXPECT_EQ(bag.ReadBool("I", false), true);
  EXPECT_EQ(bag.ReadInt32("S", 0), 42);
  EXPECT_EQ(bag.ReadBool("T", false), true);
  EXPECT_EQ(bag.ReadInt16("B", 0), -1);
  EXPECT_EQ(bag.ReadString("B", ""), "True");
  EXPECT_EQ(bag.ReadColor("C", 0), 0x8000000Fu);
  EXPECT_EQ(bag.ReadColor("S", 0), 42u);
  EXPECT_EQ(bag.ReadInt32("C", 0), static_cast<std::int32_t>(0x8000000F));
}

TEST(PropertyBagTest, AValueThatCannotBeConvertedNamesItsKey) {
  forms::PropertyBag bag;
  bag.Set("BTYPE", std::string("three"));
  bag.Set("FONT", std::int64_t{5});
  bag.Set("MPTR", std::int64_t{70000});
  const struct {
    std::function<void()> read;
    int number;
    const char* key;
  } cases[] = {
      {[&] { bag.ReadInt32("BTYPE", 2); }, 13, "BTYPE"},
      {[&] { bag.ReadBool("BTYPE", false); }, 13, "BTYPE"},
      {[&] { bag.ReadFont("FONT", nullptr); }, 13, "FONT"},
      {[&] { bag.ReadPicture("FONT", nullptr); }, 13, "FONT"},
      {[&] { bag.ReadInt16("MPTR", 0); }, 6, "MPTR"},
  };
  for (const auto& c : cases) {
    try {
      c.read();
      ADD_FAILURE() << c.key << " was converted";
    } catch (const forms::RuntimeError& e) {
      EXPECT_EQ(e.Number(), c.number) << c.key;
      EXPECT_NE(std::string(e.what()).find(c.key), std::string::npos) << e.what();
    }
  }
}

}  // namespace
