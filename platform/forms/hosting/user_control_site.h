// The host side of a user control on a form: extender, event routing, property store.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/controls/control.h"
#include "platform/forms/files/property_bag.h"
#include "platform/forms/hosting/user_control.h"

namespace forms {

class UserControlSite : public Control {
 public:
  // `kind` is the registry name ("VemoXPButton"). The control gets OnInitialize at once.
  UserControlSite(std::string name, std::string kind, std::unique_ptr<UserControl> control);
  // Delivers OnTerminate, then destroys the control.
  ~UserControlSite() override;

  std::string_view Kind() const override { return kind_; }
  UserControl& Object() const { return *control_; }

  // The properties to start from instead of a new instance's (a copy is kept until Start).
  void SetStoredProperties(const PropertyBag& stored) { stored_ = stored; }
  // Starts the instance once: OnInitProperties (new) or OnReadProperties (stored), then
  // OnResize. An error of the control's load reaches the caller.
  void Start();
  bool Started() const { return started_; }
  // OnWriteProperties into a fresh bag.
  PropertyBag Save();

  // Names the control passed to PropertyChanged, in order (tests read it).
  const std::vector<std::string>& ChangedProperties() const { return changed_; }
  void ClearChangedProperties() { changed_.clear(); }
  void NotePropertyChanged(std::string_view name);

  // Window region (owned); null means the whole rectangle.
  gdi::HRGN Region() const { return region_; }
  void SetRegion(gdi::HRGN region);

  // The surface is made again at the application's scale, and repainted once started.
  void Rescale() { OnMoved(true); }

  // The form shows or hides the control.
  void Showing(bool shown);
  bool Shown() const { return shown_; }

  AccessibleRole Role() const override { return control_->AccessRole(); }
  std::string AccessibleName() const override;
  std::uint32_t AccessibleStates() const override;
  std::vector<AccessibleAction> AccessibleActions() const override;

  bool Enabled() const override;
  void SetEnabled(bool enabled) override;
  bool CanTakeFocus() const override;
  HWND hWnd() const override { return hwnd_; }
  std::string ScriptText() const override { return control_->ScriptText(); }
  bool Windowed() const override { return true; }
  bool TakeImageChange() override { return control_->TakeSurfaceChange(); }

  void HandleMouseDown(std::int16_t button, std::int16_t shift, int x, int y) override;
  void HandleMouseMove(std::int16_t buttons, std::int16_t shift, int x, int y) override;
  void HandleMouseUp(std::int16_t button, std::int16_t shift, int x, int y) override;
  void HandleClick() override;
  void HandleDblClick() override;
  void HandleKeyDown(std::int16_t key, std::int16_t shift) override;
  void HandleKeyUp(std::int16_t key, std::int16_t shift) override;
  void HandleKeyPress(std::int16_t keyAscii) override;
  void HandleGotFocus() override;
  void HandleLostFocus() override;
  void HandleAccessKey(std::int16_t keyAscii) override;
  std::string AccessKeyChars() const override;
  bool HitTest(int x, int y) const override;
  gdi::PixelSurface WindowImage() override;
  gdi::HRGN WindowRegion() const override { return region_; }

 protected:
  void OnMoved(bool resized) override;
  // Visible changed: Show or Hide while the form is shown.
  void OnStateChanged() override;
  void RunAccessibleAction(std::size_t index) override;

 private:
  std::string kind_;
  std::unique_ptr<UserControl> control_;
  HWND hwnd_;
  gdi::HRGN region_;
  // region_'s rectangles, read once when it is given: the hit test of every pointer move reads
  // them without going through the handle table.
  std::vector<gdi::RECT> regionRects_;
  bool shown_ = false;
  bool started_ = false;
  std::vector<std::string> changed_;
  std::optional<PropertyBag> stored_;
};

}  // namespace forms
