// The base of user-drawn controls hosted on a form (the button control derives from it).
//
// The host delivers, per instance and in this order: OnInitialize; OnInitProperties (a new
// instance) or OnReadProperties (stored properties); OnResize at each size change and before the
// first OnShow; OnShow / OnHide as it becomes visible or not; OnWriteProperties whenever the host
// saves; OnTerminate last. Input handlers run only while the surface is enabled.
//
// The surface is a persistent 32-bit image (the window is repainted from it) with a DC that has
// the surface font selected; its scale is pixels (logical ones: the image holds device pixels at
// the application's scale).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/accessibility/accessible.h"
#include "platform/forms/controls/font.h"
#include "platform/forms/controls/window.h"
#include "platform/forms/files/property_bag.h"
#include "platform/forms/pictures/picture.h"
#include "platform/forms/units/units.h"
#include "platform/gdi/pixel_budget.h"

namespace forms {

class Control;
class UserControlSite;

// The host's ambient properties, read at the moment of the call.
struct AmbientProperties {
  std::string displayName;        // the name the host knows the instance by
  bool userMode = true;           // false while the form is being designed
  bool displayAsDefault = false;  // the button Return would click now
  std::uint32_t backColor = 0;    // the form's, OLE colours
  std::uint32_t foreColor = 0;
  FontPtr font;  // the form's font
};

class UserControl {
 public:
  UserControl();
  virtual ~UserControl();
  UserControl(const UserControl&) = delete;
  UserControl& operator=(const UserControl&) = delete;

  // ----- lifecycle -----
  virtual void OnInitialize() {}
  virtual void OnInitProperties() {}
  virtual void OnReadProperties(const PropertyBag& bag) { (void)bag; }
  virtual void OnWriteProperties(PropertyBag& bag) { (void)bag; }
  virtual void OnResize() {}
  virtual void OnShow() {}
  virtual void OnHide() {}
  virtual void OnTerminate() {}
  // An ambient property (or the system colours) changed.
  virtual void OnAmbientChanged(const std::string& name) { (void)name; }

  // ----- input (only while the surface is enabled); X, Y in surface pixels -----
  virtual void OnMouseDown(std::int16_t button, std::int16_t shift, float x, float y);
  virtual void OnMouseMove(std::int16_t button, std::int16_t shift, float x, float y);
  virtual void OnMouseUp(std::int16_t button, std::int16_t shift, float x, float y);
  // After MouseUp when press and release were on the control (any button).
  virtual void OnClick() {}
  // In place of the second click of a double click (MouseUp follows).
  virtual void OnDblClick() {}
  virtual void OnKeyDown(std::int16_t keyCode, std::int16_t shift);
  virtual void OnKeyUp(std::int16_t keyCode, std::int16_t shift);
  virtual void OnKeyPress(std::int16_t keyAscii);
  virtual void OnGotFocus() {}
  virtual void OnLostFocus() {}
  virtual void OnAccessKeyPress(std::int16_t keyAscii) { (void)keyAscii; }

  // Writes the property `name` from its text, through the property's own write (the script's
  // `set`). Raises 438 naming a property the control does not have, 13 for text that is no
  // value of it, and whatever the write raises. A control without properties by name has none.
  virtual void WriteProperty(std::string_view name, std::string_view text);

  // The text a script reads and checks for this control (e.g. a caption); "" by default.
  virtual std::string ScriptText() const { return {}; }

  // ----- what a screen reader learns of the control, and what it can do -----
  virtual AccessibleRole AccessRole() const { return AccessibleRole::Panel; }
  // Its name; "" lets the host name it by a label.
  virtual std::string AccessName() const { return {}; }
  // States beyond the ones the host knows (enabled, focusable, focused, visible, showing).
  virtual std::uint32_t AccessStates() const { return 0; }
  virtual std::vector<AccessibleAction> AccessActions() const { return {}; }
  // Runs an action, from the message loop.
  virtual void RunAccessAction(std::size_t index) { (void)index; }
  // Tells a screen reader that the name or the states may have changed.
  void AccessChanged();

