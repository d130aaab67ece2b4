#include "button/props/value_codec.h"

#include <fmt/format.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/forms/controls/font.h"
#include "platform/forms/pictures/picture.h"
#include "platform/forms/units/integer_text.h"

namespace vemo {

namespace {

std::int64_t IntegerOf(const Value& v) {
  return std::get<std::int64_t>(v);
}

std::int64_t ParseInteger(std::string_view text) {
  const std::optional<std::int64_t> value = forms::ParseIntegerText(text);
  if (!value) throw ValueTextError(fmt::format("not a number: {}", text));
  return *value;
}

template <typename T>
Value ParseIntegerOf(std::string_view text, const Value&) {
  const std::int64_t v = ParseInteger(text);
  if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) {
    throw ValueTextError(fmt::format("out of range: {}", text));
  }
  return v;
}

// True or False in any case, or a number: anything but 0 is True.
Value ParseBool(std::string_view text, const Value&) {
  const auto is = [text](std::string_view word) {
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
    }
    return true;
  };
  if (is("true")) return true;
  if (is("false")) return false;
  return ParseInteger(text) != 0;
}

Value ParseColor(std::string_view text, const Value&) {
  const std::optional<std::uint32_t> value = forms::ParseColorText(text);
  if (!value) throw ValueTextError(fmt::format("not a colour: {}", text));
  return forms::Color{*value};
}

Value ParseText(std::string_view text, const Value&) {
  return std::string(text);
}

// NAME or NAME,SIZE: a new font object; without a size, the current font's.
Value ParseFont(std::string_view text, const Value& current) {
  const forms::FontPtr* now = std::get_if<forms::FontPtr>(&current);
  float size = now != nullptr && *now ? (*now)->Size() : 8.25f;
  const std::size_t comma = text.find(',');
  if (comma != std::string_view::npos) {
    const std::string sizeText(text.substr(comma + 1));
    try {
      size = std::stof(sizeText);
    } catch (const std::exception&) {
      throw ValueTextError(fmt::format("not a font size: {}", sizeText));
    }
  }
  return forms::Font::Create(std::string(text.substr(0, comma)), size);
}

// A picture file's path; empty for no picture.
Value ParsePicture(std::string_view text, const Value&) {
  if (text.empty()) return forms::PicturePtr();
  return forms::LoadPicture(std::string(text));
}

Value ParseNone(std::string_view text, const Value&) {
  throw ValueTextError(fmt::format("no value to give: {}", text));
}

// An integer of the store's width under `key`; with a default, left out while it holds it.
template <typename T>
void WriteInteger(void (forms::PropertyBag::*write)(std::string_view, T, std::optional<T>),
                  forms::PropertyBag& bag, std::string_view key, const Value& value,
                  const Value* def) {
  std::optional<T> kept;
  if (def != nullptr) kept = static_cast<T>(IntegerOf(*def));
  (bag.*write)(key, static_cast<T>(IntegerOf(value)), kept);
}

using Bag = forms::PropertyBag;
using Key = std::string_view;

constexpr ValueCodec kNone{&ParseNone, [](const Bag&, Key, const Value& def) { return def; },
                           [](Bag&, Key, const Value&, const Value*) {}};

constexpr ValueCodec kInt32{&ParseIntegerOf<std::int32_t>,
                            [](const Bag& bag, Key key, const Value& def) -> Value {
                              return bag.ReadInt32(key, static_cast<std::int32_t>(IntegerOf(def)));
                            },
                            [](Bag& bag, Key key, const Value& value, const Value* def) {
                              WriteInteger<std::int32_t>(&Bag::WriteInt32, bag, key, value, def);
                            }};

constexpr ValueCodec kInt16{&ParseIntegerOf<std::int16_t>,
                            [](const Bag& bag, Key key, const Value& def) -> Value {
                              return bag.ReadInt16(key, static_cast<std::int16_t>(IntegerOf(def)));
                            },
                            [](Bag& bag, Key key, const Value& value, const Value* def) {
                              WriteInteger<std::int16_t>(&Bag::WriteInt16, bag, key, value, def);
                            }};

constexpr ValueCodec kBool{&ParseBool,
                           [](const Bag& bag, Key key, const Value& def) -> Value {
                             return bag.ReadBool(key, std::get<bool>(def));
                           },
                           [](Bag& bag, Key key, const Value& value, const Value*) {
                             bag.WriteBool(key, std::get<bool>(value));
                           }};

constexpr ValueCodec kColor{
    &ParseColor,
    [](const Bag& bag, Key key, const Value& def) -> Value {
      return forms::Color{bag.ReadColor(key, std::get<forms::Color>(def).value)};
    },
    [](Bag& bag, Key key, const Value& value, const Value*) {
      bag.WriteColor(key, std::get<forms::Color>(value).value);
    }};

constexpr ValueCodec kText{
    &ParseText,
    [](const Bag& bag, Key key, const Value& def) -> Value {
      return bag.ReadString(key, std::get<std::string>(def));
    },
    [](Bag& bag, Key key, const Value& value, const Value* def) {
      bag.WriteString(key, std::get<std::string>(value),
                      def != nullptr ? std::optional<std::string_view>(std::get<std::string>(*def))
                                     : std::nullopt);
    }};

constexpr ValueCodec kFont{&ParseFont,
                           [](const Bag& bag, Key key, const Value& def) -> Value {
                             return bag.ReadFont(key, std::get<forms::FontPtr>(def));
                           },
                           [](Bag& bag, Key key, const Value& value, const Value*) {
                             bag.WriteFont(key, std::get<forms::FontPtr>(value));
                           }};

constexpr ValueCodec kPicture{&ParsePicture,
                              [](const Bag& bag, Key key, const Value& def) -> Value {
                                return bag.ReadPicture(key, std::get<forms::PicturePtr>(def));
                              },
                              [](Bag& bag, Key key, const Value& value, const Value*) {
                                bag.WritePicture(key, std::get<forms::PicturePtr>(value));
                              }};

// In ValueKind order.
constexpr std::array<const ValueCodec*, 8> kCodecs = {&kNone,  &kInt32, &kInt16, &kBool,
                                                      &kColor, &kText,  &kFont,  &kPicture};
static_assert(kCodecs.size() == static_cast<std::size_t>(ValueKind::Picture) + 1);

}  // namespace

const ValueCodec& CodecOf(ValueKind kind) {
  return *kCodecs[static_cast<std::size_t>(kind)];
}

}  // namespace vemo
