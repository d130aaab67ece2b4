// The per-instance state of a VemoXPButton, in declaration order. Everything starts zero, False,
// empty or absent. The booleans are 16-bit (-1/0) in the control's interface; inside they are
// C++ bool, so a toggle always flips.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "button/codes.h"
#include "platform/forms/pictures/picture.h"
#include "platform/gdi/gdi.h"

namespace vemo {

// Every colour the control paints with, derived from its colour scheme (palette.h).
struct ButtonPalette {
  gdi::COLORREF clrSelect = 0;
  gdi::COLORREF clrSelectLight = 0;
  gdi::COLORREF clrFace = 0;
  gdi::COLORREF clrLight = 0;
  gdi::COLORREF clrHighlight = 0;
  gdi::COLORREF clrShadow = 0;
  gdi::COLORREF clrDarkShadow = 0;
  gdi::COLORREF clrText = 0;
  gdi::COLORREF clrTextOver = 0;
  gdi::COLORREF clrMask = 0;
  gdi::COLORREF clrFaceLight = 0;
  friend bool operator==(const ButtonPalette&, const ButtonPalette&) = default;
};

// Where the caption goes, up and pressed, and its measured size.
struct CaptionLayout {
  gdi::RECT rcCaption;
  gdi::RECT rcCaptionDown;
  std::int32_t captionW = 0;
  std::int32_t captionH = 0;
  friend bool operator==(const CaptionLayout&, const CaptionLayout&) = default;
};

// The palette and the caption's layout are kept as the last SetColors and CalcRects made them.
struct ButtonState : ButtonPalette, CaptionLayout {
  std::int32_t buttonType = 0;
  std::int32_t colorScheme = 0;
  std::int32_t picturePosition = 0;
  SpecialEffect specialEffect = SpecialEffect::None;
  std::int32_t ctlHeight = 0;  // client height at the last Resize; 0 until the first
  std::int32_t ctlWidth = 0;
  // OLE colours: plain 0x00BBGGRR or 0x80000000 + a system colour index.
  std::uint32_t backColor = 0;
  std::uint32_t backOver = 0;
  std::uint32_t foreColor = 0;
  std::uint32_t foreOver = 0;
  std::uint32_t maskColor = 0;
  bool useMaskColor = false;
  bool useGreyscale = false;
  bool handFlag = false;
  forms::PicturePtr pictureNormal;
  forms::PicturePtr pictureOver;
  gdi::HDC bgDC;
  gdi::HBITMAP bgBitmap;
  gdi::HBITMAP bgOldBitmap;
  std::string caption;               // UTF-8; written through WriteCaption only
  std::uint64_t captionVersion = 0;  // counts the writes of `caption`
  gdi::RECT rcFocus;
  std::int32_t picX = 0;
  std::int32_t picY = 0;
  std::int32_t picW = 0;
  std::int32_t picH = 0;
  gdi::HRGN shapeRgn;  // the region last handed to the window; the window owns it
  std::uint8_t lastButton = 0;
  std::uint8_t lastKey = 0;
  bool enabled = false;
  bool softBevel = false;
  bool hasFocus = false;
  bool showFocusRect = false;
  PaintState lastState = PaintState::Up;
  std::string lastCaption;
  std::uint64_t lastCaptionVersion = 0;  // captionVersion when lastCaption was taken
  bool canRedraw = false;
  bool isOver = false;
  bool inCapture = false;
  CaptionLook lastCaptionState = CaptionLook::Normal;
  bool checkBoxBehaviour = false;
  bool value = false;
  std::int16_t imageIndex = 0;
  std::string accessibleName;  // UTF-8; "" lets the caption name the button
};

// Every write of the caption comes here, so that the skip test of a mouse move compares two
// counts rather than two texts.
inline void WriteCaption(ButtonState& s, std::string caption) {
  s.caption = std::move(caption);
  ++s.captionVersion;
}

// PicturePosition by name; a value without one is equal to none of the names.
inline PicturePosition PositionOf(const ButtonState& s) {
  return static_cast<PicturePosition>(s.picturePosition);
}

}  // namespace vemo