  // ----- surface -----
  // Drawing on this DC (or on one from GetDC of the control's window) marks the surface as
  // changed, and the form shows the change at its next repaint.
  gdi::HDC hDC() const { return dc_; }
  HWND hWnd() const;
  // Fills the image with the surface back colour.
  void Cls();
  // Shows the image on the display now.
  void RefreshNow();
  // The image itself, in device pixels (tests, PNG output). Valid until the next size change.
  gdi::PixelSurface SurfaceImage() const;
  std::uint32_t SurfaceBackColor() const { return backColor_; }  // OLE colour
  void SetSurfaceBackColor(std::uint32_t color);

  // Client size in pixels.
  std::int32_t ScaleWidth() const { return width_; }
  std::int32_t ScaleHeight() const { return height_; }
  // Unit conversions, in single precision (float in, float out).
  float ScaleX(float value, ScaleMode from, ScaleMode to) const;
  float ScaleY(float value, ScaleMode from, ScaleMode to) const;
  // The control's size in twips on its form; setting it resizes at once (OnResize arrives
  // before the call returns).
  float WidthTwips() const;
  float HeightTwips() const;
  void SetHeightTwips(float twips);
  void SetWidthTwips(float twips);

  // The surface font (shared object; its changes reach the DC). A null font is refused.
  FontPtr SurfaceFont() const { return font_; }
  void SetSurfaceFont(FontPtr font);
  // Mouse pointer code 0-15 or 99; another code raises 380 "Invalid property value".
  std::int16_t SurfaceMousePointer() const { return mousePointer_; }
  void SetSurfaceMousePointer(std::int16_t code);
  // An icon picture or null; a picture that is no icon raises 380 and keeps the old one.
  PicturePtr SurfaceMouseIcon() const { return mouseIcon_; }
  void SetSurfaceMouseIcon(PicturePtr icon);
  // Whether the host delivers input to the control (mirrors the control's Enabled).
  bool SurfaceEnabled() const { return enabled_; }
  void SetSurfaceEnabled(bool enabled);
  // Characters (UTF-8, any case) that raise OnAccessKeyPress; "" clears them. They are kept
  // folded (FoldAccessKey), the form in which the form compares what is typed.
  const std::string& AccessKeys() const { return accessKeys_; }
  void SetAccessKeys(std::string_view keys);
  // Whether the control acts as a button: Return clicks it while it has the focus (an access
  // key press of 13), whichever button is the form's default.
  bool DefaultCancel() const { return defaultCancel_; }
  void SetDefaultCancel(bool on) { defaultCancel_ = on; }

  // ----- host -----
  AmbientProperties Ambient() const;
  // Ambient().displayAsDefault alone, for a paint that asks it every time.
  bool DisplayAsDefault() const;
  // Name, Left, Top, Width, Height on the parent (twips). Asserts when not hosted.
  Control& Extender() const;
  bool Hosted() const { return site_ != nullptr; }
  // The control named `name` on the form that hosts this one (an image list, say), or null.
  Control* FormControl(std::string_view name) const;
  // Tells the host that the persisted property `name` changed.
  void PropertyChanged(std::string_view name);

  // For the site.
  void AttachSite(UserControlSite* site) { site_ = site; }
  // Whether the surface changed since the last call: drawn on, cleared, resized or marked.
  bool TakeSurfaceChange();
  // Something drew on the surface another way (a DC from GetDC).
  void MarkSurfaceChanged() { surfaceChanged_ = true; }
  // Sets the client size (pixels), keeping the image's pixels where they overlap; at a new
  // application scale the image starts again in the surface back colour.
  void ResizeSurface(std::int32_t width, std::int32_t height);

 private:
  void SelectFont();

  UserControlSite* site_ = nullptr;
  gdi::HDC dc_;
  gdi::PixelBuffer image_;
  std::int32_t stride_ = 0;     // device pixels per row of image_
  std::int32_t capacityH_ = 0;  // device rows of image_
  std::int32_t scale_ = 1;      // of image_
  std::int32_t width_ = 0, height_ = 0;
  bool surfaceChanged_ = true;
  std::uint64_t drawsSeen_ = 0;           // the DC's draw count at the last TakeSurfaceChange
  std::uint32_t backColor_ = 0x8000000F;  // button face
  FontPtr font_;
  int fontListener_ = 0;
  std::int16_t mousePointer_ = 0;
  PicturePtr mouseIcon_;
  bool enabled_ = true;
  std::string accessKeys_;
  bool defaultCancel_ = false;
};

}  // namespace forms
