// A windowless label: text drawn on the form under the windowed controls.
#pragma once

#include <string>
#include <string_view>

#include "platform/forms/controls/control.h"

namespace forms {

enum class Alignment : int { Left = 0, Right = 1, Center = 2 };

class Label : public Control {
 public:
  static constexpr std::string_view kKind = "Label";

  explicit Label(std::string name);
  std::string_view Kind() const override { return kKind; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  Alignment GetAlignment() const { return alignment_; }
  void SetAlignment(Alignment alignment);
  // Transparent (the default) leaves the form's pixels under the text; opaque fills BackColor.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);
  bool RightToLeft() const { return rtl_; }
  void SetRightToLeft(bool rtl);

  // The control this label names for a screen reader (its form-file key "labelFor"); "" for none.
  const std::string& LabelForControl() const { return labelFor_; }
  void SetLabelForControl(std::string name) { labelFor_ = std::move(name); }

  AccessibleRole Role() const override { return AccessibleRole::Label; }
  std::string AccessibleName() const override { return caption_; }
  Accessible* LabelFor() const override;

  std::string ScriptText() const override { return caption_; }
  void Paint(gdi::HDC dc) override;

 private:
  std::string caption_;
  Alignment alignment_ = Alignment::Left;
  bool transparent_ = true;
  bool rtl_ = false;
  std::string labelFor_;
};

}  // namespace forms
