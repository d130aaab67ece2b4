// VemoXPButton: an owner-drawn push button that any form can host. It keeps its own state,
// paints itself whole into its surface on every redraw, shapes its window and raises its events
// to the host with arguments the host's handler may change.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "button/button_state.h"
#include "button/codes.h"
#include "button/paint/palette.h"
#include "button/props/property_table.h"
#include "platform/forms/application/timer.h"
#include "platform/forms/event.h"
#include "platform/forms/hosting/user_control.h"

namespace vemo {

class FaceCache;

class VemoXPButton : public forms::UserControl {
 public:
  static constexpr std::string_view kKind = "VemoXPButton";
  static constexpr std::string_view kVersion = "2.0.6";
  static constexpr std::uint32_t kOverTimerMs = 3;
  // The name of the font a new instance starts with.
  static constexpr std::string_view kStartFontName = "Verdana";

  VemoXPButton();
  ~VemoXPButton() override;

  // ----- properties, in interface order (button/props) -----
  std::uint32_t BackColor() const { return s_.backColor; }
  void SetBackColor(std::uint32_t theCol);
  std::uint32_t BackOver() const { return s_.backOver; }
  void SetBackOver(std::uint32_t theCol);
  std::uint32_t ForeColor() const { return s_.foreColor; }
  void SetForeColor(std::uint32_t theCol);
  std::uint32_t ForeOver() const { return s_.foreOver; }
  void SetForeOver(std::uint32_t theCol);
  std::uint32_t MaskColor() const { return s_.maskColor; }
  void SetMaskColor(std::uint32_t theCol);
  std::int32_t ButtonType() const { return s_.buttonType; }
  void SetButtonType(std::int32_t newValue);
  const std::string& Caption() const { return s_.caption; }
  void SetCaption(std::string newValue);
  bool Enabled() const { return s_.enabled; }
  void SetEnabled(bool newValue);
  forms::FontPtr Font() const { return SurfaceFont(); }
  void SetFont(forms::FontPtr newFont);
  bool FontBold() const;
  void SetFontBold(bool newValue);
  bool FontItalic() const;
  void SetFontItalic(bool newValue);
  bool FontUnderline() const;
  void SetFontUnderline(bool newValue);
  std::int16_t FontSize() const;
  void SetFontSize(std::int16_t newValue);
  std::string FontName() const;
  void SetFontName(std::string newValue);
  std::int32_t ColorScheme() const { return s_.colorScheme; }
  void SetColorScheme(std::int32_t newValue);
  bool ShowFocusRect() const { return s_.showFocusRect; }
  void SetShowFocusRect(bool newValue);
  std::int32_t MousePointer() const { return SurfaceMousePointer(); }
  void SetMousePointer(std::int32_t newPointer);
  forms::PicturePtr MouseIcon() const { return SurfaceMouseIcon(); }
  void SetMouseIcon(forms::PicturePtr newIcon);
  std::uint32_t HWnd() const { return hWnd().value; }
  bool SoftBevel() const { return s_.softBevel; }
  void SetSoftBevel(bool newValue);
  forms::PicturePtr PictureNormal() const { return s_.pictureNormal; }
  void SetPictureNormal(forms::PicturePtr newPic);
  forms::PicturePtr PictureOver() const { return s_.pictureOver; }
  void SetPictureOver(forms::PicturePtr newPic);
  std::int32_t PicturePosition() const { return s_.picturePosition; }
  void SetPicturePosition(std::int32_t newPicPos);
  bool UseMaskColor() const { return s_.useMaskColor; }
  void SetUseMaskColor(bool newValue);
  bool UseGreyscale() const { return s_.useGreyscale; }
  void SetUseGreyscale(bool newValue);
  std::int32_t SpecialEffect() const { return static_cast<std::int32_t>(s_.specialEffect); }
  void SetSpecialEffect(std::int32_t newValue);
  bool CheckBoxBehaviour() const { return s_.checkBoxBehaviour; }
  void SetCheckBoxBehaviour(bool newValue);
  bool Value() const { return s_.value; }
  void SetValue(bool newValue);
  std::string_view Version() const { return kVersion; }

  // ----- methods -----
  // Stops all painting until Refresh (or Show), so that many writes cost one repaint.
  void DisableRefresh();
  // Recomputes palette and layout and repaints once.
  void Refresh();

