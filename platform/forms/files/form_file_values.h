// Inside the form-file reader and writer: values of a form file and where an error is.
#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/forms/controls/font.h"
#include "platform/forms/files/property_bag.h"
#include "platform/forms/pictures/picture.h"

namespace forms::formfile {

using Json = nlohmann::ordered_json;

// Where an error is: the file, the control ("" for the form itself) and the key.
struct Where {
  std::string file;
  std::string control;
};

// Raises 31037 with one message naming the file, the control and the key.
[[noreturn]] void Fail(const Where& where, std::string_view key, std::string_view why);

// Where a form file's pictures are found: its folder (none for a form in memory), then the
// resolver of pictures built into the program.
struct PictureSources {
  std::filesystem::path folder;
  std::function<PicturePtr(std::string_view)> builtIn;
};

// The picture a form file names: the file at that path relative to the folder, or else the one
// the resolver has by that name. Paths that leave the folder are refused.
PicturePtr LoadPictureAt(const PictureSources& sources, const Json& value, const Where& where,
                         std::string_view key);
// The path of a picture's file relative to the folder; refused when it lies outside.
std::string RelativeTo(const std::filesystem::path& folder, const Picture& picture,
                       const Where& where, std::string_view key);

// A number the runtime's single precision holds: finite, within about ±3.4E+38.
float FileFloat(const Json& value, const Where& where, std::string_view key);
// Geometry in twips, checked after its conversion to pixels: a position lies within the 32-bit
// range; a size is at most kMaxSurfaceSide pixels a side and kMaxSurfacePixels in all.
void CheckPosition(double twips, const Where& where, std::string_view key);
struct SizeKeys {
  std::string_view width, height;
  std::string_view of;  // "a form", "a control"
};
void CheckSize(double widthTwips, double heightTwips, const Where& where, const SizeKeys& keys);

// "0xBBGGRR" or a non-negative integer.
std::uint32_t ParseColor(const Json& value, const Where& where, std::string_view key);
std::string ColorText(std::uint32_t color);
FontPtr ParseFont(const Json& value, const Where& where, std::string_view key);
Json FontJson(const Font& font);
// A property-store value and back.
PropertyValue ParseValue(const PictureSources& sources, const Json& value, const Where& where,
                         std::string_view key);
Json ValueJson(const std::filesystem::path& folder, const PropertyValue& value, const Where& where,
               std::string_view key);

}  // namespace forms::formfile
