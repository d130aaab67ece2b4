// Inside the form-file reader and writer: values of a form file and where an error is.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/forms/font.h"
#include "platform/forms/picture.h"
#include "platform/forms/property_bag.h"

namespace forms::formfile {

using Json = nlohmann::ordered_json;

// Where an error is: the file, the control ("" for the form itself) and the key.
struct Where {
  std::string file;
  std::string control;
};

// Raises 31037 with one message naming the file, the control and the key.
[[noreturn]] void Fail(const Where& where, std::string_view key, std::string_view why);

// The picture at a path relative to the form's folder; paths that leave it are refused.
PicturePtr LoadPictureAt(const std::filesystem::path& folder, const Json& value, const Where& where,
                         std::string_view key);
// The path of a picture's file relative to the folder; refused when it lies outside.
std::string RelativeTo(const std::filesystem::path& folder, const Picture& picture,
                       const Where& where, std::string_view key);

// "0xBBGGRR" or a non-negative integer.
std::uint32_t ParseColor(const Json& value, const Where& where, std::string_view key);
std::string ColorText(std::uint32_t color);
FontPtr ParseFont(const Json& value, const Where& where, std::string_view key);
Json FontJson(const Font& font);
// A property-store value and back.
PropertyValue ParseValue(const std::filesystem::path& folder, const Json& value, const Where& where,
                         std::string_view key);
Json ValueJson(const std::filesystem::path& folder, const PropertyValue& value, const Where& where,
               std::string_view key);

}  // namespace forms::formfile
