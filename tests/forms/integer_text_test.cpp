// Integers and colours as text: one strict reading for form files and the tools' options.
#include <gtest/gtest.h>

#include "platform/forms/units/integer_text.h"

namespace {

TEST(IntegerText, OnlyDigitsAfterAnOptionalSignAndPrefix) {
  const struct {
    const char* text;
    std::optional<std::int64_t> value;
  } cases[] = {
      {"0", 0},
      {"-12", -12},
      {"+7", 7},
      {"0xFF", 255},
      {"&H8000000F", 0x8000000F},
      {"-0x10", -16},
      {"9223372036854775807", INT64_MAX},
      {"-9223372036854775808", INT64_MIN},
      {"9223372036854775808", std::nullopt},
      {"0x-1", std::nullopt},
      {"0x 12", std::nullopt},
      {" 12", std::nullopt},
      {"12 ", std::nullopt},
      {"0x", std::nullopt},
      {"", std::nullopt},
      {"--1", std::nullopt},
      {"1e3", std::nullopt},
      {"0x1G", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(forms::ParseIntegerText(c.text), c.value) << c.text;
}

TEST(ColorText, ThirtyTwoBitsWithoutASign) {
  const struct {
    const char* text;
    std::optional<std::uint32_t> value;
  } cases[] = {
      {"0x00FF00", 0x00FF00u},       {"&H80000012", 0x80000012u}, {"4294967295", 0xFFFFFFFFu},
      {"0x100000000", std::nullopt}, {"-1", std::nullopt},        {"0x-1", std::nullopt},
      {"0x 12", std::nullopt},       {"+0x12", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(forms::ParseColorText(c.text), c.value) << c.text;
}

}  // namespace
