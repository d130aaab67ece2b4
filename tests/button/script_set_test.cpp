// The script's set: a property written through the button's member table, and each way a write
// fails stops the script at its line.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/display/headless/script.h"
#include "platform/forms/controls/image_list.h"
#include "tests/button/button_fixture.h"

namespace vemo {
namespace {

class ScriptSetTest : public test::ButtonFixture {
 protected:
  // Runs `script` on the form; the status, with what it printed on its error stream in `err`.
  int Run(const std::string& script, std::string* err) {
    std::istringstream in(script);
    std::ostringstream out, errors;
    const int status =
        display::headless::RunScript(in, session_.Form(), session_.Screen(), out, errors);
    *err = errors.str();
    return status;
  }
};

TEST_F(ScriptSetTest, WritesThroughTheMemberTable) {
  VemoXPButton& b = Host();
  forms::ImageList& list = session_.Form().AddImageList("IMG");
  std::vector<gdi::COLORREF> pixels(64, 0x00FF00);
  list.Add(forms::Picture::FromBitmap(gdi::CreateBitmap(8, 8, 1, 32, pixels.data())));
  std::string err;
  ASSERT_EQ(Run("set VemoXPButton1 ButtonType 0x3\n"
                "set vemoxpbutton1 caption \"  two words \"\n"
                "set VemoXPButton1 BackColor &H00FF00\n"
                "set VemoXPButton1 SoftBevel true\n"
                "set VemoXPButton1 ImageIndex 1\n"
                "expect VemoXPButton1 \"  two words \"\n",
                &err),
            display::headless::kScriptOk)
      << err;
  EXPECT_EQ(b.ButtonType(), 3);
  EXPECT_EQ(b.Caption(), "  two words ");
  EXPECT_EQ(b.BackColor(), 0x00FF00u);
  EXPECT_TRUE(b.SoftBevel());
  EXPECT_EQ(b.PictureNormal(), list.Picture(1));
}

TEST_F(ScriptSetTest, AWriteThatFailsStopsTheScriptAtItsLine) {
  const struct {
    std::string line;
    std::string says;
    bool imageList = true;  // the form holds "IMG" with one image
  } cases[] = {
      {"set VemoXPButton1 ImageIndex 2", "line 2: set VemoXPButton1 ImageIndex: Object variable",
       false},
      {"set VemoXPButton1 ImageIndex 5",
       "line 2: set VemoXPButton1 ImageIndex: Invalid property value"},
      {"set VemoXPButton1 ButtonType three", "Type mismatch: not a number: three"},
      {"set VemoXPButton1 FontSize 70000", "Type mismatch: out of range: 70000"},
      {"set VemoXPButton1 Version 9", "doesn't support this property or method: Version"},
      {"set VemoXPButton1 NoSuch 1", "doesn't support this property or method: NoSuch"},
      {"set Text1 Text x", "Text1 is no user control"},
      {"set Nobody Caption x", "no control named 'Nobody'"},
      {"set VemoXPButton1", "set needs NAME PROPERTY VALUE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    session_.Form().RemoveAllControls();
    VemoXPButton& b = HostWithOther();
    if (c.imageList) {
      session_.Form().AddImageList("IMG").Add(
          forms::Picture::FromBitmap(gdi::CreateBitmap(8, 8, 1, 32, nullptr)));
    }
    std::string err;
    EXPECT_EQ(Run("# a comment\n" + c.line + "\nset VemoXPButton1 Caption after\n", &err),
              display::headless::kScriptBadLine);
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
    EXPECT_NE(b.Caption(), "after") << "the script stopped at the failed line";
  }
}

}  // namespace
}  // namespace vemo
