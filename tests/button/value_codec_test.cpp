// Each kind's codec: the texts it reads and refuses, and its values kept in a property store.
#include "button/props/value_codec.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/forms/controls/font.h"

namespace vemo {
namespace {

TEST(ValueCodec, TextsEachKindReadsOrRefuses) {
  using K = ValueKind;
  const struct {
    ValueKind kind;
    const char* text;
    Value value;          // when read
    const char* refusal;  // otherwise
  } cases[] = {
      {K::Int32, "2147483647", std::int64_t{2147483647}, nullptr},
      {K::Int32, "&H10", std::int64_t{16}, nullptr},
      {K::Int32, "2147483648", {}, "out of range: 2147483648"},
      {K::Int16, "-32768", std::int64_t{-32768}, nullptr},
      {K::Int16, "-32769", {}, "out of range: -32769"},
      {K::Int16, "abc", {}, "not a number: abc"},
      {K::Bool, "TRUE", true, nullptr},
      {K::Bool, "false", false, nullptr},
      {K::Bool, "-1", true, nullptr},
      {K::Bool, "0", false, nullptr},
      {K::Bool, "yes", {}, "not a number: yes"},
      {K::Color, "0x00FF00", forms::Color{0x00FF00}, nullptr},
      {K::Color, "&HFF", forms::Color{0xFF}, nullptr},
      {K::Color, "0x-1", {}, "not a colour: 0x-1"},
      {K::Text, "", std::string(), nullptr},
      {K::Text, "حل", std::string("حل"), nullptr},
      {K::Picture, "", forms::PicturePtr(), nullptr},
      {K::None, "1", {}, "no value to give: 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    if (c.refusal == nullptr) {
      EXPECT_EQ(CodecOf(c.kind).parse(c.text, {}), c.value);
      continue;
    }
    try {
      CodecOf(c.kind).parse(c.text, {});
      ADD_FAILURE() << "read";
    } catch (const ValueTextError& e) {
      EXPECT_STREQ(e.what(), c.refusal);
    }
  }
}

TEST(ValueCodec, AFontTakesItsNameAndSizeOrKeepsTheCurrentSize) {
  const Value current = forms::Font::Create("Tahoma", 12.0f);
  const auto font = [&](const char* text) {
    return std::get<forms::FontPtr>(CodecOf(ValueKind::Font).parse(text, current));
  };
  EXPECT_EQ(font("Verdana")->Name(), "Verdana");
  EXPECT_EQ(font("Verdana")->Size(), 12.0f);
  EXPECT_EQ(font("Tahoma,9")->Size(), 9.0f);
  EXPECT_NE(font("Tahoma"), std::get<forms::FontPtr>(current)) << "a new font object";
  EXPECT_THROW(font("Tahoma,big"), ValueTextError);
}

TEST(ValueCodec, EachKindComesBackFromTheStoreAsWritten) {
  const struct {
    ValueKind kind;
    Value value, def;
  } cases[] = {
      {ValueKind::Int32, std::int64_t{-70000}, std::int64_t{0}},
      {ValueKind::Int16, std::int64_t{-300}, std::int64_t{0}},
      {ValueKind::Bool, true, false},
      {ValueKind::Color, forms::Color{0x80000005}, forms::Color{0}},
      {ValueKind::Text, std::string("Abc"), std::string()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    const ValueCodec& codec = CodecOf(c.kind);
    forms::PropertyBag bag;
    EXPECT_EQ(codec.read(bag, "K", c.def), c.def) << "absent";
    codec.write(bag, "K", c.value, nullptr);
    EXPECT_EQ(codec.read(bag, "K", c.def), c.value);
  }
  // An integer holding its default is left out where the save says so.
  forms::PropertyBag bag;
  const Value zero = std::int64_t{0};
  CodecOf(ValueKind::Int16).write(bag, "K", zero, &zero);
  EXPECT_FALSE(bag.Contains("K"));
}

}  // namespace
}  // namespace vemo
