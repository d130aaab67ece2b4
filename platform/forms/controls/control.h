// What every control on a form has: name, place in twips, tab order, state, font, colours.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/forms/accessibility/accessible.h"
#include "platform/forms/controls/control_host.h"
#include "platform/forms/controls/font.h"
#include "platform/forms/controls/window.h"

namespace forms {

class Form;

class Control : public Accessible {
 public:
  explicit Control(std::string name);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& Name() const { return name_; }
  // The form the control sits on (null until added), and what the control asks of it.
  Form* Parent() const { return form_; }
  ControlHost* Host() const { return host_; }

  // Position and size in twips on the form's client area.
  float Left() const { return left_; }
  float Top() const { return top_; }
  float Width() const { return width_; }
  float Height() const { return height_; }
  void SetLeft(float twips) { Move(twips, top_, width_, height_); }
  void SetTop(float twips) { Move(left_, twips, width_, height_); }
  void SetWidth(float twips) { Move(left_, top_, twips, height_); }
  void SetHeight(float twips) { Move(left_, top_, width_, twips); }
  // Applies at once; a size change reaches the control (a user control gets Resize).
  void Move(float left, float top, float width, float height);
  // The rectangle in the form's client pixels (each edge rounded, halves up), worked out when
  // the control moves: hit tests read it on every pointer move.
  gdi::RECT PixelRect() const { return pixelRect_; }
  // A point of the form's client area in the control's own pixels.
  gdi::POINT FromClient(gdi::POINT client) const;

  int TabIndex() const { return tabIndex_; }
  void SetTabIndex(int index) { tabIndex_ = index; }
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool stop) { tabStop_ = stop; }
  virtual bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool enabled);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);

  // The control's font; a control without one of its own uses the form's.
  FontPtr Font() const;
  void SetFont(FontPtr font);
  // Whether the control was given a font of its own (a form file saves only that one).
  bool HasOwnFont() const { return font_ != nullptr; }
  std::uint32_t ForeColor() const { return foreColor_; }  // OLE colour
  void SetForeColor(std::uint32_t color);
  std::uint32_t BackColor() const { return backColor_; }
  void SetBackColor(std::uint32_t color);
  const std::string& ToolTipText() const { return toolTip_; }
  void SetToolTipText(std::string text) { toolTip_ = std::move(text); }

  // The focus: only an enabled, visible control that takes it, on a form.
  virtual bool CanTakeFocus() const { return false; }
  bool HasFocus() const;
  // Raises 5 "Invalid procedure call or argument" for a control that cannot take the focus.
  void SetFocus();

  // The kind a form file names the control by: "Label", "TextBox" or a user control's kind.
  virtual std::string_view Kind() const = 0;

  // The window of a windowed control; null for a windowless one.
  virtual HWND hWnd() const { return {}; }
  // The text a script reads and checks ("" when the control shows none).
  virtual std::string ScriptText() const { return {}; }

  // ----- what a screen reader learns (platform/forms/accessibility) -----
  AccessibleRole Role() const override { return AccessibleRole::Panel; }
  // The caption of the label that names it, else "".
  std::string AccessibleName() const override;
  std::string AccessibleDescription() const override { return toolTip_; }
  // Enabled, focusable, focused, visible and showing, as they stand.
  std::uint32_t AccessibleStates() const override;
  std::string AccessibleId() const override { return name_; }
  Accessible* AccessibleParent() const override;
  const Accessible* TopLevel() const override;
  gdi::RECT AccessibleBounds() const override { return pixelRect_; }
  Accessible* LabelledBy() const override;
  bool GrabAccessibleFocus() override;

  // Keys of its form-file entry that this runtime does not know (a JSON object as text), kept
  // so that a save writes them back.
  const std::string& FileExtras() const { return extras_; }
  void SetFileExtras(std::string json) { extras_ = std::move(json); }

  // For the runtime: the owning form (set when added), and the form's need to recompose.
  void AttachTo(Form* form, ControlHost* host) {
    form_ = form;
    host_ = host;
  }
  void Invalidate();

  // For the runtime: input, already routed to this control (positions in its pixels).
  virtual void HandleMouseDown(std::int16_t button, std::int16_t shift, int x, int y);
  virtual void HandleMouseMove(std::int16_t buttons, std::int16_t shift, int x, int y);
  virtual void HandleMouseUp(std::int16_t button, std::int16_t shift, int x, int y);
  virtual void HandleClick() {}
  virtual void HandleDblClick() {}
  virtual void HandleKeyDown(std::int16_t key, std::int16_t shift);
  virtual void HandleKeyUp(std::int16_t key, std::int16_t shift);
  virtual void HandleKeyPress(std::int16_t keyAscii);
  // Typed text (UTF-8) after KeyDown; a control that takes characters edits with it.
  virtual void HandleText(std::string_view text) { (void)text; }
  virtual void HandleGotFocus() {}
  virtual void HandleLostFocus() {}
  virtual void HandleAccessKey(std::int16_t keyAscii) { (void)keyAscii; }
  // Whether typed characters are this control's (so they are not access keys).
  virtual bool TakesCharacters() const { return false; }
  // Lower-case characters that are this control's access keys.
  virtual std::string AccessKeyChars() const { return {}; }
  // Whether the point (control pixels) belongs to the control (its window region).
  virtual bool HitTest(int x, int y) const;
  // Draws the control into the form's frame; `dc` has its origin at the control's top left
  // and is clipped to the control's rectangle (and region).
  virtual void Paint(gdi::HDC dc) { (void)dc; }
  // Windowed controls (with an HWND) are drawn over the windowless ones, from their image, in
  // their window region (null: the whole rectangle).
  virtual bool Windowed() const { return false; }
  virtual gdi::PixelSurface WindowImage() { return {}; }
  virtual gdi::HRGN WindowRegion() const { return {}; }
  // Whether the window image changed since the last call without the form being told (a user
  // control draws on its own DC): the form composes again when one did.
  virtual bool TakeImageChange() { return false; }

 protected:
  virtual void OnMoved(bool resized) { (void)resized; }
  virtual void OnStateChanged() {}

 private:
  std::string name_;
  Form* form_ = nullptr;
  ControlHost* host_ = nullptr;  // the same form
  float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  gdi::RECT pixelRect_{0, 0, 0, 0};
  int tabIndex_ = 0;
  bool tabStop_ = true;
  bool enabled_ = true;
  bool visible_ = true;
  FontPtr font_;
  std::uint32_t foreColor_ = 0x80000008;  // window text
  std::uint32_t backColor_ = 0x80000005;  // window
  std::string toolTip_;
  std::string extras_;
};

}  // namespace forms
