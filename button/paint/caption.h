// The caption: its access key, its layout in the control, and its looks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "button/button_state.h"
#include "button/codes.h"
#include "button/paint/button_paint.h"
#include "button/paint/styles.h"
#include "platform/gdi/gdi.h"

namespace vemo {

// The access key the caption marks with "&" (lower case), or "" when it marks none. Only the
// first "&" and, after a leading "&&", the next one are looked at.
std::string AccessKeyOf(std::string_view caption);
// The caption as it reads: an access-key "&" left out, "&&" read as one "&".
std::string PlainCaption(std::string_view caption);

// The caption measured in the DC's current font and placed for the current PicturePosition and
// picture size.
CaptionLayout CaptionLayoutOf(gdi::HDC dc, const ButtonState& s);
// The same, kept in `s`.
void LayoutCaption(gdi::HDC dc, ButtonState& s);
// The control's layout: the caption, then the picture placed against it.
void CalcRects(gdi::HDC dc, ButtonState& s);

// The caption in one of its looks, effect copies first. The text colour stays set on the
// surface. Which look was drawn last is the caller's to record.
void DrawCaption(gdi::HDC dc, const ButtonPaint& p, CaptionLook look);

// The caption text alone at `rect` in `color`: no effect copies.
void DrawCaptionText(gdi::HDC dc, const ButtonPaint& p, const gdi::RECT& rect, gdi::COLORREF color);

// The colour the effect copies of the caption or picture are shaded from, by the look's row.
gdi::COLORREF EffectBaseColor(const ButtonPaint& p, EffectBase base);

// The shadow or emboss copies that SpecialEffect asks for around `rect`.
void DrawCaptionEffect(gdi::HDC dc, const ButtonPaint& p, const gdi::RECT& rect);

}  // namespace vemo
