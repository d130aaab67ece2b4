#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "platform/forms/error.h"
#include "platform/forms/files/file_io.h"
#include "platform/forms/files/form_file_values.h"
#include "platform/forms/pictures/picture_file.h"
#include "platform/forms/units/integer_text.h"
#include "platform/forms/units/units.h"

namespace forms::formfile {

[[noreturn]] void Fail(const Where& where, std::string_view key, std::string_view why) {
  const std::string place =
      where.control.empty() ? "the form" : fmt::format("control '{}'", where.control);
  throw RuntimeError(kErrFormFile,
                     fmt::format("{}: {}, key '{}': {}", where.file, place, key, why));
}

namespace {

// Whether `path` lies in the folder `base` (both canonical).
bool Within(const std::filesystem::path& base, const std::filesystem::path& path) {
  return std::mismatch(base.begin(), base.end(), path.begin(), path.end()).first == base.end();
}

// `relative` inside `folder`, or a refusal: absolute paths and paths that leave the folder
// (also through a link) are not pictures of this form. Sets `base` to the canonical folder.
std::filesystem::path InsideFolder(const std::filesystem::path& folder, const std::string& relative,
                                   const Where& where, std::string_view key,
                                   std::filesystem::path& base) {
  const std::filesystem::path rel(relative);
  if (relative.empty() || rel.is_absolute() || rel.has_root_name()) {
    Fail(where, key,
         fmt::format("picture path '{}' must be relative to the form's folder", relative));
  }
  std::error_code ec;
  base = std::filesystem::weakly_canonical(folder, ec);
  const std::filesystem::path full =
      ec ? std::filesystem::path() : std::filesystem::weakly_canonical(folder / rel, ec);
  // A link loop, say, is no way out of the folder: it is the path's own fault, said as such.
  if (ec) Fail(where, key, fmt::format("picture path '{}': {}", relative, ec.message()));
  if (!Within(base, full)) {
    Fail(where, key, fmt::format("picture path '{}' leaves the form's folder", relative));
  }
  return full;
}

// Where the file open as `file` lies now, from the system's own record of the descriptor.
std::filesystem::path OpenedPath(std::FILE* file) {
  std::error_code ec;
  std::filesystem::path path =
      std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(::fileno(file)), ec);
  if (ec) {
    throw RuntimeError(kErrPathAccess,
                       fmt::format("cannot tell where the opened file lies: {}", ec.message()));
  }
  return path;
}

}  // namespace

PicturePtr LoadPictureAt(const PictureSources& sources, const Json& value, const Where& where,
                         std::string_view key) {
  if (!value.is_string()) Fail(where, key, "a picture is a path (text)");
  const std::string relative = value.get<std::string>();
  if (relative.find('\0') != std::string::npos) Fail(where, key, "a path cannot hold a NUL");
  try {
    if (!sources.folder.empty()) {
      std::filesystem::path base;
      const std::filesystem::path full = InsideFolder(sources.folder, relative, where, key, base);
      FilePtr file;
      try {
        file = OpenFile(full);
      } catch (const RuntimeError& error) {
        // Beside the form file first; a picture missing there may be one built in.
        if (error.Number() != kErrFileNotFound || !sources.builtIn) throw;
      }
      if (file) {
        // Checked on what was opened, so that a link swapped after the check above cannot
        // lead the read out of the folder.
        const std::filesystem::path opened = OpenedPath(file.get());
        if (!Within(base, opened)) {
          Fail(where, key, fmt::format("picture path '{}' leaves the form's folder", relative));
        }
        return LoadPicture(std::move(file), opened);
      }
    }
    if (sources.builtIn) {
      if (PicturePtr picture = sources.builtIn(relative)) return picture;
    }
    throw RuntimeError(kErrFileNotFound, relative);
  } catch (const RuntimeError& error) {
    if (error.Number() == kErrFormFile) throw;
    Fail(where, key, fmt::format("picture '{}': {}", relative, error.what()));
  }
}

float FileFloat(const Json& value, const Where& where, std::string_view key) {
  if (!value.is_number()) Fail(where, key, "a number is expected");
  const double number = value.get<double>();
  if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
    Fail(where, key, fmt::format("{} is out of the range of numbers (about ±3.4E+38)", number));
  }
  return static_cast<float>(number);
}

void CheckPosition(double twips, const Where& where, std::string_view key) {
  constexpr double kLimit = 2147483647.0;
  if (std::fabs(twips / kTwipsPerPixel) > kLimit) {
    Fail(where, key,
         fmt::format("{} twips lies beyond the ±{:.0f} pixels a position may have", twips, kLimit));
  }
}

void CheckSize(double widthTwips, double heightTwips, const Where& where, const SizeKeys& keys) {
  const double w = std::fabs(widthTwips / kTwipsPerPixel);
  const double h = std::fabs(heightTwips / kTwipsPerPixel);
  const auto fail = [&](std::string_view key, std::string_view limit) {
    Fail(where, key,
         fmt::format("{:.0f} x {:.0f} pixels: more than the {} {} may have", w, h, limit, keys.of));
  };
  const std::string side = fmt::format("{} pixels a side", kMaxSurfaceSide);
  if (w > kMaxSurfaceSide) fail(keys.width, side);
  if (h > kMaxSurfaceSide) fail(keys.height, side);
  if (w * h > static_cast<double>(kMaxSurfacePixels)) {
    fail(keys.height, fmt::format("{} megapixels", kMaxSurfacePixels >> 20));
  }
}

