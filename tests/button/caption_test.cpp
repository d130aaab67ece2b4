#include "button/paint/caption.h"

#include <gtest/gtest.h>

#include <vector>

#include "button/paint/paint_context.h"
#include "button/paint/paint_rules.h"
#include "platform/forms/controls/font.h"
#include "tests/button/canvas.h"

namespace vemo {
namespace {

using test::Canvas;

class CaptionTest : public ::testing::Test {
 protected:
  CaptionTest() : font_(forms::Font::Create("Tahoma", 8.25f)) {}

  ButtonState Laid(Canvas& canvas, std::int32_t w, std::int32_t h, std::string caption,
                   std::int32_t position = 0) {
    gdi::SelectObject(canvas.dc(), font_->Handle());
    ButtonState s;
    s.ctlWidth = w;
    s.ctlHeight = h;
    s.caption = std::move(caption);
    s.picturePosition = position;
    s.clrText = 0x000001;
    s.clrTextOver = 0x000002;
    s.clrLight = 0x000003;
    s.clrHighlight = 0x000004;
    s.clrShadow = 0x000005;
    s.clrFace = 0x808080;
    s.clrFaceLight = 0x909090;
    LayoutCaption(canvas.dc(), s);
    return s;
  }

  // Draws as a look's painter does, then keeps what the paint recorded, as DrawButton does.
  template <typename Draw>
  static void PaintAndKeep(gdi::HDC dc, ButtonState& s, Draw draw) {
    PaintRecord record{.caption = s.lastCaptionState};
    {
      const ButtonPaint paint(s);
      PaintContext ctx(dc, paint, nullptr, record);
      draw(ctx);
    }
    KeepPaintRecord(s, record, nullptr);
  }

  static std::vector<gdi::COLORREF> Pixels(const Canvas& c, int w, int h) {
    std::vector<gdi::COLORREF> out;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) out.push_back(c.At(x, y));
    return out;
  }

  forms::FontPtr font_;
};

TEST_F(CaptionTest, LayoutCentresTheMeasuredText) {
  Canvas canvas(75, 23);
  const ButtonState s = Laid(canvas, 75, 23, "Save");
  ASSERT_GT(s.captionW, 0);
  ASSERT_GT(s.captionH, 0);
  const gdi::RECT expected{1 + (75 - 1 - s.captionW) / 2, 1 + (23 - 1 - s.captionH) / 2,
                           1 + (75 - 1 - s.captionW) / 2 + s.captionW,
                           1 + (23 - 1 - s.captionH) / 2 + s.captionH};
  EXPECT_EQ(s.rcCaption, expected);
  gdi::RECT down = expected;
  gdi::OffsetRect(&down, 1, 1);
  EXPECT_EQ(s.rcCaptionDown, down);

  // Without a picture, position 1 sits 2 pixels further left and 3 two pixels higher.
  EXPECT_EQ(Laid(canvas, 75, 23, "Save", 1).rcCaption.left, expected.left - 2);
  EXPECT_EQ(Laid(canvas, 75, 23, "Save", 3).rcCaption.top, expected.top - 2);
  EXPECT_EQ(Laid(canvas, 75, 23, "Save", 2).rcCaption, expected);
  EXPECT_EQ(Laid(canvas, 75, 23, "Save", 4).rcCaption, expected);
}

TEST_F(CaptionTest, UnknownPositionsDoNotDrift) {
  Canvas canvas(75, 23);
  ButtonState s = Laid(canvas, 75, 23, "Save", 9);
  const gdi::RECT first = s.rcCaption;
  LayoutCaption(canvas.dc(), s);
  LayoutCaption(canvas.dc(), s);
  EXPECT_EQ(s.rcCaption, first);
  EXPECT_EQ(first, Laid(canvas, 75, 23, "Save", 4).rcCaption);
}

TEST_F(CaptionTest, StateLooksDrawOnceOrTwice) {
  enum Where { Normal, Down };
  struct Draw {
    Where where;
    gdi::COLORREF color;
  };
  const struct {
    CaptionLook look;
    std::vector<Draw> draws;
  } cases[] = {
      {CaptionLook::Normal, {{Normal, 0x000001}}},
      {CaptionLook::Hovered, {{Normal, 0x000002}}},
      {CaptionLook::Pressed, {{Down, 0x000002}}},
      {CaptionLook::DisabledEngraved, {{Down, 0x000004}, {Normal, 0x000005}}},
      {CaptionLook::DisabledFlat, {{Normal, 0x000005}}},
      {CaptionLook::DisabledOnLightFace, {{Normal, 0x422828}}},  // the light face, -104
      {CaptionLook::DisabledEngravedOnFace, {{Down, 0x000004}, {Normal, 0x808080}}},
      {CaptionLook::PressedGloss, {{Down, 0x000000}, {Normal, 0x000004}}},  // shadow -50
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.look));
    Canvas actual(75, 23), expected(75, 23);
    ButtonState s = Laid(actual, 75, 23, "Wg");
    PaintAndKeep(actual.dc(), s, [&](PaintContext& ctx) { ctx.Caption(c.look); });
    EXPECT_EQ(s.lastCaptionState, c.look);
    gdi::SelectObject(expected.dc(), font_->Handle());
    for (const Draw& d : c.draws) {
      gdi::RECT r = d.where == Down ? s.rcCaptionDown : s.rcCaption;
      gdi::SetTextColor(expected.dc(), d.color);
      gdi::DrawText(expected.dc(), s.caption, &r,
                    gdi::DT_CENTER | gdi::DT_VCENTER | gdi::DT_WORDBREAK);
    }
    EXPECT_EQ(Pixels(actual, 75, 23), Pixels(expected, 75, 23));
  }
}

