#include "platform/forms/form.h"

#include <strings.h>
#include <algorithm>

#include "platform/forms/application/application.h"
#include "platform/forms/controls/window_table.h"
#include "platform/forms/error.h"
#include "platform/forms/hosting/control_registry.h"
#include "platform/forms/units/units.h"
#include "platform/gdi/scoped.h"

namespace forms {

Form::Form(std::string name) : name_(std::move(name)), font_(Font::Create()) {
  PlacePixels();
  hwnd_ = RegisterWindow(this, nullptr);
  Application::Get().AddForm(this);
}

Form::~Form() {
  Display* display = Application::Get().GetDisplay();
  if (shown_ && display != nullptr) display->Close(hwnd_.value);
  focus_ = nullptr;
  mouse_.Forget();
  default_ = nullptr;
  RemoveAllControls();
  Application::Get().RemoveForm(this);
  UnregisterWindow(hwnd_);
}

void Form::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  presentDue_ = true;
  accessibility::NotifyChanged(*this);
}

void Form::SetClientSize(float widthTwips, float heightTwips) {
  clientW_ = std::max(widthTwips, 0.0f);
  clientH_ = std::max(heightTwips, 0.0f);
  PlacePixels();
  InvalidateBackground();
}

void Form::PlacePixels() {
  clientPixels_ = {TwipsToPixels(clientW_), TwipsToPixels(clientH_)};
  screenPixels_ = {TwipsToPixels(left_), TwipsToPixels(top_)};
  WindowTreeChanged();
}

void Form::SetLeft(float twips) {
  left_ = twips;
  PlacePixels();
  MoveShownWindow();
}

void Form::SetTop(float twips) {
  top_ = twips;
  PlacePixels();
  MoveShownWindow();
}

void Form::MoveShownWindow() {
  if (Display* display = Application::Get().GetDisplay(); display != nullptr && shown_) {
    display->MoveWindow(hwnd_.value, ScreenPosition());
  }
}

void Form::DisplayMoved(gdi::POINT screen) {
  left_ = static_cast<float>(PixelsToTwips(screen.x));
  top_ = static_cast<float>(PixelsToTwips(screen.y));
  PlacePixels();
}

void Form::DisplayMinimized(bool minimized) {
  state_ = minimized ? WindowState::Minimized : WindowState::Normal;
  WindowTreeChanged();
  accessibility::NotifyChanged(*this);
}

void Form::SetPicture(PicturePtr picture) {
  picture_ = std::move(picture);
  InvalidateBackground();
}

void Form::SetIcon(PicturePtr icon) {
  icon_ = std::move(icon);
  Display* display = Application::Get().GetDisplay();
  if (display == nullptr || !shown_ || !icon_) return;
  // The display takes the icon's pixels as they draw on a transparent background.
  std::vector<std::uint32_t> pixels(
      static_cast<std::size_t>(icon_->PixelWidth()) * icon_->PixelHeight(), 0);
  const gdi::PixelSurface surface{pixels.data(), icon_->PixelWidth(), icon_->PixelHeight(),
                                  icon_->PixelWidth()};
  {
    const gdi::ScopedDC dc(gdi::CreateSurfaceDC(surface));
    icon_->DrawAt(dc.get());
  }
  display->SetIcon(hwnd_.value, surface);
}

void Form::SetBackColor(std::uint32_t color) {
  backColor_ = color;
  InvalidateBackground();
  AmbientChanged("BackColor");
}

void Form::SetForeColor(std::uint32_t color) {
  foreColor_ = color;
  InvalidateBackground();
  AmbientChanged("ForeColor");
}

void Form::SetFont(FontPtr font) {
  if (!font) return;
  font_ = std::move(font);
  InvalidateBackground();
  AmbientChanged("Font");
}

void Form::SetWindowState(WindowState state) {
  state_ = state;
  WindowTreeChanged();
  accessibility::NotifyChanged(*this);
  if (Display* display = Application::Get().GetDisplay(); display != nullptr && shown_) {
    display->SetMinimized(hwnd_.value, state == WindowState::Minimized);
  }
}

void Form::SetUserMode(bool userMode) {
  userMode_ = userMode;
  AmbientChanged("UserMode");
}

