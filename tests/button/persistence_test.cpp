#include <gtest/gtest.h>

#include "platform/forms/error.h"
#include "platform/forms/hosting/control_registry.h"
#include "tests/button/button_fixture.h"

namespace vemo {
namespace {

class PersistenceTest : public test::ButtonFixture {
 protected:
  VemoXPButton& Load(const forms::PropertyBag& bag, const char* name = "VemoXPButton2") {
    forms::UserControlSite& site =
        session_.Host(name, std::make_unique<VemoXPButton>(), {0, 100, 97, 125}, &bag);
    session_.Show();
    return static_cast<VemoXPButton&>(site.Object());
  }
};

TEST_F(PersistenceTest, AnEmptyStoreLoadsTheDefaults) {
  gdi::SetSysColor(gdi::COLOR_BTNFACE, 0x010203);
  gdi::SetSysColor(gdi::COLOR_BTNTEXT, 0x040506);
  const forms::PropertyBag empty;
  VemoXPButton& b = Load(empty);
  EXPECT_EQ(b.ButtonType(), 2);
  EXPECT_EQ(b.Caption(), "");
  EXPECT_TRUE(b.Enabled());
  EXPECT_EQ(b.ColorScheme(), 1);
  EXPECT_TRUE(b.ShowFocusRect());
  EXPECT_EQ(b.BackColor(), 0x010203u);  // plain RGB, not a system colour reference
  EXPECT_EQ(b.BackOver(), 0x010203u);
  EXPECT_EQ(b.ForeColor(), 0x040506u);
  EXPECT_EQ(b.ForeOver(), 0x040506u);
  EXPECT_EQ(b.MaskColor(), 0xC0C0C0u);
  EXPECT_EQ(b.MousePointer(), 0);
  EXPECT_EQ(b.MouseIcon(), nullptr);
  EXPECT_EQ(b.PictureNormal(), nullptr);
  EXPECT_EQ(b.PictureOver(), nullptr);
  EXPECT_TRUE(b.UseMaskColor());
  EXPECT_FALSE(b.SoftBevel());
  EXPECT_EQ(b.PicturePosition(), 0);
  EXPECT_FALSE(b.UseGreyscale());
  EXPECT_EQ(b.SpecialEffect(), 0);
  EXPECT_FALSE(b.CheckBoxBehaviour());
  EXPECT_FALSE(b.Value());
  EXPECT_EQ(b.ImageIndex(), 0);
  EXPECT_FALSE(b.State().handFlag);
}

TEST_F(PersistenceTest, HoverColoursDefaultToTheColoursJustLoaded) {
  forms::PropertyBag bag;
  bag.WriteColor("BCOL", 0x8000000F);
  bag.WriteColor("fcol", 0x00AA00);  // keys match without regard to case
  VemoXPButton& b = Load(bag);
  EXPECT_EQ(b.BackOver(), 0x8000000Fu);
  EXPECT_EQ(b.ForeOver(), 0x00AA00u);
}

TEST_F(PersistenceTest, SaveThenLoadRestoresEveryProperty) {
  VemoXPButton& a = Host();
  a.SetButtonType(14);
  a.SetCaption("&Solve");
  a.SetEnabled(false);
  a.SetFont(forms::Font::Create("Tahoma", 9.75f));
  a.SetFontItalic(true);
  a.SetColorScheme(2);
  a.SetShowFocusRect(false);
  a.SetBackColor(0x101010);
  a.SetBackOver(0x202020);
  a.SetForeColor(0x303030);
  a.SetForeOver(0x404040);
  a.SetMaskColor(0x505050);
  a.SetMousePointer(11);
  a.SetSoftBevel(true);
  a.SetPicturePosition(3);
  a.SetUseMaskColor(false);
  a.SetUseGreyscale(true);
  a.SetSpecialEffect(-7);
  a.SetCheckBoxBehaviour(true);
  a.SetValue(true);
  const forms::PropertyBag saved = site_->Save();
  EXPECT_FALSE(saved.Contains("ImageIndex"));
  EXPECT_FALSE(saved.Contains("PICN"));
  EXPECT_FALSE(saved.Contains("PICH"));
  EXPECT_TRUE(saved.Contains("HAND"));
  EXPECT_EQ(saved.Entries().size(), 20u);  // 24 keys less the picture, icon and index ones
  EXPECT_EQ(saved.Entries().front().first, "BTYPE");

  VemoXPButton& b = Load(saved);
  EXPECT_EQ(b.ButtonType(), 14);
  EXPECT_EQ(b.Caption(), "&Solve");
  EXPECT_FALSE(b.Enabled());
  EXPECT_EQ(b.FontName(), "Tahoma");
  EXPECT_FLOAT_EQ(b.Font()->Size(), 9.75f);
  EXPECT_TRUE(b.FontItalic());
  EXPECT_EQ(b.ColorScheme(), 2);
  EXPECT_FALSE(b.ShowFocusRect());
  EXPECT_EQ(b.BackColor(), 0x101010u);
  EXPECT_EQ(b.BackOver(), 0x202020u);
  EXPECT_EQ(b.ForeColor(), 0x303030u);
  EXPECT_EQ(b.ForeOver(), 0x404040u);
  EXPECT_EQ(b.MaskColor(), 0x505050u);
  EXPECT_EQ(b.MousePointer(), 11);
  EXPECT_TRUE(b.SoftBevel());
  EXPECT_EQ(b.PicturePosition(), 3);
  EXPECT_FALSE(b.UseMaskColor());
  EXPECT_TRUE(b.UseGreyscale());
  EXPECT_EQ(b.SpecialEffect(), -7);
  EXPECT_TRUE(b.CheckBoxBehaviour());
  EXPECT_TRUE(b.Value());
  EXPECT_FALSE(b.State().handFlag);
  EXPECT_EQ(b.State().ctlHeight, 25);
  EXPECT_EQ(site_->Object().AccessKeys().empty(), false);
}

TEST_F(PersistenceTest, AValueOfTheWrongKindFailsAtItsKey) {
  VemoXPButton& b = Host();
  forms::PropertyBag bag;
  bag.WriteInt32("BTYPE", 7);
  bag.WriteString("TX", "Loaded");
  bag.Set("FX", std::string("not a number"));
  try {
    b.OnReadProperties(bag);
    ADD_FAILURE() << "the load went through";
  } catch (const forms::RuntimeError& e) {
    EXPECT_EQ(e.Number(), forms::kErrTypeMismatch);
    EXPECT_NE(e.Message().find("VemoXPButton1"), std::string::npos) << e.Message();
    EXPECT_NE(e.Message().find("FX"), std::string::npos) << e.Message();
  }
  EXPECT_EQ(b.ButtonType(), 7);  // what was read before stays
  EXPECT_EQ(b.Caption(), "Loaded");
}

TEST(Registry, TheControlIsKnownByItsKind) {
  RegisterVemoXPButton();
  EXPECT_TRUE(forms::IsUserControlKind("VemoXPButton"));
  const std::unique_ptr<forms::UserControl> made = forms::CreateUserControl("VemoXPButton");
  EXPECT_NE(dynamic_cast<VemoXPButton*>(made.get()), nullptr);
}

}  // namespace
}  // namespace vemo
