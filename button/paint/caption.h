// The caption: its access key, its layout in the control, and its looks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "button/button_state.h"
#include "platform/gdi/gdi.h"

namespace vemo {

// The access key the caption marks with "&" (lower case), or "" when it marks none. Only the
// first "&" and, after a leading "&&", the next one are looked at.
std::string AccessKeyOf(std::string_view caption);

// Measures the caption in the DC's current font and places rcCaption, rcCaptionDown, captionW
// and captionH for the current PicturePosition and picture size. The picture is placed by the
// caller afterwards.
void LayoutCaption(gdi::HDC dc, ButtonState& s);

// The caption in one of its state looks (codes 0..7), effect copies first. The text colour
// stays set on the surface.
void DrawCaption(gdi::HDC dc, ButtonState& s, std::uint8_t code);

// The caption text alone at `rect` in `color`: no effect copies, no state recorded.
void DrawCaptionText(gdi::HDC dc, const ButtonState& s, const gdi::RECT& rect, gdi::COLORREF color);

// The shadow or emboss copies that SpecialEffect asks for around `rect`.
void DrawCaptionEffect(gdi::HDC dc, const ButtonState& s, const gdi::RECT& rect);

}  // namespace vemo