void Form::SetDefaultControl(Control* control) {
  Control* before = ReturnButton();
  default_ = control;
  DefaultLookMoved(before);
}

void Form::DefaultLookMoved(Control* before) {
  Control* now = ReturnButton();
  if (now == before) return;
  for (Control* c : {before, now}) {
    auto* site = dynamic_cast<UserControlSite*>(c);
    if (site != nullptr && site->Started()) site->Object().OnAmbientChanged("DisplayAsDefault");
  }
}

void Form::ScaleChanged() {
  for (const auto& control : controls_) {
    if (auto* site = dynamic_cast<UserControlSite*>(control.get())) site->Rescale();
  }
  InvalidateBackground();
}

Control* Form::ReturnButton() const {
  const auto* focused = dynamic_cast<const UserControlSite*>(focus_);
  if (focused != nullptr && focused->Object().DefaultCancel()) return focus_;
  return default_;
}

void Form::AmbientChanged(const std::string& name) {
  for (const auto& control : controls_) {
    auto* site = dynamic_cast<UserControlSite*>(control.get());
    if (site != nullptr && site->Started()) site->Object().OnAmbientChanged(name);
  }
}

gdi::COLORREF Form::ResolvedBackColor() const {
  return gdi::ResolveColor(backColor_, gdi::GetSysColor(gdi::COLOR_BTNFACE));
}

gdi::COLORREF Form::ResolvedForeColor() const {
  return gdi::ResolveColor(foreColor_, gdi::GetSysColor(gdi::COLOR_BTNTEXT));
}

Label& Form::AddLabel(std::string name) {
  auto label = std::make_unique<Label>(std::move(name));
  Label& ref = *label;
  ref.AttachTo(this, this);
  controls_.push_back(std::move(label));
  InvalidateBackground();
  return ref;
}

TextBox& Form::AddTextBox(std::string name) {
  auto box = std::make_unique<TextBox>(std::move(name));
  TextBox& ref = *box;
  ref.AttachTo(this, this);
  controls_.push_back(std::move(box));
  WindowTreeChanged();
  Invalidate();
  return ref;
}

ImageList& Form::AddImageList(std::string name) {
  auto list = std::make_unique<ImageList>(std::move(name));
  ImageList& ref = *list;
  ref.AttachTo(this, this);
  controls_.push_back(std::move(list));
  return ref;
}

UserControlSite& Form::AddUserControl(std::string name, std::string kind,
                                      std::unique_ptr<UserControl> control,
                                      const PropertyBag* stored) {
  if (!control) throw RuntimeError(kErrObjectNotSet, name);
  // Form files tell the kinds apart by name alone.
  if (kind == Label::kKind || kind == TextBox::kKind || kind == ImageList::kKind) {
    throw RuntimeError(kErrInvalidPropertyValue, "the control kind '" + kind + "' is built in");
  }
  auto site =
      std::make_unique<UserControlSite>(std::move(name), std::move(kind), std::move(control));
  UserControlSite& ref = *site;
  ref.AttachTo(this, this);
  if (stored != nullptr) ref.SetStoredProperties(*stored);
  controls_.push_back(std::move(site));
  WindowTreeChanged();
  if (shown_) {
    ref.Start();
    if (ref.Visible()) ref.Showing(true);
  }
  Invalidate();
  return ref;
}

UserControlSite& Form::AddUserControl(std::string name, std::string_view kind,
                                      const PropertyBag* stored) {
  std::unique_ptr<UserControl> control = CreateUserControl(kind);
  if (!control) {
    throw RuntimeError(kErrInvalidPropertyValue,
                       "unknown control kind '" + std::string(kind) + "'");
  }
  return AddUserControl(std::move(name), std::string(kind), std::move(control), stored);
}

Control* Form::FindControl(std::string_view name) const {
  for (const auto& control : controls_) {
    if (control->Name().size() == name.size() &&
        strncasecmp(control->Name().data(), name.data(), name.size()) == 0) {
      return control.get();
    }
  }
  return nullptr;
}

void Form::ThrowNoControl(std::string_view name) {
  throw RuntimeError(kErrInvalidPropertyValue, "no control '" + std::string(name) + "'");
}

