// The runtime's font object, shared by reference between a control, its surface and its host.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"

namespace forms {

class Font;
using FontPtr = std::shared_ptr<Font>;

class Font {
 public:
  // A new font: Tahoma 8.25 pt, weight 400, character set 0.
  Font();
  Font(std::string name, float size);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  static FontPtr Create();
  static FontPtr Create(std::string name, float size);
  // An independent copy with the same attributes.
  FontPtr Clone() const;

  const std::string& Name() const { return name_; }
  void SetName(std::string name);
  float Size() const { return size_; }  // points, single precision as stored
  void SetSize(float points);
  bool Bold() const { return weight_ >= 700; }
  void SetBold(bool bold);  // weight 700 or 400
  bool Italic() const { return italic_; }
  void SetItalic(bool italic);
  bool Underline() const { return underline_; }
  void SetUnderline(bool underline);
  bool Strikethrough() const { return strike_; }
  void SetStrikethrough(bool strike);
  std::int16_t Weight() const { return weight_; }
  void SetWeight(std::int16_t weight);
  std::int16_t Charset() const { return charset_; }
  void SetCharset(std::int16_t charset);

  // Same attributes (the name without regard to case).
  bool SameAs(const Font& other) const;

  // The raster-layer font for the current attributes; owned by this object and replaced (after
  // every listener has re-selected the new one) when an attribute changes.
  gdi::HFONT Handle() const;

  // Called after each attribute change (surfaces re-select the font into their DC). Returns an
  // id for Unsubscribe.
  int Subscribe(std::function<void()> listener);
  void Unsubscribe(int id);

 private:
  void Changed();

  std::string name_;
  float size_;
  std::int16_t weight_ = 400;
  std::int16_t charset_ = 0;
  bool italic_ = false;
  bool underline_ = false;
  bool strike_ = false;
  mutable gdi::HFONT handle_;
  std::vector<std::pair<int, std::function<void()>>> listeners_;
  int nextListener_ = 1;
};

}  // namespace forms
