#include "platform/forms/files/form_writer.h"

#include <array>
#include <vector>

namespace forms::formfile {

namespace {

// The form-file word of an alignment, as Entry::Align reads it.
const char* AlignmentName(Alignment alignment) {
  return std::array{"left", "right", "center"}[static_cast<std::size_t>(alignment)];
}

}  // namespace

Json Writer::Value(std::string_view key, ValueKind kind, const FileValue& value) const {
  switch (kind) {
    case ValueKind::Text:
      return std::get<std::string>(value);
    case ValueKind::Bool:
      return std::get<bool>(value);
    case ValueKind::Integer:
      return std::get<int>(value);
    case ValueKind::Length:
      return std::get<std::size_t>(value);
    case ValueKind::Twips:
    case ValueKind::Position:
      return std::get<float>(value);
    case ValueKind::Colour:
      return ColorText(std::get<std::uint32_t>(value));
    case ValueKind::Alignment:
      return AlignmentName(std::get<Alignment>(value));
    case ValueKind::WindowState:
      return static_cast<int>(std::get<WindowState>(value));
    case ValueKind::Font:
      return FontJson(*std::get<FontPtr>(value));
    case ValueKind::Picture:
      return RelativeTo(folder, *std::get<PicturePtr>(value), where, key);
    case ValueKind::Pictures: {
      Json images = Json::array();
      for (const PicturePtr& image : std::get<std::vector<PicturePtr>>(value))
        images.push_back(RelativeTo(folder, *image, where, key));
      return images;
    }
  }
  return {};
}

void MergeExtras(Json& into, const std::string& extras) {
  if (extras.empty()) return;
  const Json parsed = Json::parse(extras, nullptr, false);
  if (!parsed.is_object()) return;
  for (const auto& [key, value] : parsed.items()) {
    if (!into.contains(key)) into[key] = value;
  }
}

}  // namespace forms::formfile