TEST_F(CaptionTest, EffectsOutOfRangeActAsTheirNeighbours) {
  const auto render = [&](std::int32_t effect) {
    Canvas canvas(75, 23);
    ButtonState s = Laid(canvas, 75, 23, "Wg");
    s.specialEffect = static_cast<SpecialEffect>(effect);
    DrawCaption(canvas.dc(), ButtonPaint(s), CaptionLook::Normal);
    return Pixels(canvas, 75, 23);
  };
  EXPECT_EQ(render(5), render(3));
  EXPECT_EQ(render(-1), render(0));
  EXPECT_NE(render(3), render(0));
  EXPECT_NE(render(1), render(2));
}

TEST_F(CaptionTest, ShadowCopyIsDarkerBelowRight) {
  Canvas actual(75, 23), expected(75, 23);
  ButtonState s = Laid(actual, 75, 23, "Wg");
  s.specialEffect = SpecialEffect::Shadow;
  s.buttonType = 3;  // effect base: the light face
  DrawCaption(actual.dc(), ButtonPaint(s), CaptionLook::Normal);
  gdi::SelectObject(expected.dc(), font_->Handle());
  gdi::RECT shadow = s.rcCaption, text = s.rcCaption;
  gdi::OffsetRect(&shadow, 1, 1);
  const gdi::UINT flags = gdi::DT_CENTER | gdi::DT_VCENTER | gdi::DT_WORDBREAK;
  gdi::SetTextColor(expected.dc(), 0x686868);  // the light face 0x909090, 40 darker
  gdi::DrawText(expected.dc(), s.caption, &shadow, flags);
  gdi::SetTextColor(expected.dc(), 0x000001);
  gdi::DrawText(expected.dc(), s.caption, &text, flags);
  EXPECT_EQ(Pixels(actual, 75, 23), Pixels(expected, 75, 23));
}

TEST_F(CaptionTest, APressedFaceIsTheEffectBaseWhileItsCaptionIsDrawn) {
  Canvas actual(75, 23), expected(75, 23);
  ButtonState s = Laid(actual, 75, 23, "Wg");
  s.specialEffect = SpecialEffect::Shadow;
  s.buttonType = 4;
  const gdi::COLORREF pressedFace = 0x606060;
  PaintAndKeep(actual.dc(), s, [&](PaintContext& ctx) {
    ctx.CaptionOnPressedFace(pressedFace, CaptionLook::Pressed);
  });
  EXPECT_EQ(s.clrFaceLight, 0xB0B0B0u) << "back to the face 0x808080, 48 lighter";

  gdi::SelectObject(expected.dc(), font_->Handle());
  gdi::RECT shadow = s.rcCaptionDown, text = s.rcCaptionDown;
  gdi::OffsetRect(&shadow, 1, 1);
  const gdi::UINT flags = gdi::DT_CENTER | gdi::DT_VCENTER | gdi::DT_WORDBREAK;
  gdi::SetTextColor(expected.dc(), 0x383838);  // the pressed face, 40 darker
  gdi::DrawText(expected.dc(), s.caption, &shadow, flags);
  gdi::SetTextColor(expected.dc(), s.clrLight);  // the cut-corner look's pressed caption
  gdi::DrawText(expected.dc(), s.caption, &text, flags);
  EXPECT_EQ(Pixels(actual, 75, 23), Pixels(expected, 75, 23));
}

TEST_F(CaptionTest, EffectBaseColourByLookAndState) {
  const struct {
    std::int32_t type, scheme;
    std::uint8_t lastState;
    bool over;
    gdi::COLORREF shadow;  // the effect's copy: its base colour 40 darker
  } cases[] = {
      {9, 1, 0, true, 0x008282},   // hovered selection look: the light accent 0x00AAAA
      {9, 2, 0, true, 0x585858},   // ... but not in the custom scheme: the face 0x808080
      {9, 1, 2, true, 0x585858},   // ... nor while pressed
      {9, 1, 0, false, 0x585858},  // ... nor unhovered
      {3, 1, 0, false, 0x686868},  // the light face 0x909090
      {4, 2, 2, true, 0x686868},  {14, 1, 0, false, 0x686868}, {1, 1, 0, true, 0x585858},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.type << " " << c.scheme << " " << int{c.lastState});
    Canvas actual(75, 23), expected(75, 23);
    ButtonState s = Laid(actual, 75, 23, "Wg");
    s.specialEffect = SpecialEffect::Shadow;
    s.buttonType = c.type;
    s.colorScheme = c.scheme;
    s.isOver = c.over;
    s.clrSelectLight = 0x00AAAA;
    ButtonPaint paint(s);
    paint.state = static_cast<PaintState>(c.lastState);
    DrawCaptionEffect(actual.dc(), paint, s.rcCaption);
    gdi::SelectObject(expected.dc(), font_->Handle());
    gdi::RECT shadow = s.rcCaption;
    gdi::OffsetRect(&shadow, 1, 1);
    gdi::SetTextColor(expected.dc(), c.shadow);
    gdi::DrawText(expected.dc(), s.caption, &shadow,
                  gdi::DT_CENTER | gdi::DT_VCENTER | gdi::DT_WORDBREAK);
    EXPECT_EQ(Pixels(actual, 75, 23), Pixels(expected, 75, 23));
  }
}

}  // namespace
}  // namespace vemo
