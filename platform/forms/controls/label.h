// A windowless label: text drawn on the form under the windowed controls.
#pragma once

#include <string>

#include "platform/forms/controls/control.h"

namespace forms {

enum class Alignment : int { Left = 0, Right = 1, Center = 2 };

class Label : public Control {
 public:
  explicit Label(std::string name);

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  Alignment GetAlignment() const { return alignment_; }
  void SetAlignment(Alignment alignment);
  // Transparent (the default) leaves the form's pixels under the text; opaque fills BackColor.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);
  bool RightToLeft() const { return rtl_; }
  void SetRightToLeft(bool rtl);

  std::string ScriptText() const override { return caption_; }
  void Paint(gdi::HDC dc) override;

 private:
  std::string caption_;
  Alignment alignment_ = Alignment::Left;
  bool transparent_ = true;
  bool rtl_ = false;
};

}  // namespace forms
