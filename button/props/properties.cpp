// The property writes. Each stores, recomputes what depends on the value, repaints, then tells
// the host by the name of its persisted key. None compares with the old value: writing the same
// value again repeats every step.
#include <exception>
#include <limits>
#include <utility>

#include "button/paint/rounding.h"
#include "button/paint/styles.h"
#include "button/props/property_table.h"
#include "button/props/value_codec.h"
#include "button/vemo_xp_button.h"
#include "platform/forms/error.h"

namespace vemo {

void VemoXPButton::Notify(Member member) {
  PropertyChanged(MemberOf(member).changeName);
  AccessChanged();
}

void VemoXPButton::SetBackColor(std::uint32_t theCol) {
  s_.backColor = theCol;
  // While designing, the hover face follows the face.
  if (DesignMode()) s_.backOver = theCol;
  SetColors();
  DrawButton(LastState(), RepaintPolicy::Force);
  Notify(Member::BackColor);
}

void VemoXPButton::SetBackOver(std::uint32_t theCol) {
  s_.backOver = theCol;
  SetColors();
  DrawButton(LastState(), RepaintPolicy::Force);
  Notify(Member::BackOver);
}

void VemoXPButton::SetForeColor(std::uint32_t theCol) {
  s_.foreColor = theCol;
  if (DesignMode()) s_.foreOver = theCol;
  SetColors();
  DrawButton(LastState(), RepaintPolicy::Force);
  Notify(Member::ForeColor);
}

void VemoXPButton::SetForeOver(std::uint32_t theCol) {
  s_.foreOver = theCol;
  SetColors();
  DrawButton(LastState(), RepaintPolicy::Force);
  Notify(Member::ForeOver);
}

void VemoXPButton::SetMaskColor(std::uint32_t theCol) {
  s_.maskColor = theCol;
  SetColors();
  DrawButton(LastState(), RepaintPolicy::Force);
  Notify(Member::MaskColor);
}

void VemoXPButton::SetButtonType(std::int32_t newValue) {
  s_.buttonType = newValue;
  const Look& look = LookOf(newValue);
  if (look.boldWhileDesigning && DesignMode()) {
    // The font attribute alone, unnotified.
    if (const forms::FontPtr font = SurfaceFont()) font->SetBold(true);
  } else if (look.capturesParent && s_.canRedraw) {
    CaptureBackground();
  }
  // Insets, layout, shape and paint all depend on the type: as if the host had resized us.
  VemoXPButton::OnResize();
  Notify(Member::ButtonType);
}

void VemoXPButton::SetCaption(std::string newValue) {
  WriteCaption(s_, std::move(newValue));
  SetAccessKeys();
  CalcRects();
  DrawButton(PaintState::Up, RepaintPolicy::Force);
  Notify(Member::Caption);
}

void VemoXPButton::SetEnabled(bool newValue) {
  s_.enabled = newValue;
  DrawButton(PaintState::Up, RepaintPolicy::Force);
  SetSurfaceEnabled(newValue);
  Notify(Member::Enabled);
}

void VemoXPButton::SetFont(forms::FontPtr newFont) {
  SetSurfaceFont(std::move(newFont));
  CalcRects();
  DrawButton(PaintState::Up, RepaintPolicy::Force);
  Notify(Member::Font);
}

bool VemoXPButton::FontBold() const {
  return SurfaceFont() && SurfaceFont()->Bold();
}
bool VemoXPButton::FontItalic() const {
  return SurfaceFont() && SurfaceFont()->Italic();
}
bool VemoXPButton::FontUnderline() const {
  return SurfaceFont() && SurfaceFont()->Underline();
}

void VemoXPButton::SetFontBold(bool newValue) {
  if (const forms::FontPtr font = SurfaceFont()) font->SetBold(newValue);
  CalcRects();
  DrawButton(PaintState::Up, RepaintPolicy::Force);
}

void VemoXPButton::SetFontItalic(bool newValue) {
  if (const forms::FontPtr font = SurfaceFont()) font->SetItalic(newValue);
  CalcRects();
  DrawButton(PaintState::Up, RepaintPolicy::Force);
}

void VemoXPButton::SetFontUnderline(bool newValue) {
  if (const forms::FontPtr font = SurfaceFont()) font->SetUnderline(newValue);
  CalcRects();
  DrawButton(PaintState::Up, RepaintPolicy::Force);
}

std::int16_t VemoXPButton::FontSize() const {
  const forms::FontPtr font = SurfaceFont();
  // The stored size is fractional (8.25); the property shows whole points.
  return font ? static_cast<std::int16_t>(RoundHalfEven(static_cast<double>(font->Size()))) : 0;
}

void VemoXPButton::SetFontSize(std::int16_t newValue) {
  if (const forms::FontPtr font = SurfaceFont()) font->SetSize(static_cast<float>(newValue));
  CalcRects();
  DrawButton(PaintState::Up, RepaintPolicy::Force);
}

std::string VemoXPButton::FontName() const {
  const forms::FontPtr font = SurfaceFont();
  return font ? font->Name() : std::string();
}

void VemoXPButton::SetFontName(std::string newValue) {
  if (const forms::FontPtr font = SurfaceFont()) font->SetName(std::move(newValue));
  CalcRects();
  DrawButton(PaintState::Up, RepaintPolicy::Force);
}

void VemoXPButton::SetColorScheme(std::int32_t newValue) {
  s_.colorScheme = newValue;
  SetColors();
  DrawButton(PaintState::Up, RepaintPolicy::Force);
  Notify(Member::ColorScheme);
}

void VemoXPButton::SetShowFocusRect(bool newValue) {
  s_.showFocusRect = newValue;
  DrawButton(LastState(), RepaintPolicy::Force);
  Notify(Member::ShowFocusRect);
}

void VemoXPButton::SetMousePointer(std::int32_t newPointer) {
  if (newPointer < std::numeric_limits<std::int16_t>::min() ||
      newPointer > std::numeric_limits<std::int16_t>::max()) {
    throw forms::RuntimeError(forms::kErrOverflow, "MousePointer");
  }
  SetSurfaceMousePointer(static_cast<std::int16_t>(newPointer));
  Notify(Member::MousePointer);
}

void VemoXPButton::SetMouseIcon(forms::PicturePtr newIcon) {
  // A picture the surface cannot use as a pointer is ignored; the surface keeps its icon.
  try {
    SetSurfaceMouseIcon(std::move(newIcon));
  } catch (const std::exception&) {
  }
  Notify(Member::MouseIcon);
}

void VemoXPButton::SetSoftBevel(bool newValue) {
  s_.softBevel = newValue;
  SetColors();
  DrawButton(LastState(), RepaintPolicy::Force);
  Notify(Member::SoftBevel);
}

void VemoXPButton::SetPictureNormal(forms::PicturePtr newPic) {
  s_.pictureNormal = std::move(newPic);
  CalcPictureSize();
  CalcRects();
  DrawButton(LastState(), RepaintPolicy::Force);
  Notify(Member::PictureNormal);
}

void VemoXPButton::SetPictureOver(forms::PicturePtr newPic) {
  s_.pictureOver = std::move(newPic);
  if (s_.isOver) DrawButton(LastState(), RepaintPolicy::Force);
  Notify(Member::PictureOver);
}

void VemoXPButton::SetPicturePosition(std::int32_t newPicPos) {
  s_.picturePosition = newPicPos;
  Notify(Member::PicturePosition);
  CalcRects();
  DrawButton(LastState(), RepaintPolicy::Force);
}

void VemoXPButton::SetUseMaskColor(bool newValue) {
  s_.useMaskColor = newValue;
  if (s_.pictureNormal) DrawButton(LastState(), RepaintPolicy::Force);
  Notify(Member::UseMaskColor);
}

void VemoXPButton::SetUseGreyscale(bool newValue) {
  s_.useGreyscale = newValue;
  if (s_.pictureNormal) DrawButton(LastState(), RepaintPolicy::Force);
  Notify(Member::UseGreyscale);
}

void VemoXPButton::SetSpecialEffect(std::int32_t newValue) {
  s_.specialEffect = static_cast<vemo::SpecialEffect>(newValue);
  DrawButton(LastState(), RepaintPolicy::Force);
  Notify(Member::SpecialEffect);
}

void VemoXPButton::SetCheckBoxBehaviour(bool newValue) {
  s_.checkBoxBehaviour = newValue;
  DrawButton(LastState(), RepaintPolicy::Force);
  Notify(Member::CheckBoxBehaviour);
}

void VemoXPButton::SetValue(bool newValue) {
  s_.value = newValue;
  if (s_.checkBoxBehaviour) DrawButton(PaintState::Up, RepaintPolicy::Force);
  Notify(Member::Value);
}

void VemoXPButton::WriteProperty(std::string_view name, std::string_view text) {
  const MemberRow* row = FindMember(name);
  if (row == nullptr || row->set == nullptr) {
    throw forms::RuntimeError(forms::kErrNoSuchMember, name);
  }
  vemo::Value value;
  try {
    value = CodecOf(row->kind).parse(text, row->get != nullptr ? row->get(*this) : vemo::Value());
  } catch (const ValueTextError& error) {
    throw forms::RuntimeError(forms::kErrTypeMismatch, error.what());
  }
  row->set(*this, value);
}

}  // namespace vemo
