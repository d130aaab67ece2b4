// Numbers as text: the table of forms the calculator's boxes meet.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "platform/forms/error.h"
#include "platform/forms/units/convert.h"

namespace {

using forms::NumberParse;

struct ParseCase {
  const char* text;
  NumberParse result;
  double value;
};

TEST(ConvertTest, TextToNumber) {
  const ParseCase cases[] = {
      {" 2 ", NumberParse::Ok, 2},
      {"-4", NumberParse::Ok, -4},
      {"+5", NumberParse::Ok, 5},
      {"1E-05", NumberParse::Ok, 1e-5},
      {"1e5", NumberParse::Ok, 1e5},
      {"1E+15", NumberParse::Ok, 1e15},
      {"0.0001", NumberParse::Ok, 0.0001},
      {".5", NumberParse::Ok, 0.5},
      {"5.", NumberParse::Ok, 5},
      {"\t-0.25\t", NumberParse::Ok, -0.25},
      {"\u06F1\u066B\u06F5", NumberParse::Ok, 1.5},  // Persian digits, Arabic separator
      {"\u0661\u0662", NumberParse::Ok, 12},         // Arabic-Indic digits
      {"\u06F2.\u06F5", NumberParse::Ok, 2.5},       // Persian digits, the locale's separator
      {"1e-400", NumberParse::Ok, 0},                // below the smallest double: zero
      {"1e400", NumberParse::OutOfRange, 0},
      {"-1e400", NumberParse::OutOfRange, 0},
      {"", NumberParse::NotANumber, 0},
      {" ", NumberParse::NotANumber, 0},
      {"abc", NumberParse::NotANumber, 0},
      {"1,5", NumberParse::NotANumber, 0},
      {"1 2", NumberParse::NotANumber, 0},
      {"--1", NumberParse::NotANumber, 0},
      {"1e", NumberParse::NotANumber, 0},
      {".", NumberParse::NotANumber, 0},
      {"inf", NumberParse::NotANumber, 0},
      {"nan", NumberParse::NotANumber, 0},
      {"0x10", NumberParse::NotANumber, 0},
      {"\xff", NumberParse::NotANumber, 0},
  };
  for (const ParseCase& c : cases) {
    double value = -123;
    EXPECT_EQ(forms::ParseNumber(c.text, &value), c.result) << '"' << c.text << '"';
    if (c.result == NumberParse::Ok) {
      EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    } else {
      EXPECT_EQ(value, -123) << "untouched on failure: \"" << c.text << '"';
    }
  }
}

TEST(ConvertTest, TextToNumberRaisesTheRuntimesErrors) {
  EXPECT_EQ(forms::TextToNumber(" 2 "), 2);
  try {
    forms::TextToNumber("x");
    ADD_FAILURE();
  } catch (const forms::RuntimeError& e) {
    EXPECT_EQ(e.Number(), 13);
  }
  try {
    forms::TextToNumber("1e400");
    ADD_FAILURE();
  } catch (const forms::RuntimeError& e) {
    EXPECT_EQ(e.Number(), 6);
  }
}

TEST(ConvertTest, NumberToText) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {1, "1"},
      {-4, "-4"},
      {0.5, "0.5"},
      {0.0001, "0.0001"},
      {1e-5, "1E-05"},
      {1e15, "1E+15"},
      {123456789012345, "123456789012345"},
      {-1.6180339887499, "-1.6180339887499"},
      {-0.0, "0"},
      {0.1 + 0.2, "0.3"},
      {1e300, "1E+300"},
      {std::sqrt(2.0), "1.4142135623731"},
  };
  for (const auto& c : cases) EXPECT_EQ(forms::NumberToText(c.value), c.text) << c.value;
  EXPECT_THROW(forms::NumberToText(std::numeric_limits<double>::infinity()), forms::RuntimeError);
  EXPECT_THROW(forms::NumberToText(std::nan("")), forms::RuntimeError);
}