void Form::StartControls() {
  for (const auto& control : controls_) {
    if (auto* site = dynamic_cast<UserControlSite*>(control.get())) site->Start();
  }
}

void Form::Show() {
  if (shown_) return;
  Display* display = Application::Get().GetDisplay();
  if (centered_) {
    const gdi::SIZE screen = display != nullptr ? display->ScreenSize() : gdi::SIZE{1024, 768};
    const int x = (screen.cx - ClientPixelWidth()) / 2;
    const int y = (screen.cy - ClientPixelHeight()) / 2;
    left_ = static_cast<float>(PixelsToTwips(std::max(x, 0)));
    top_ = static_cast<float>(PixelsToTwips(std::max(y, 0)));
    PlacePixels();
    centered_ = false;  // only the first show centres; later moves are the program's
  }
  StartControls();
  shown_ = true;
  WindowTreeChanged();
  for (const auto& control : controls_) {
    auto* site = dynamic_cast<UserControlSite*>(control.get());
    if (site != nullptr && site->Visible()) site->Showing(true);
  }
  if (focus_ == nullptr) {
    const std::vector<Control*> order = TabOrder();
    if (!order.empty()) SetFocusTo(order.front());
  }
  Application::Get().BringToFront(this);
  InvalidateBackground();
  presentDue_ = true;
  SetIcon(icon_);
  if (display != nullptr && movedByBackground_) {
    display->SetMoveArea(
        hwnd_.value, [this](gdi::POINT client) { return !menu_ && ControlAt(client) == nullptr; });
  }
  Present();
  if (AccessibilityObserver* observer = accessibility::Observer()) {
    observer->ChildAdded(accessibility::Root(), *this);
    observer->WindowActivated(*this, true);
  }
}

void Form::Hide() {
  if (!shown_) return;
  shown_ = false;
  WindowTreeChanged();
  ClosePopupMenu();
  for (const auto& control : controls_) {
    if (auto* site = dynamic_cast<UserControlSite*>(control.get())) site->Showing(false);
  }
  if (Display* display = Application::Get().GetDisplay()) display->Close(hwnd_.value);
  if (AccessibilityObserver* observer = accessibility::Observer()) {
    observer->WindowActivated(*this, false);
    observer->ChildRemoved(accessibility::Root(), *this);
  }
}

std::vector<Control*> Form::TabOrder() const {
  std::vector<Control*> order;
  for (const auto& control : controls_) {
    if (control->TabStop() && control->CanTakeFocus()) order.push_back(control.get());
  }
  std::stable_sort(order.begin(), order.end(), [](const Control* a, const Control* b) {
    return a->TabIndex() < b->TabIndex();
  });
  return order;
}

void Form::SetFocusTo(Control* control) {
  if (control == focus_) return;
  if (control != nullptr && (control->Parent() != this || !control->CanTakeFocus())) return;
  ClosePopupMenu();
  Control* old = focus_;
  Control* returnButton = ReturnButton();
  focus_ = control;
  if (Display* display = Application::Get().GetDisplay()) {
    display->SetTextInput(control != nullptr && control->TakesCharacters());
  }
  if (old != nullptr) old->HandleLostFocus();
  if (control != nullptr && focus_ == control) control->HandleGotFocus();
  DefaultLookMoved(returnButton);
  Invalidate();
  if (AccessibilityObserver* observer = accessibility::Observer()) observer->FocusMoved(focus_);
}

void Form::TabNext(bool backwards) {
  const std::vector<Control*> order = TabOrder();
  if (order.empty()) return;
  const auto it = std::find(order.begin(), order.end(), focus_);
  std::size_t next = 0;
  if (it == order.end()) {
    next = backwards ? order.size() - 1 : 0;
  } else {
    const std::size_t at = static_cast<std::size_t>(it - order.begin());
    next = backwards ? (at + order.size() - 1) % order.size() : (at + 1) % order.size();
  }
  SetFocusTo(order[next]);
}

void Form::RemoveAllControls() {
  menu_.reset();  // its items act on the controls
  focus_ = nullptr;
  mouse_.Forget();
  default_ = nullptr;
  while (!controls_.empty()) controls_.pop_back();
  InvalidateBackground();
}

}  // namespace forms