std::uint32_t ParseColor(const Json& value, const Where& where, std::string_view key) {
  if (value.is_number_unsigned() || value.is_number_integer()) {
    const auto n = value.get<std::int64_t>();
    if (n >= 0 && n <= 0xFFFFFFFFLL) return static_cast<std::uint32_t>(n);
  } else if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    // Hexadecimal only, as the file writes it.
    if (text.starts_with("0x") || text.starts_with("0X")) {
      if (const std::optional<std::uint32_t> color = ParseColorText(text)) return *color;
    }
  }
  Fail(where, key, "a colour is \"0xBBGGRR\" or a non-negative integer");
}

std::string ColorText(std::uint32_t color) {
  return fmt::format("0x{:06X}", color);
}

FontPtr ParseFont(const Json& value, const Where& where, std::string_view key) {
  if (!value.is_object() || !value.contains("name") || !value["name"].is_string()) {
    Fail(where, key, "a font is an object with a \"name\"");
  }
  FontPtr font = Font::Create(value["name"].get<std::string>(), 8.25f);
  for (const auto& [field, v] : value.items()) {
    const std::string at = fmt::format("{}.{}", key, field);
    if (field == "name") continue;
    if (field == "size") {
      font->SetSize(FileFloat(v, where, at));
    } else if (field == "bold" || field == "italic" || field == "underline" ||
               field == "strikethrough") {
      if (!v.is_boolean()) Fail(where, at, "true or false is expected");
      const bool on = v.get<bool>();
      if (field == "bold") font->SetBold(on);
      if (field == "italic") font->SetItalic(on);
      if (field == "underline") font->SetUnderline(on);
      if (field == "strikethrough") font->SetStrikethrough(on);
    } else if (field == "weight" || field == "charset") {
      if (!v.is_number_integer() || v.get<std::int64_t>() < 0 || v.get<std::int64_t>() > 1000) {
        Fail(where, at, "an integer from 0 to 1000 is expected");
      }
      const auto n = static_cast<std::int16_t>(v.get<std::int64_t>());
      if (field == "weight") font->SetWeight(n);
      if (field == "charset") font->SetCharset(n);
    } else {
      Fail(where, at, "not a font attribute");
    }
  }
  // Weight wins over bold when both are given, as it is the finer of the two.
  if (value.contains("weight"))
    font->SetWeight(static_cast<std::int16_t>(value["weight"].get<std::int64_t>()));
  return font;
}

Json FontJson(const Font& font) {
  return Json{{"name", font.Name()},           {"size", font.Size()},
              {"bold", font.Bold()},           {"italic", font.Italic()},
              {"underline", font.Underline()}, {"strikethrough", font.Strikethrough()},
              {"weight", font.Weight()},       {"charset", font.Charset()}};
}

PropertyValue ParseValue(const PictureSources& sources, const Json& value, const Where& where,
                         std::string_view key) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number_integer() || value.is_number_unsigned()) {
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > INT64_MAX) {
      Fail(where, key, "the integer is too large");
    }
    return value.get<std::int64_t>();
  }
  if (value.is_string()) return value.get<std::string>();
  if (value.is_object() && value.size() == 1) {
    if (value.contains("color")) return Color{ParseColor(value["color"], where, key)};
    if (value.contains("font")) return ParseFont(value["font"], where, key);
    if (value.contains("picture")) return LoadPictureAt(sources, value["picture"], where, key);
  }
  Fail(where, key,
       "a property value is an integer, text, true/false, {\"color\": ...}, {\"font\": ...} or "
       "{\"picture\": ...}");
}

std::string RelativeTo(const std::filesystem::path& folder, const Picture& picture,
                       const Where& where, std::string_view key) {
  std::error_code ec;
  const std::filesystem::path base = std::filesystem::weakly_canonical(folder, ec);
  const std::filesystem::path full = std::filesystem::weakly_canonical(picture.SourcePath(), ec);
  const auto mismatch = std::mismatch(base.begin(), base.end(), full.begin(), full.end());
  if (picture.SourcePath().empty() || ec || mismatch.first != base.end()) {
    Fail(where, key, "the picture has no file in the form's folder to refer to");
  }
  return full.lexically_relative(base).generic_string();
}

Json ValueJson(const std::filesystem::path& folder, const PropertyValue& value, const Where& where,
               std::string_view key) {
  return std::visit(
      [&](const auto& v) -> Json {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, Color>) {
          return Json{{"color", ColorText(v.value)}};
        } else if constexpr (std::is_same_v<T, FontPtr>) {
          return Json{{"font", FontJson(*v)}};
        } else if constexpr (std::is_same_v<T, PicturePtr>) {
          return Json{{"picture", RelativeTo(folder, *v, where, key)}};
        } else {
          return Json(v);
        }
      },
      value);
}

}  // namespace forms::formfile
