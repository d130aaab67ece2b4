// The choice of the device scale: the option, then what the desktop asks for.
#include "app/display_scale.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace app {
namespace {

TEST(DisplayScale, TheOptionThenEachVariableThenXftDpiThenOne) {
  const std::string dpi192 = "Xft.antialias:\t1\nXft.dpi:\t192\nXft.hinting:\t1\n";
  const struct {
    std::optional<int> option;
    std::map<std::string, std::string> env;
    std::string resources;
    int scale;
    const char* source;
  } cases[] = {
      {3, {{"GDK_SCALE", "2"}}, dpi192, 3, "--scale"},
      {{}, {{"GDK_SCALE", "2"}, {"QT_SCALE_FACTOR", "3"}}, dpi192, 2, "GDK_SCALE"},
      {{}, {{"QT_SCALE_FACTOR", "1.5"}}, dpi192, 2, "QT_SCALE_FACTOR"},
      {{}, {{"QT_SCALE_FACTOR", "1.49"}}, "", 1, "QT_SCALE_FACTOR"},
      {{}, {{"QT_SCALE_FACTOR", " 2.6 "}}, "", 3, "QT_SCALE_FACTOR"},
      {{}, {}, dpi192, 2, "Xft.dpi"},
      {{}, {}, "Xft.dpi: 144", 2, "Xft.dpi"},
      {{}, {}, "Xft.dpi:\t120\n", 1, "Xft.dpi"},
      {{}, {}, "", 1, "default"},
      // Values that are no positive number are passed over; the others stay within 1 to 8.
      {{}, {{"GDK_SCALE", ""}, {"QT_SCALE_FACTOR", "2"}}, "", 2, "QT_SCALE_FACTOR"},
      {{}, {{"GDK_SCALE", "two"}}, dpi192, 2, "Xft.dpi"},
      {{}, {{"GDK_SCALE", "0"}, {"QT_SCALE_FACTOR", "-2"}}, "Xft.dpi: big", 1, "default"},
      {{}, {{"GDK_SCALE", "2x"}, {"QT_SCALE_FACTOR", "nan"}}, "Xft.dpi: inf", 1, "default"},
      {{}, {{"GDK_SCALE", "12"}}, "", 8, "GDK_SCALE"},
      {{}, {{"QT_SCALE_FACTOR", "0.3"}}, "", 1, "QT_SCALE_FACTOR"},
      // Only the resource of that name counts.
      {{}, {}, "Xft.dpix: 192\n*dpi: 192\nXterm.Xft.dpi: 192", 1, "default"},
  };
  for (const auto& c : cases) {
    const auto getenv = [&c](const char* name) -> const char* {
      const auto it = c.env.find(name);
      return it != c.env.end() ? it->second.c_str() : nullptr;
    };
    const ScaleChoice choice = ChooseScale(c.option, getenv, [&c] { return c.resources; });
    EXPECT_EQ(choice.scale, c.scale) << c.source << " " << c.resources;
    EXPECT_EQ(choice.source, c.source) << c.resources;
  }
}

}  // namespace
}  // namespace app
