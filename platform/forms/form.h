// A form: a top-level window with its controls, focus, mouse routing and composed frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/compose/frame_store.h"
#include "platform/forms/controls/control.h"
#include "platform/forms/controls/font.h"
#include "platform/forms/controls/image_list.h"
#include "platform/forms/controls/label.h"
#include "platform/forms/controls/popup_menu.h"
#include "platform/forms/controls/window.h"
#include "platform/forms/event.h"
#include "platform/forms/files/property_bag.h"
#include "platform/forms/hosting/user_control_site.h"
#include "platform/forms/input/mouse_router.h"
#include "platform/forms/pictures/picture.h"
#include "platform/forms/text_box/text_box.h"
#include "platform/gdi/pixel_budget.h"

namespace forms {

enum class WindowState : int { Normal = 0, Minimized = 1 };

class Form : public Accessible, public ControlHost {
 public:
  explicit Form(std::string name = "Form1");
  // Controls are destroyed in reverse order of adding (user controls get OnTerminate).
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& Name() const { return name_; }
  HWND hWnd() const { return hwnd_; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  // Client area in twips (the form has no frame: the window is its client area).
  float ClientWidth() const { return clientW_; }
  float ClientHeight() const { return clientH_; }
  void SetClientSize(float widthTwips, float heightTwips);
  std::int32_t ClientPixelWidth() const { return clientPixels_.cx; }
  std::int32_t ClientPixelHeight() const { return clientPixels_.cy; }
  // Screen position of the client origin in twips; each set moves the window at once.
  float Left() const { return left_; }
  float Top() const { return top_; }
  void SetLeft(float twips);
  void SetTop(float twips);
  // Screen position in pixels (each edge rounded, halves up).
  gdi::POINT ScreenPosition() const { return screenPixels_; }
  // Centre on the screen when shown (the half floored).
  bool StartCentered() const { return centered_; }
  void SetStartCentered(bool centered) { centered_ = centered; }
  // A press on the form's own background moves the window (no control, no open menu there):
  // the display hands such moves to the window manager where one makes them.
  void SetMovedByBackground(bool moved) { movedByBackground_ = moved; }

  // Drawn at its own size at the top left, clipped to the client area.
  PicturePtr Picture() const { return picture_; }
  void SetPicture(PicturePtr picture);
  PicturePtr Icon() const { return icon_; }
  void SetIcon(PicturePtr icon);
  std::uint32_t BackColor() const override { return backColor_; }  // OLE colour
  void SetBackColor(std::uint32_t color);
  std::uint32_t ForeColor() const override { return foreColor_; }
  void SetForeColor(std::uint32_t color);
  FontPtr Font() const override { return font_; }
  void SetFont(FontPtr font);
  WindowState GetWindowState() const { return state_; }
  void SetWindowState(WindowState state);

  // Design mode (false) or run mode (true, the default): the controls' ambient UserMode.
  bool UserMode() const override { return userMode_; }
  void SetUserMode(bool userMode);
  // The default button (ambient DisplayAsDefault of that user control); null for none. Return
  // clicks it (an access key press of 13) unless the focus is on another button.
  Control* DefaultControl() const { return default_; }
  void SetDefaultControl(Control* control);
  // The button Return clicks now: the focused control when it is a button (a user control with
  // DefaultCancel), else the default button. It alone wears the default look (ambient
  // DisplayAsDefault), so the look follows the focus as on the desktop.
  Control* ReturnButton() const override;

  // Form-file keys this runtime does not know (a JSON object as text), written back on save.
  const std::string& FileExtras() const { return extras_; }
  void SetFileExtras(std::string json) { extras_ = std::move(json); }

  // ----- what a screen reader learns (platform/forms/accessibility) -----
  AccessibleRole Role() const override { return AccessibleRole::Frame; }
  std::string AccessibleName() const override { return caption_; }
  std::uint32_t AccessibleStates() const override;
  std::string AccessibleId() const override { return name_; }
  Accessible* AccessibleParent() const override { return &accessibility::Root(); }
  const Accessible* TopLevel() const override { return this; }
  gdi::RECT AccessibleBounds() const override;
  // The controls, in the order they were added.
  std::vector<Accessible*> AccessibleChildren() const override;

  // ----- controls -----
  Label& AddLabel(std::string name);
  TextBox& AddTextBox(std::string name);
  // A list of pictures for the controls to take by number (never drawn).
  ImageList& AddImageList(std::string name);
  // Hosts a user control: OnInitialize now; OnInitProperties or, with `stored`,
  // OnReadProperties when the site starts: at Show, or at once when the form is shown. Raises 380
  // for a kind a built-in control has ("Label", "TextBox", "ImageList").
  UserControlSite& AddUserControl(std::string name, std::string kind,
                                  std::unique_ptr<UserControl> control,
                                  const PropertyBag* stored = nullptr);
  // Creates the kind through the registry; raises 380 naming the kind when it is unknown.
  UserControlSite& AddUserControl(std::string name, std::string_view kind,
                                  const PropertyBag* stored = nullptr);
  const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }
  // Destroys every control, the last added first (a failed load leaves no half form).
  void RemoveAllControls();
  // The control named `name` (without regard to case), or null.
  Control* FindControl(std::string_view name) const override;
  // As FindControl, raising 380 naming the control when absent or of another kind.
  template <typename T>
  T& Get(std::string_view name) const {
    T* control = dynamic_cast<T*>(FindControl(name));
    if (control == nullptr) ThrowNoControl(name);
    return *control;
  }