  // What a screen reader calls the button; "" (the default) lets the caption name it.
  const std::string& AccessibleName() const { return s_.accessibleName; }
  void SetAccessibleName(std::string newValue);

  // The image list ImageIndex takes its pictures from: the one named so on the button's form.
  static constexpr std::string_view kImageListName = "IMG";

  std::int16_t ImageIndex() const { return s_.imageIndex; }
  // Takes image `newImageIndex` of the form's image list as the normal picture.
  void SetImageIndex(std::int16_t newImageIndex);

  // ----- events raised to the host; arguments by reference, read back afterwards -----
  forms::Event<> Click;
  forms::Event<std::int16_t, std::int16_t, float, float> MouseDown;  // Button, Shift, X, Y
  forms::Event<std::int16_t, std::int16_t, float, float> MouseMove;
  forms::Event<std::int16_t, std::int16_t, float, float> MouseUp;
  forms::Event<std::int16_t> KeyPress;               // KeyAscii
  forms::Event<std::int16_t, std::int16_t> KeyDown;  // KeyCode, Shift
  forms::Event<std::int16_t, std::int16_t> KeyUp;
  forms::Event<> MouseOver;
  forms::Event<> MOUSEOUT;

  // The state of the instance, for the tools and tests that inspect it.
  const ButtonState& State() const { return s_; }
  bool OverTimerEnabled() const { return overTimer_.Enabled(); }

  // ----- host lifecycle and input -----
  void OnInitialize() override;
  void OnInitProperties() override;
  void OnReadProperties(const forms::PropertyBag& bag) override;
  void OnWriteProperties(forms::PropertyBag& bag) override;
  void OnResize() override;
  void OnShow() override;
  void OnHide() override;
  void OnTerminate() override;
  void OnAmbientChanged(const std::string& name) override;
  void OnMouseDown(std::int16_t button, std::int16_t shift, float x, float y) override;
  void OnMouseMove(std::int16_t button, std::int16_t shift, float x, float y) override;
  void OnMouseUp(std::int16_t button, std::int16_t shift, float x, float y) override;
  void OnClick() override;
  void OnDblClick() override;
  void OnKeyDown(std::int16_t keyCode, std::int16_t shift) override;
  void OnKeyUp(std::int16_t keyCode, std::int16_t shift) override;
  void OnKeyPress(std::int16_t keyAscii) override;
  void OnGotFocus() override;
  void OnLostFocus() override;
  void OnAccessKeyPress(std::int16_t keyAscii) override;
  std::string ScriptText() const override { return s_.caption; }
  // Through the member table, the value read by its kind's codec.
  void WriteProperty(std::string_view name, std::string_view text) override;

  // ----- what a screen reader learns (button/accessibility.cpp) -----
  // A push button, or a toggle button with CheckBoxBehaviour.
  forms::AccessibleRole AccessRole() const override;
  // AccessibleName, else the caption without its access-key "&".
  std::string AccessName() const override;
  // Pressed while held (or a toggle that is on), checkable and checked, default.
  std::uint32_t AccessStates() const override;
  // "click", bound to Alt and the access key.
  std::vector<forms::AccessibleAction> AccessActions() const override;
  void RunAccessAction(std::size_t index) override;

 private:
  friend class MemberTable;

  // The single redraw entry: the up look (normal or hover) or the pressed one.
  void DrawButton(PaintState state, RepaintPolicy policy);
  // DrawButton's paint, once the skip test let it through: kept apart so that a move that
  // changes nothing does not pay for setting up a paint.
  void PaintButton(PaintState state);
  // The state DrawButton painted last.
  PaintState LastState() const { return s_.lastState; }
  void SetColors();
  ParentColors QueryParentColors() const;
  // Caption layout, then the picture placed against it.
  void CalcRects();
  void SetAccessKeys();
  void CalcPictureSize();
  void MakeRegion();
  // The transparent look's copy of the parent's pixels.
  void CreateBackgroundStore();
  void ReleaseBackgroundStore();
  void CaptureBackground();
  bool IsMouseOver() const;
  void OnOverTimer();
  bool DesignMode() const;
  // Tells the host of a change by the member's change name.
  void Notify(Member member);

  ButtonState s_;
  // The last faces painted, so that a repaint of one of them is a copy.
  std::unique_ptr<FaceCache> faces_;
  forms::Timer overTimer_;
};

// Makes "VemoXPButton" known to the form runtime's control registry.
void RegisterVemoXPButton();

}  // namespace vemo
