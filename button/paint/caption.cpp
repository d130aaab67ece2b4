#include "button/paint/caption.h"

#include "button/paint/color.h"
#include "button/paint/palette.h"
#include "button/paint/picture.h"
#include "button/paint/styles.h"
#include "platform/forms/input/keys.h"
#include "platform/gdi/utf8.h"

namespace vemo {

namespace {

constexpr gdi::UINT kMeasureFlags = gdi::DT_CALCRECT | gdi::DT_WORDBREAK;
constexpr gdi::UINT kDrawFlags = gdi::DT_CENTER | gdi::DT_VCENTER | gdi::DT_WORDBREAK;

// The character at byte `pos` (its whole UTF-8 sequence), folded as access keys are.
std::string CharacterAt(std::string_view text, std::size_t pos) {
  std::string c;
  gdi::AppendUtf8(&c, forms::FoldAccessKey(gdi::NextCodePoint(text, pos)));
  return c;
}

gdi::RECT Moved(gdi::RECT r, std::int32_t dx, std::int32_t dy) {
  gdi::OffsetRect(&r, dx, dy);
  return r;
}

}  // namespace

// The caption goes to the text engine as UTF-8, never through an 8-bit code page, so no
// character (Persian included) is lost.
void DrawCaptionText(gdi::HDC dc, const ButtonState& s, const gdi::RECT& rect,
                     gdi::COLORREF color) {
  gdi::SetTextColor(dc, color);
  gdi::RECT r = rect;
  gdi::DrawText(dc, s.caption, &r, kDrawFlags);
}

std::string AccessKeyOf(std::string_view caption) {
  if (gdi::CodePointCount(caption) < 2) return {};
  std::size_t amp = caption.find('&');
  if (amp == std::string_view::npos || amp + 1 >= caption.size()) return {};
  if (caption[amp + 1] != '&') return CharacterAt(caption, amp + 1);
  // "&&" is a literal "&": the key may follow the next single "&".
  amp = caption.find('&', amp + 2);
  if (amp == std::string_view::npos || amp + 1 >= caption.size()) return {};
  if (caption[amp + 1] == '&') return {};
  return CharacterAt(caption, amp + 1);
}

void LayoutCaption(gdi::HDC dc, ButtonState& s) {
  const std::int32_t w = s.ctlWidth, h = s.ctlHeight;
  const PicturePosition position = PositionOf(s);
  // Where the text may go, leaving room for the picture on its side. A position without a
  // layout of its own is centred like a picture behind the caption, so repeated layouts never
  // drift.
  gdi::RECT& measure = s.rcCaptionDown;
  switch (position) {
    case PicturePosition::Left:
      gdi::SetRect(&measure, s.picW + 1, 1, w - 2, h - 2);
      break;
    case PicturePosition::Right:
      gdi::SetRect(&measure, 1, 1, w - 2 - s.picW, h - 2);
      break;
    case PicturePosition::Above:
      gdi::SetRect(&measure, 1, s.picH + 1, w - 2, h - 2);
      break;
    case PicturePosition::Below:
      gdi::SetRect(&measure, 1, 1, w - 2, h - 2 - s.picH);
      break;
    default:
      gdi::SetRect(&measure, 1, 1, w - 2, h - 2);
      break;
  }
  gdi::DrawText(dc, s.caption, &measure, kMeasureFlags);

  s.rcCaption = measure;
  s.captionW = s.rcCaption.right - s.rcCaption.left;
  s.captionH = s.rcCaption.bottom - s.rcCaption.top;

  const std::int32_t r = s.rcCaption.right, b = s.rcCaption.bottom;
  std::int32_t dx = (w - r) / 2;
  std::int32_t dy = (h - b) / 2;
  if (position == PicturePosition::Right) dx = (w - r - s.picW - 4) / 2;
  if (position == PicturePosition::Below) dy = (h - b - s.picH - 4) / 2;
  gdi::OffsetRect(&s.rcCaption, dx, dy);
  s.rcCaptionDown = Moved(s.rcCaption, kPressedShift, kPressedShift);
}

void CalcRects(gdi::HDC dc, ButtonState& s) {
  LayoutCaption(dc, s);
  PlacePicture(s);
}

gdi::COLORREF EffectBaseColor(const ButtonState& s, EffectBase base) {
  switch (base) {
    case EffectBase::FaceLight:
      return s.clrFaceLight;
    case EffectBase::SelectLightWhileHovered:
      return s.lastState == static_cast<std::uint8_t>(PaintState::Up) && s.isOver &&
                     s.colorScheme != SchemeCustom
                 ? s.clrSelectLight
                 : s.clrFace;
    case EffectBase::Face:
      break;
  }
  return s.clrFace;
}

void DrawCaptionEffect(gdi::HDC dc, const ButtonState& s, const gdi::RECT& rect) {
  if (s.specialEffect <= 0) return;
  const std::int32_t effect = s.specialEffect > 3 ? 3 : s.specialEffect;
  const gdi::COLORREF base = EffectBaseColor(s, LookOf(s.buttonType).captionEffect);
  const bool sunken = effect == 2;
  DrawCaptionText(dc, s, Moved(rect, 1, 1), Shift(s, base, sunken ? 40 : -40));
  if (effect == 1 || effect == 2) {
    DrawCaptionText(dc, s, Moved(rect, -1, -1), Shift(s, base, sunken ? -40 : 40));
  }
}

void DrawCaption(gdi::HDC dc, const ButtonState& s, CaptionLook look) {
  switch (look) {
    case CaptionLook::Normal:
      DrawCaptionEffect(dc, s, s.rcCaption);
      DrawCaptionText(dc, s, s.rcCaption, s.clrText);
      break;
    case CaptionLook::Hovered:
      DrawCaptionEffect(dc, s, s.rcCaption);
      DrawCaptionText(dc, s, s.rcCaption, s.clrTextOver);
      break;
    case CaptionLook::Pressed:
      DrawCaptionEffect(dc, s, s.rcCaptionDown);
      DrawCaptionText(dc, s, s.rcCaptionDown, s.*LookOf(s.buttonType).pressedCaption);
      break;
    case CaptionLook::DisabledEngraved:
      DrawCaptionText(dc, s, s.rcCaptionDown, s.clrHighlight);
      DrawCaptionText(dc, s, s.rcCaption, s.clrShadow);
      break;
    case CaptionLook::DisabledFlat:
      DrawCaptionText(dc, s, s.rcCaption, s.clrShadow);
      break;
    case CaptionLook::DisabledOnLightFace:
      DrawCaptionText(dc, s, s.rcCaption, ShiftBlueProportional(s, s.clrFaceLight, -104));
      break;
    case CaptionLook::DisabledEngravedOnFace:
      DrawCaptionText(dc, s, s.rcCaptionDown, s.clrHighlight);
      DrawCaptionText(dc, s, s.rcCaption, s.clrFace);
      break;
    case CaptionLook::PressedGloss:
      DrawCaptionText(dc, s, s.rcCaptionDown, Shift(s, s.clrShadow, -50));
      DrawCaptionText(dc, s, s.rcCaption, s.clrHighlight);
      break;
    default: {
      // A look without a name: the text colour the surface already has.
      gdi::RECT r = s.rcCaption;
      gdi::DrawText(dc, s.caption, &r, kDrawFlags);
      break;
    }
  }
}

}  // namespace vemo
