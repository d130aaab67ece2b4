#include "platform/forms/files/form_entry.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace forms::formfile {

namespace {

template <typename T>
std::optional<FileValue> Held(std::optional<T> value) {
  if (!value) return {};
  return FileValue(std::in_place_type<T>, std::move(*value));
}

}  // namespace

const Json* Entry::Get(std::string_view key) {
  known_.insert(std::string(key));
  const auto it = object_.find(std::string(key));
  return it == object_.end() ? nullptr : &*it;
}

std::optional<float> Entry::Number(std::string_view key) {
  const Json* v = Get(key);
  if (v == nullptr) return {};
  return FileFloat(*v, where_, key);
}

std::optional<float> Entry::Position(std::string_view key) {
  const std::optional<float> v = Number(key);
  if (v) CheckPosition(Get(key)->get<double>(), where_, key);
  return v;
}

std::optional<int> Entry::Integer(std::string_view key) {
  const Json* v = Get(key);
  if (v == nullptr) return {};
  if (!v->is_number_integer() || v->get<std::int64_t>() < INT32_MIN ||
      v->get<std::int64_t>() > INT32_MAX) {
    Fail(where_, key, "an integer is expected");
  }
  return static_cast<int>(v->get<std::int64_t>());
}

std::optional<bool> Entry::Bool(std::string_view key) {
  const Json* v = Get(key);
  if (v == nullptr) return {};
  if (!v->is_boolean()) Fail(where_, key, "true or false is expected");
  return v->get<bool>();
}

std::optional<std::string> Entry::Text(std::string_view key) {
  const Json* v = Get(key);
  if (v == nullptr) return {};
  if (!v->is_string()) Fail(where_, key, "text is expected");
  return v->get<std::string>();
}

std::optional<std::uint32_t> Entry::Colour(std::string_view key) {
  const Json* v = Get(key);
  if (v == nullptr) return {};
  return ParseColor(*v, where_, key);
}

FontPtr Entry::FontValue(std::string_view key) {
  const Json* v = Get(key);
  return v == nullptr ? nullptr : ParseFont(*v, where_, key);
}

std::optional<Alignment> Entry::Align(std::string_view key) {
  const Json* v = Get(key);
  if (v == nullptr) return {};
  if (*v == "left" || *v == 0) return Alignment::Left;
  if (*v == "right" || *v == 1) return Alignment::Right;
  if (*v == "center" || *v == 2) return Alignment::Center;
  Fail(where_, key, "\"left\", \"right\" or \"center\" is expected");
}

std::string Entry::Extras() const {
  Json extras = Json::object();
  for (const auto& [key, value] : object_.items()) {
    if (!known_.contains(key)) extras[key] = value;
  }
  return extras.empty() ? std::string() : extras.dump();
}

std::optional<FileValue> Entry::Value(std::string_view key, ValueKind kind) {
  switch (kind) {
    case ValueKind::Text:
      return Held(Text(key));
    case ValueKind::Bool:
      return Held(Bool(key));
    case ValueKind::Integer:
      return Held(Integer(key));
    case ValueKind::Length: {
      const std::optional<int> v = Integer(key);
      if (!v) return {};
      if (*v < 0) Fail(where_, key, "a length cannot be negative");
      return FileValue(static_cast<std::size_t>(*v));
    }
    case ValueKind::Twips:
      return Held(Number(key));
    case ValueKind::Position:
      return Held(Position(key));
    case ValueKind::Colour:
      return Held(Colour(key));
    case ValueKind::Alignment:
      return Held(Align(key));
    case ValueKind::WindowState: {
      const std::optional<int> v = Integer(key);
      if (!v) return {};
      if (*v != 0 && *v != 1) Fail(where_, key, "0 (normal) or 1 (minimised) is expected");
      return FileValue(static_cast<WindowState>(*v));
    }
    case ValueKind::Font:
      if (FontPtr font = FontValue(key)) return FileValue(std::move(font));
      return {};
    case ValueKind::Picture:
      if (const Json* v = Get(key)) return FileValue(LoadPictureAt(pictures_, *v, where_, key));
      return {};
    case ValueKind::Pictures: {
      const Json* v = Get(key);
      if (v == nullptr) return {};
      if (!v->is_array()) Fail(where_, key, "an array of pictures is expected");
      std::vector<PicturePtr> images;
      for (const Json& image : *v) images.push_back(LoadPictureAt(pictures_, image, where_, key));
      return FileValue(std::move(images));
    }
  }
  return {};
}

}  // namespace forms::formfile