  // ----- life -----
  // Shows the form: centres it when asked, starts the controls that are not started yet,
  // delivers OnResize/OnShow, gives the focus to the first control that takes it, presents.
  void Show();
  void Hide();
  bool Shown() const override { return shown_; }

  // ----- popup menu -----
  // Opens `menu` over the controls (replacing one already open); until an item is chosen or it
  // is closed, it takes the mouse and the keyboard.
  void OpenPopupMenu(std::unique_ptr<PopupMenu> menu);
  void ClosePopupMenu();
  const PopupMenu* OpenMenu() const { return menu_.get(); }

  // ----- focus -----
  Control* ActiveControl() const override { return focus_; }
  // Moves the focus (LostFocus, then GotFocus). Null clears it. Refused quietly for a control
  // that cannot take the focus.
  void SetFocusTo(Control* control) override;
  // Moves the focus along TabIndex (skipping disabled, invisible and non-tab-stop controls).
  void TabNext(bool backwards);

  // ----- frame -----
  // Composes the frame now: back colour, picture, labels, then the windowed controls in their
  // regions, then the tooltip.
  void Compose();
  // The composed frame, in device pixels at the application's scale (Compose first when anything
  // changed).
  gdi::PixelSurface Frame();
  // Something on the form changed: recompose before the next present.
  void Invalidate() override { dirty_ = true; }
  // The picture, back colour or a label changed.
  void InvalidateBackground() override { dirty_ = bgDirty_ = true; }
  // Something drew on the composed frame itself (a DC from GetDC): show it as it is.
  void FrameDrawn() { presentDue_ = true; }
  // Shows the form when something changed: composes it again when it is dirty (a control's
  // image, its layout or its background changed) and hands it to the display when it is new.
  // An unchanged form costs nothing: no frame is composed or compared.
  void Present() override;

  // The form's own mouse events (X, Y in twips on the client area) and click.
  Event<std::int16_t, std::int16_t, float, float> MouseDown;
  Event<std::int16_t, std::int16_t, float, float> MouseMove;
  Event<std::int16_t, std::int16_t, float, float> MouseUp;
  Event<> Click;
  Event<> DblClick;

  // ----- for the runtime -----
  // Input in client pixels.
  void DeliverMouse(MouseKind kind, std::int16_t button, std::int16_t shift, gdi::POINT client);
  void DeliverKey(bool down, std::int16_t key, std::int16_t shift);
  void DeliverText(std::string_view text);
  // The windowed control at a client point (regions honoured), or null.
  Control* WindowedChildAt(gdi::POINT client) const;
  // The control (windowed or not) that a press at the point goes to, or null for the form.
  Control* ControlAt(gdi::POINT client) const;
  // The mouse on this form: the runtime tells it when the cursor leaves and asks it for the
  // tooltip.
  MouseRouter& Mouse() { return mouse_; }
  const MouseRouter& Mouse() const { return mouse_; }
  // The person moved or minimised the window on the display.
  void DisplayMoved(gdi::POINT screen);
  void DisplayMinimized(bool minimized);
  void AmbientChanged(const std::string& name);
  // Tells the buttons that lost and gained the default look since ReturnButton() was `before`.
  void DefaultLookMoved(Control* before);
  // The application's device scale changed: every surface is made again and repainted.
  void ScaleChanged();
  gdi::COLORREF ResolvedBackColor() const;
  gdi::COLORREF ResolvedForeColor() const;

 private:
  [[noreturn]] static void ThrowNoControl(std::string_view name);
  void StartControls();
  // Works out the client size and screen position in pixels after either changed in twips.
  void PlacePixels();
  // Tells the display of a new position (a hidden form moves when shown).
  void MoveShownWindow();
  std::vector<Control*> TabOrder() const;
  void EnsureFrame();
  void PaintBackground();
  void PaintToolTip();
  bool FireAccessKey(char32_t ch);
  void MenuMouse(MouseKind kind, std::int16_t button, gdi::POINT client);
  void MenuKey(bool down, std::int16_t key);
  void ChooseMenuItem(int index);

  std::string name_;
  HWND hwnd_;
  std::string caption_;
  float clientW_ = 4800, clientH_ = 3600;
  float left_ = 0, top_ = 0;
  // The two above in pixels, worked out whenever they change (PlacePixels): hit tests read them
  // on every pointer move.
  gdi::SIZE clientPixels_;
  gdi::POINT screenPixels_;
  bool centered_ = true;
  bool movedByBackground_ = false;
  PicturePtr picture_;
  PicturePtr icon_;
  std::uint32_t backColor_ = 0x8000000F;
  std::uint32_t foreColor_ = 0x80000012;
  FontPtr font_;
  WindowState state_ = WindowState::Normal;
  bool userMode_ = true;
  Control* default_ = nullptr;
  std::vector<std::unique_ptr<Control>> controls_;
  Control* focus_ = nullptr;
  bool shown_ = false;
  bool dirty_ = true;
  FrameStore frames_;
  bool bgDirty_ = true;
  bool presentDue_ = true;

  MouseRouter mouse_{*this};
  std::int16_t swallowKey_ = 0;  // an access key's key: its release and text are not input
  std::string extras_;
  std::unique_ptr<PopupMenu> menu_;
};

}  // namespace forms
