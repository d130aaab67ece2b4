#include "platform/forms/controls/font.h"

#include <strings.h>
#include <algorithm>
#include <cmath>

namespace forms {

Font::Font() : Font("Tahoma", 8.25f) {}

Font::Font(std::string name, float size) : name_(std::move(name)), size_(size) {}

Font::~Font() {
  if (handle_) gdi::DeleteObject(handle_);
}

FontPtr Font::Create() {
  return std::make_shared<Font>();
}

FontPtr Font::Create(std::string name, float size) {
  return std::make_shared<Font>(std::move(name), size);
}

FontPtr Font::Clone() const {
  auto copy = std::make_shared<Font>(name_, size_);
  copy->weight_ = weight_;
  copy->charset_ = charset_;
  copy->italic_ = italic_;
  copy->underline_ = underline_;
  copy->strike_ = strike_;
  return copy;
}

void Font::SetName(std::string name) {
  name_ = std::move(name);
  Changed();
}
void Font::SetSize(float points) {
  size_ = points;
  Changed();
}
void Font::SetBold(bool bold) {
  weight_ = bold ? 700 : 400;
  Changed();
}
void Font::SetItalic(bool italic) {
  italic_ = italic;
  Changed();
}
void Font::SetUnderline(bool underline) {
  underline_ = underline;
  Changed();
}
void Font::SetStrikethrough(bool strike) {
  strike_ = strike;
  Changed();
}
void Font::SetWeight(std::int16_t weight) {
  weight_ = weight;
  Changed();
}
void Font::SetCharset(std::int16_t charset) {
  charset_ = charset;
  Changed();
}

bool Font::SameAs(const Font& other) const {
  return strcasecmp(name_.c_str(), other.name_.c_str()) == 0 && size_ == other.size_ &&
         weight_ == other.weight_ && charset_ == other.charset_ && italic_ == other.italic_ &&
         underline_ == other.underline_ && strike_ == other.strike_;
}

gdi::HFONT Font::Handle() const {
  if (!handle_) {
    gdi::LOGFONT lf;
    // The character height in pixels; sizes past the renderer's cap stay stored as written.
    const double points = std::isfinite(size_) ? size_ : 0.0;
    const double pixels = std::clamp(points * 96.0 / 72.0, -1000.0, 1000.0);
    const std::int32_t height = static_cast<std::int32_t>(std::lround(pixels));
    // A size at or below 0 draws nothing: a one-pixel cell holds no glyph (a height of 0 would
    // mean the default size instead).
    lf.lfHeight = height > 0 ? -height : 1;
    lf.lfWeight = weight_;
    lf.lfItalic = italic_ ? 1 : 0;
    lf.lfUnderline = underline_ ? 1 : 0;
    lf.lfStrikeOut = strike_ ? 1 : 0;
    lf.lfCharSet = static_cast<std::uint8_t>(charset_);
    lf.lfFaceName = name_;
    handle_ = gdi::CreateFontIndirect(&lf);
  }
  return handle_;
}

int Font::Subscribe(std::function<void()> listener) {
  listeners_.emplace_back(nextListener_, std::move(listener));
  return nextListener_++;
}

void Font::Unsubscribe(int id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void Font::Changed() {
  // Listeners select the new handle, so that the old one is selected nowhere and can go.
  const gdi::HFONT old = handle_;
  handle_ = {};
  const auto listeners = listeners_;
  for (const auto& [id, listener] : listeners) listener();
  if (old) gdi::DeleteObject(old);
}

}  // namespace forms
