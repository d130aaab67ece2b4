#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "button/props/property_table.h"
#include "button/props/value_codec.h"
#include "platform/forms/error.h"
#include "tests/button/button_fixture.h"
#include "tests/support/pictures.h"

namespace vemo {
namespace {

using Names = std::vector<std::string>;

using PropertiesTest = test::ButtonFixture;

forms::PicturePtr BlankPicture() {
  return forms::Picture::FromBitmap(gdi::CreateBitmap(8, 8, 1, 32, nullptr));
}

TEST_F(PropertiesTest, EveryWriteNotifiesByItsKey) {
  VemoXPButton& b = Host();
  const forms::PicturePtr picture = BlankPicture();
  const struct {
    const char* what;
    std::function<void()> write;
    Names changes;
  } cases[] = {
      {"BackColor", [&] { b.SetBackColor(1); }, {"BCOL"}},
      {"BackOver", [&] { b.SetBackOver(1); }, {"BCOLO"}},
      {"ForeColor", [&] { b.SetForeColor(1); }, {"FCOL"}},
      {"ForeOver", [&] { b.SetForeOver(1); }, {"FCOLO"}},
      {"MaskColor", [&] { b.SetMaskColor(1); }, {"MCOL"}},
      {"ButtonType", [&] { b.SetButtonType(4); }, {"BTYPE"}},
      {"Caption", [&] { b.SetCaption("x"); }, {"TX"}},
      {"Enabled", [&] { b.SetEnabled(true); }, {"ENAB"}},
      {"Font", [&] { b.SetFont(forms::Font::Create("Tahoma", 9)); }, {"FONT"}},
      {"FontBold", [&] { b.SetFontBold(true); }, {}},
      {"FontItalic", [&] { b.SetFontItalic(true); }, {}},
      {"FontUnderline", [&] { b.SetFontUnderline(true); }, {}},
      {"FontSize", [&] { b.SetFontSize(10); }, {}},
      {"FontName", [&] { b.SetFontName("Tahoma"); }, {}},
      {"ColorScheme", [&] { b.SetColorScheme(3); }, {"COLTYPE"}},
      {"ShowFocusRect", [&] { b.SetShowFocusRect(false); }, {"FOCUSR"}},
      {"MousePointer", [&] { b.SetMousePointer(2); }, {"MPTR"}},
      {"MouseIcon", [&] { b.SetMouseIcon(nullptr); }, {"MICON"}},
      {"SoftBevel", [&] { b.SetSoftBevel(true); }, {"SOFT"}},
      {"PictureNormal", [&] { b.SetPictureNormal(picture); }, {"PICN"}},
      {"PictureOver", [&] { b.SetPictureOver(picture); }, {"PICO"}},
      {"PicturePosition", [&] { b.SetPicturePosition(1); }, {"PICPOS"}},
      {"UseMaskColor", [&] { b.SetUseMaskColor(false); }, {"UMCOL"}},
      {"UseGreyscale", [&] { b.SetUseGreyscale(true); }, {"NGREY"}},
      {"SpecialEffect", [&] { b.SetSpecialEffect(2); }, {"FX"}},
      {"CheckBoxBehaviour", [&] { b.SetCheckBoxBehaviour(true); }, {"CHECK"}},
      {"Value", [&] { b.SetValue(true); }, {"VALUE"}},
  };
  for (const auto& c : cases) {
    TakeChanges();
    c.write();
    EXPECT_EQ(TakeChanges(), c.changes) << c.what;
    c.write();  // the same value again repeats everything, the notice included
    EXPECT_EQ(TakeChanges(), c.changes) << c.what << " again";
  }
}

TEST_F(PropertiesTest, RepeatedWritesRepaintEachTime) {
  VemoXPButton& b = Host();
  for (int i = 0; i < 2; ++i) {
    Mark();
    b.SetSpecialEffect(1);
    EXPECT_TRUE(Painted());
  }
}

TEST_F(PropertiesTest, WritesThatRepaintOnlyWhenTheyShow) {
  VemoXPButton& b = Host();
  const forms::PicturePtr picture = BlankPicture();
  const struct {
    const char* what;
    std::function<void()> write;
    bool paints;
  } cases[] = {
      {"PictureOver, not hovered", [&] { b.SetPictureOver(picture); }, false},
      {"UseMaskColor without picture", [&] { b.SetUseMaskColor(false); }, false},
      {"UseGreyscale without picture", [&] { b.SetUseGreyscale(true); }, false},
      {"Value without toggle", [&] { b.SetValue(true); }, false},
      {"MousePointer", [&] { b.SetMousePointer(1); }, false},
      {"PictureNormal", [&] { b.SetPictureNormal(picture); }, true},
      {"UseMaskColor with picture", [&] { b.SetUseMaskColor(true); }, true},
  };
  for (const auto& c : cases) {
    Mark();
    c.write();
    EXPECT_EQ(Painted(), c.paints) << c.what;
  }
}

TEST_F(PropertiesTest, DesignModeCouplesTheHoverColours) {
  VemoXPButton& b = Host();
  b.SetBackColor(0x111111);
  b.SetForeColor(0x222222);
  EXPECT_EQ(b.BackOver(), 0xFFFFFFu);
  EXPECT_EQ(b.ForeOver(), 0xFF0000u);
  b.SetButtonType(5);
  EXPECT_FALSE(b.FontBold());

  session_.Form().SetUserMode(false);
  TakeChanges();
  b.SetBackColor(0x333333);
  b.SetForeColor(0x444444);
  EXPECT_EQ(b.BackOver(), 0x333333u);
  EXPECT_EQ(b.ForeOver(), 0x444444u);
  EXPECT_EQ(TakeChanges(), (Names{"BCOL", "FCOL"}));
  b.SetButtonType(5);
  EXPECT_TRUE(b.FontBold());
  EXPECT_EQ(TakeChanges(), (Names{"BTYPE"}));
}

TEST_F(PropertiesTest, FontSizeReadsWholePointsHalvesToEven) {
  VemoXPButton& b = Host();
  const struct {
    float stored;
    std::int16_t read;
  } cases[] = {{8.25f, 8}, {10.5f, 10}, {11.5f, 12}, {8.0f, 8}};
  for (const auto& c : cases) {
    b.Font()->SetSize(c.stored);
    EXPECT_EQ(b.FontSize(), c.read) << c.stored;
  }
  b.SetFontSize(8);
  EXPECT_EQ(b.FontSize(), 8);
}

TEST_F(PropertiesTest, MousePointerFailsBeforeAnythingChanges) {
  VemoXPButton& b = Host();
  b.SetMousePointer(2);
  TakeChanges();
  for (const std::int32_t bad : {40000, -40000}) {
    EXPECT_EQ(ErrorNumberOf([&] { b.SetMousePointer(bad); }), forms::kErrOverflow) << bad;
  }
  EXPECT_THROW(b.SetMousePointer(50), forms::RuntimeError);  // a code the surface refuses
  EXPECT_EQ(b.MousePointer(), 2);
  EXPECT_TRUE(TakeChanges().empty());
}

TEST_F(PropertiesTest, AMouseIconThatIsNoIconIsIgnoredYetNotified) {
  VemoXPButton& b = Host();
  const forms::PicturePtr bitmap = BlankPicture();
  TakeChanges();
  b.SetMouseIcon(bitmap);
  EXPECT_EQ(b.MouseIcon(), nullptr);
  EXPECT_EQ(TakeChanges(), (Names{"MICON"}));
}

TEST_F(PropertiesTest, AReplacedFontLeavesNoObjectBehind) {
  VemoXPButton& b = Host();
  b.SetFont(forms::Font::Create("Tahoma", 9));
  const std::vector<int> before = support::LiveObjectCounts();
  b.SetFont(forms::Font::Create("Verdana", 10));
  EXPECT_EQ(support::LiveObjectCounts(), before) << "the old font deleted once it is not selected";
}

TEST_F(PropertiesTest, ReadOnlyMembers) {
  VemoXPButton& b = Host();
  EXPECT_EQ(b.Version(), "2.0.6");
  EXPECT_EQ(b.HWnd(), site_->hWnd().value);
  EXPECT_NE(b.HWnd(), 0u);
}

TEST_F(PropertiesTest, EveryRowWritesReadsAndNotifiesAsItsProperty) {
  VemoXPButton& b = Host();
  const forms::PicturePtr picture = BlankPicture();
  gdi::ICONINFO info;
  info.hbmColor = gdi::CreateBitmap(4, 4, 1, 32, nullptr);
  const forms::PicturePtr icon = forms::Picture::FromIcon(gdi::CreateIconIndirect(&info));
  gdi::DeleteObject(info.hbmColor);
  for (const MemberRow& row : ButtonMembers()) {
    if (row.set == nullptr || row.id == Member::ImageIndex) continue;  // no image list here
    std::string lower(row.name);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    ASSERT_EQ(FindMember(lower), &row) << row.name << ": found by name, in any case";
    // The value as a tool writes it, through the kind's codec; pictures as objects.
    Value value;
    if (row.kind == ValueKind::Picture) {
      value = row.id == Member::MouseIcon ? icon : picture;
    } else {
      const bool on = row.kind == ValueKind::Bool && std::get<bool>(row.get(b));
      const std::map<ValueKind, std::string> texts = {{ValueKind::Int32, "3"},
                                                      {ValueKind::Int16, "3"},
                                                      {ValueKind::Bool, on ? "False" : "True"},
                                                      {ValueKind::Color, "0x123456"},
                                                      {ValueKind::Text, "Abc"},
                                                      {ValueKind::Font, "Tahoma,9"}};
      ASSERT_EQ(texts.count(row.kind), 1u) << row.name;
      value = CodecOf(row.kind).parse(texts.at(row.kind), row.get(b));
    }
    TakeChanges();
    row.set(b, value);
    EXPECT_EQ(row.get(b), value) << row.name;
    EXPECT_EQ(TakeChanges(), row.changeName.empty() ? Names{} : Names{std::string(row.changeName)})
        << row.name;
  }
}

TEST(MemberTable, TheHostsNamesAndKeys) {
  EXPECT_EQ(MemberOf(Member::PictureOver).changeName, "PICO");
  EXPECT_EQ(MemberOf(Member::PictureOver).key, "PICH");
  EXPECT_EQ(FindMember("HAND"), nullptr) << "a persisted field, not a property";
  EXPECT_EQ(FindMember(""), nullptr);
  EXPECT_EQ(PersistedMembers().size(), 25u) << "the 24 keys of the saved format and accessibleName";
  EXPECT_EQ(ButtonEvents().size(), 9u);
  EXPECT_EQ(ButtonEvents()[8], "MOUSEOUT");
}

}  // namespace
}  // namespace vemo