TEST(ConvertTest, ScanNumberTakesATypedNumberApartExactly) {
  const struct {
    const char* text;
    bool negative;
    const char* digits;
    std::int64_t exponent;
  } cases[] = {
      {" -001.2300e+2 ", true, "123", 0},
      {"0.1", false, "1", -1},
      {"+0.000", false, "", 0},
      {"-0", true, "", 0},
      {"1200", false, "12", 2},
      {"\u06F1\u066B\u06F5e-3", false, "15", -4},
      {"12345678901234567890123", false, "12345678901234567890123", 0},
      {"1e-9999", false, "1", -9999},
      {"1e99999999999999999999", false, "1", 1'000'000'000'000'000},  // kept at the bound
      {"5e-99999999999999999999", false, "5", -1'000'000'000'000'000},
  };
  for (const auto& c : cases) {
    forms::DecimalParts parts;
    ASSERT_TRUE(forms::ScanNumber(c.text, &parts)) << c.text;
    EXPECT_EQ(parts.negative, c.negative) << c.text;
    EXPECT_EQ(parts.digits, c.digits) << c.text;
    EXPECT_EQ(parts.exponent, c.exponent) << c.text;
  }
  forms::DecimalParts untouched{true, "7", 7};
  for (const char* text : {"", "1e", "1.2.3", "inf", "0x1"}) {
    EXPECT_FALSE(forms::ScanNumber(text, &untouched)) << text;
  }
  EXPECT_EQ(untouched.digits, "7");
}

// Numbers as text copied from right-to-left pages arrives: marks around and inside, another
// minus sign, grouped digits. A slash between digits is told apart for its message.
TEST(ConvertTest, PastedFormsOfNumbers) {
  const struct {
    const char* text;
    NumberParse result;
    double value;
    bool slash;
  } cases[] = {
      {"\u200F-\u06F3\u066B\u06F5\u200F", NumberParse::Ok, -3.5, false},
      {"\u200E12\u200E", NumberParse::Ok, 12, false},
      {"\u061C\u06F1\u061C\u06F2", NumberParse::Ok, 12, false},  // a mark inside
      {"1\u200C5", NumberParse::Ok, 15, false},                  // a non-joiner inside
      {"\u22122.5", NumberParse::Ok, -2.5, false},
      {"1e\u22123", NumberParse::Ok, 0.001, false},
      {"\u06F1\u066C\u06F2\u06F3\u06F4", NumberParse::Ok, 1234, false},
      {"12\u066C345\u066C678.5", NumberParse::Ok, 12345678.5, false},
      {"-1\u066C000", NumberParse::Ok, -1000, false},
      {"12\u066C34", NumberParse::NotANumber, 0, false},  // groups are three digits
      {"1234\u066C567", NumberParse::NotANumber, 0, false},
      {"\u066C123", NumberParse::NotANumber, 0, false},
      {"123\u066C", NumberParse::NotANumber, 0, false},
      {"1\u066C\u066C234", NumberParse::NotANumber, 0, false},
      {"0.123\u066C456", NumberParse::NotANumber, 0, false},  // only the whole part is grouped
      {"\u2212\u22121", NumberParse::NotANumber, 0, false},
      {"\u200F", NumberParse::NotANumber, 0, false},
      {"1 \u200F 2", NumberParse::NotANumber, 0, false},
      {"\u06F3/\u06F5", NumberParse::NotANumber, 0, true},
      {"3/5", NumberParse::NotANumber, 0, true},
      {"3\u200F/\u200F5", NumberParse::NotANumber, 0, true},
      {"1/", NumberParse::NotANumber, 0, false},
      {"a/b", NumberParse::NotANumber, 0, false},
      {"1_000", NumberParse::NotANumber, 0, false},  // no other group mark
  };
  for (const auto& c : cases) {
    double value = 0;
    EXPECT_EQ(forms::ParseNumber(c.text, &value), c.result) << c.text;
    if (c.result == NumberParse::Ok) {
      EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    }
    EXPECT_EQ(forms::HasSlashBetweenDigits(c.text), c.slash) << c.text;
  }
}

TEST(ConvertTest, DecimalTextWritesExponentsOfAnySize) {
  const struct {
    forms::DecimalParts parts;
    const char* text;
  } cases[] = {
      {{false, "16", -400}, "1.6E-399"},
      {{false, "1", 400}, "1E+400"},
      {{true, "3", 600}, "-3E+600"},
      {{false, "123456789012345", 0}, "123456789012345"},
      {{false, "1", 15}, "1E+15"},
      {{false, "12", 13}, "120000000000000"},
      {{false, "1", -4}, "0.0001"},
      {{false, "1", -5}, "1E-05"},
      {{true, "25", -1}, "-2.5"},
      {{false, "1500", -3}, "1.5"},  // trailing zeros are not written
      {{true, "", 0}, "0"},
      {{false, "000", 7}, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(forms::DecimalText(c.parts), c.text) << c.text;
}

// Compiles a German locale into a scratch folder; false when the machine cannot.
bool MakeCommaLocale(std::string* dir) {
  *dir = ::testing::TempDir() + "forms_locale";
  const std::string command = "mkdir -p '" + *dir + "' && localedef -i de_DE -f UTF-8 '" + *dir +
                              "/de_DE.UTF-8' >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

TEST(ConvertDeathTest, AProgramLeftInTheCLocaleUsesTheUsersEnvironment) {
  std::string dir;
  if (!MakeCommaLocale(&dir)) GTEST_SKIP() << "no locale could be compiled";
  // A fresh process: the environment is read once, at the first conversion.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        setenv("LOCPATH", dir.c_str(), 1);
        setenv("LC_ALL", "de_DE.UTF-8", 1);
        double value = 0;
        const bool ok = forms::NumberToText(0.5) == "0,5" &&
                        forms::ParseNumber("1,5", &value) == NumberParse::Ok && value == 1.5;
        std::_Exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// Switches LC_NUMERIC to a locale with a comma separator for one test: an installed one, or
// one compiled into a scratch folder from the system's locale sources.
class CommaLocale : public ::testing::Test {
 protected:
  static bool Use(const char* name) {
    return std::setlocale(LC_NUMERIC, name) != nullptr &&
           std::localeconv()->decimal_point[0] == ',';
  }
  void SetUp() override {
    if (Use("de_DE.UTF-8")) return;
    std::string dir;
    if (MakeCommaLocale(&dir)) {
      setenv("LOCPATH", dir.c_str(), 1);
      if (Use("de_DE.UTF-8")) return;
    }
    std::setlocale(LC_NUMERIC, "C");
    GTEST_SKIP() << "no locale with a comma separator could be had";
  }
  void TearDown() override { std::setlocale(LC_NUMERIC, "C"); }
};

TEST_F(CommaLocale, TheLocaleSeparatorIsUsedBothWays) {
  double value = 0;
  EXPECT_EQ(forms::ParseNumber("1,5", &value), NumberParse::Ok);
  EXPECT_EQ(value, 1.5);
  EXPECT_EQ(forms::ParseNumber("1.5", &value), NumberParse::NotANumber);
  EXPECT_EQ(forms::ParseNumber("\u06F1\u066B\u06F5", &value), NumberParse::Ok);
  EXPECT_EQ(forms::NumberToText(0.5), "0,5");
  EXPECT_EQ(forms::NumberToText(1e-5), "1E-05");
}

}  // namespace
