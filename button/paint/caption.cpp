#include "button/paint/caption.h"

#include "button/paint/color.h"
#include "button/paint/effect.h"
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
void DrawCaptionText(gdi::HDC dc, const ButtonPaint& p, const gdi::RECT& rect,
                     gdi::COLORREF color) {
  gdi::SetTextColor(dc, color);
  gdi::RECT r = rect;
  gdi::DrawText(dc, p.s.caption, &r, kDrawFlags);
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

std::string PlainCaption(std::string_view caption) {
  std::string plain;
  plain.reserve(caption.size());
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    plain.push_back(caption[i]);
  }
  return plain;
}

CaptionLayout CaptionLayoutOf(gdi::HDC dc, const ButtonState& s) {
  const std::int32_t w = s.ctlWidth, h = s.ctlHeight;
  const PicturePosition position = PositionOf(s);
  // Where the text may go, leaving room for the picture on its side. A position without a
  // layout of its own is centred like a picture behind the caption, so repeated layouts never
  // drift.
  CaptionLayout layout;
  gdi::RECT measure;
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

  layout.rcCaption = measure;
  layout.captionW = measure.right - measure.left;
  layout.captionH = measure.bottom - measure.top;

  const std::int32_t r = measure.right, b = measure.bottom;
  std::int32_t dx = (w - r) / 2;
  std::int32_t dy = (h - b) / 2;
  if (position == PicturePosition::Right) dx = (w - r - s.picW - 4) / 2;
  if (position == PicturePosition::Below) dy = (h - b - s.picH - 4) / 2;
  gdi::OffsetRect(&layout.rcCaption, dx, dy);
  layout.rcCaptionDown = Moved(layout.rcCaption, kPressedShift, kPressedShift);
  return layout;
}

void LayoutCaption(gdi::HDC dc, ButtonState& s) {
  static_cast<CaptionLayout&>(s) = CaptionLayoutOf(dc, s);
}

void CalcRects(gdi::HDC dc, ButtonState& s) {
  LayoutCaption(dc, s);
  PlacePicture(s);
}

gdi::COLORREF EffectBaseColor(const ButtonPaint& p, EffectBase base) {
  switch (base) {
    case EffectBase::FaceLight:
      return p.colors.clrFaceLight;
    case EffectBase::SelectLightWhileHovered:
      return p.state == PaintState::Up && p.s.isOver && p.s.colorScheme != SchemeCustom
                 ? p.colors.clrSelectLight
                 : p.colors.clrFace;
    case EffectBase::Face:
      break;
  }
  return p.colors.clrFace;
}

void DrawCaptionEffect(gdi::HDC dc, const ButtonPaint& p, const gdi::RECT& rect) {
  const gdi::COLORREF base = EffectBaseColor(p, LookOf(p.s.buttonType).captionEffect);
  DrawEffectCopies(p.s, base, [&](std::int32_t offset, gdi::COLORREF color) {
    DrawCaptionText(dc, p, Moved(rect, offset, offset), color);
  });
}

void DrawCaption(gdi::HDC dc, const ButtonPaint& p, CaptionLook look) {
  const ButtonState& s = p.s;
  const ButtonPalette& c = p.colors;
  const gdi::RECT& up = p.caption.rcCaption;
  const gdi::RECT& down = p.caption.rcCaptionDown;
  switch (look) {
    case CaptionLook::Normal:
      DrawCaptionEffect(dc, p, up);
      DrawCaptionText(dc, p, up, c.clrText);
      break;
    case CaptionLook::Hovered:
      DrawCaptionEffect(dc, p, up);
      DrawCaptionText(dc, p, up, c.clrTextOver);
      break;
    case CaptionLook::Pressed:
      DrawCaptionEffect(dc, p, down);
      DrawCaptionText(dc, p, down, c.*LookOf(s.buttonType).pressedCaption);
      break;
    case CaptionLook::DisabledEngraved:
      DrawCaptionText(dc, p, down, c.clrHighlight);
      DrawCaptionText(dc, p, up, c.clrShadow);
      break;
    case CaptionLook::DisabledFlat:
      DrawCaptionText(dc, p, up, c.clrShadow);
      break;
    case CaptionLook::DisabledOnLightFace:
      DrawCaptionText(dc, p, up, ShiftBlueProportional(s, c.clrFaceLight, -104));
      break;
    case CaptionLook::DisabledEngravedOnFace:
      DrawCaptionText(dc, p, down, c.clrHighlight);
      DrawCaptionText(dc, p, up, c.clrFace);
      break;
    case CaptionLook::PressedGloss:
      DrawCaptionText(dc, p, down, Shift(s, c.clrShadow, -50));
      DrawCaptionText(dc, p, up, c.clrHighlight);
      break;
    default: {
      // A look without a name: the text colour the surface already has.
      gdi::RECT r = up;
      gdi::DrawText(dc, s.caption, &r, kDrawFlags);
      break;
    }
  }
}

}  // namespace vemo
