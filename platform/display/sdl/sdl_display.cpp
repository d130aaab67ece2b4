#include "platform/display/sdl/sdl_display.h"

#include <algorithm>
#include <cerrno>  // program_invocation_short_name
#include <climits>
#include <cstdio>

#include "platform/display/sdl/event_wait.h"
#include "platform/display/sdl/key_map.h"
#include "platform/display/sdl/message_box.h"
#include "platform/display/sdl/session_bus.h"
#include "platform/display/sdl/window_system.h"
#include "platform/display/sdl/x11_errors.h"
#include "platform/display/sdl/x11_pointer.h"
#include "platform/display/sdl/x11_reader.h"
#include "platform/display/sdl/x11_window.h"
#include "platform/forms/input/keys.h"

namespace display::sdl {
namespace {

using forms::InputEvent;

InputEvent WindowEvent(InputEvent::Type type, std::uint32_t form) {
  InputEvent e;
  e.type = type;
  e.window = form;
  return e;
}

// Where the cursor is while it is over none of our windows and the window system does not say.
constexpr gdi::POINT kNowhere{INT_MIN / 2, INT_MIN / 2};

// A text SDL allocated (the clipboard's, the primary selection's), copied and freed.
std::string TakeSdlText(char* text) {
  std::string result = text != nullptr ? text : "";
  SDL_free(text);
  return result;
}

}  // namespace

std::unique_ptr<SdlDisplay> SdlDisplay::Open(int scale, std::string* why) {
  return Open([scale](const std::function<std::string()>&) { return scale; }, why);
}

std::unique_ptr<SdlDisplay> SdlDisplay::Open(const ScaleChooser& choose, std::string* why) {
  // Our windows are borderless: on Wayland no client-side decorations, whose library and
  // plugins would cost memory for nothing. Read as SDL starts.
  SDL_SetHint(SDL_HINT_VIDEO_WAYLAND_ALLOW_LIBDECOR, "0");
  // A desktop program lets the screen blank and lock as the person set it; SDL's default, meant
  // for games, holds the screen saver off for as long as the window is open.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SurviveX11Errors();
  {
    const NoBusLaunch noBusLaunch;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      if (why != nullptr) *why = SDL_GetError();
      return nullptr;
    }
  }
  // On X11 frames go to the window system as they are (shared memory images): no OpenGL, whose
  // driver threads and memory a 311 x 195 window does not need. On Wayland SDL has no other
  // window surface than the accelerated one.
  if (OnX11()) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // The program takes no drops: SDL neither announces nor reads them.
  for (const Uint32 drop : {SDL_DROPFILE, SDL_DROPTEXT, SDL_DROPBEGIN, SDL_DROPCOMPLETE}) {
    SDL_EventState(drop, SDL_DISABLE);
  }
  // Presses on an inactive window still reach it: the drag starts with the first press.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  SDL_StopTextInput();
  auto display = std::unique_ptr<SdlDisplay>(new SdlDisplay());
  display->scale_ = std::max(choose(ReadXResources), 1);
  display->RefreshCursor();
  return display;
}

std::string SdlDisplay::ReadXResources() {
  // SDL lends its connection only through a window's: one made for it, hidden, and gone again
  // (cheaper than taking it over for the first form, whose size and place SDL would then change
  // through server round trips of their own).
  if (!OnX11()) return {};
  SDL_Window* probe =
      SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1, 1, kWindowFlags);
  std::string resources = X11Resources(probe);
  if (probe != nullptr) SDL_DestroyWindow(probe);
  return resources;
}

SdlDisplay::~SdlDisplay() {
  for (auto& [id, window] : windows_) {
    SDL_DestroyWindow(window->sdl);
  }
  windows_.clear();
  SDL_Quit();
}

gdi::SIZE SdlDisplay::ScreenSize() const {
  SDL_Rect bounds{0, 0, 1024, 768};
  SDL_GetDisplayBounds(0, &bounds);
  return {bounds.w / scale_, bounds.h / scale_};
}

SdlDisplay::Window* SdlDisplay::Find(std::uint32_t form) {
  const auto it = windows_.find(form);
  return it == windows_.end() ? nullptr : it->second.get();
}

SdlDisplay::Window* SdlDisplay::FindSdl(Uint32 sdlId) {
  for (auto& [id, window] : windows_) {
    if (SDL_GetWindowID(window->sdl) == sdlId) return window.get();
  }
  return nullptr;
}

void SdlDisplay::Present(const forms::FrameInfo& frame) {
  const gdi::PixelSurface& src = frame.pixels;
  if (src.pixels == nullptr || src.width <= 0 || src.height <= 0) {
    return;
  }
  Window* window = Find(frame.window);
  const bool first = window == nullptr;
  if (first) {
    const bool placed = WindowPositionsKnown();
    const std::string caption(frame.caption);
    SDL_Window* sdl = SDL_CreateWindow(
        caption.c_str(),
        placed ? frame.position.x * scale_ : static_cast<int>(SDL_WINDOWPOS_UNDEFINED),
        placed ? frame.position.y * scale_ : static_cast<int>(SDL_WINDOWPOS_UNDEFINED), src.width,
        src.height, kWindowFlags);
    if (sdl == nullptr) {
      return;
    }
    SetX11WindowName(sdl, caption);
    IgnoreX11Drops(sdl);
    auto created = std::make_unique<Window>();
    created->form = frame.window;
    created->sdl = sdl;
    created->position = frame.position;
    window = created.get();
    windows_[frame.window] = std::move(created);
    ApplyIcon(*window);
    SDL_ShowWindow(sdl);
    // Without a window manager nobody else would give the new window the keyboard.
    SDL_RaiseWindow(sdl);
  }
  // The window takes the new size as it is drawn.
  window->width = src.width;
  window->height = src.height;
  if (window->position != frame.position) {
    MoveWindow(frame.window, frame.position);
  }
  forms::CopyPixels(src, window->pixels);
  const bool minimized = (SDL_GetWindowFlags(window->sdl) & SDL_WINDOW_MINIMIZED) != 0;
  if (frame.minimized != minimized) {
    SetMinimized(frame.window, frame.minimized);
  }
  Blit(*window);
  if (!first) return;
  // What the map need not wait for follows the first frame: the icon's other sizes, which the
  // window manager takes as they come, and whether presses on the move area go to the window
  // manager, which makes moves (asked once, with the first window; SDL hands out no press before
  // this returns).
  ApplyIconSizes(*window);
  if (!windowSystemMoves_) windowSystemMoves_ = OnWayland() || X11WindowManagerMoves(window->sdl);
  ApplyMoveArea(*window);
}

void SdlDisplay::Blit(Window& window) {
  if (window.pixels.empty()) {
    return;
  }
  SDL_Surface* target = FrameSurface(window.sdl, window.width, window.height);
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormatFrom(
      window.pixels.data(), window.width, window.height, 32, window.width * 4, kFrameFormat);
  if (frame == nullptr) {
    return;
  }
  SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
  // The frame is already in device pixels.
  SDL_BlitSurface(frame, nullptr, target, nullptr);
  SDL_FreeSurface(frame);
  SDL_UpdateWindowSurface(window.sdl);
}

void SdlDisplay::Close(std::uint32_t form) {
  // The area asks the form, which may go next.
  moveAreas_.erase(form);
  const auto it = windows_.find(form);
  if (it == windows_.end()) {
    return;
  }
  SDL_DestroyWindow(it->second->sdl);
  windows_.erase(it);
}

void SdlDisplay::MoveWindow(std::uint32_t form, gdi::POINT position) {
  Window* window = Find(form);
  if (window == nullptr) {
    return;
  }
  if (!WindowPositionsKnown()) {
    // The move cannot happen: the form hears that its window stayed where it was.
    InputEvent e = WindowEvent(InputEvent::Type::WindowMoved, form);
    e.x = window->position.x;
    e.y = window->position.y;
    pending_.push_back(e);
    return;
  }
  window->position = position;
  SDL_SetWindowPosition(window->sdl, position.x * scale_, position.y * scale_);
}

void SdlDisplay::SetMinimized(std::uint32_t form, bool minimized) {
  Window* window = Find(form);
  if (window == nullptr) {
    return;
  }
  if (minimized) {
    SDL_MinimizeWindow(window->sdl);
  } else {
    SDL_RestoreWindow(window->sdl);
    SDL_RaiseWindow(window->sdl);
  }
}

void SdlDisplay::SetMoveArea(std::uint32_t form, std::function<bool(gdi::POINT)> movesWindow) {
  moveAreas_[form] = std::move(movesWindow);
  if (Window* window = Find(form)) ApplyMoveArea(*window);
}

void SdlDisplay::ApplyMoveArea(Window& window) {
  if (windowSystemMoves_.value_or(false) && moveAreas_.count(window.form) != 0) {
    SDL_SetWindowHitTest(window.sdl, OnHitTest, this);
  }
}

SDL_HitTestResult SDLCALL SdlDisplay::OnHitTest(SDL_Window* sdl, const SDL_Point* area,
                                                void* data) {
  auto& self = *static_cast<SdlDisplay*>(data);
  Window* window = self.FindSdl(SDL_GetWindowID(sdl));
  const auto test = window != nullptr ? self.moveAreas_.find(window->form) : self.moveAreas_.end();
  if (test == self.moveAreas_.end() ||
      !test->second({area->x / self.scale_, area->y / self.scale_})) {
    return SDL_HITTEST_NORMAL;
  }
  // SDL asks as the left button goes down (on X11 and Wayland), and the window system takes
  // that press for the move: the form still sees it, pressed and released where it was.
  const gdi::POINT at = self.ScreenPoint(*window, area->x, area->y);
  for (const auto type : {InputEvent::Type::MouseDown, InputEvent::Type::MouseUp}) {
    InputEvent e = WindowEvent(type, window->form);
    e.x = at.x;
    e.y = at.y;
    e.button = forms::kLeftButton;
    e.shift = ShiftMask(static_cast<Uint16>(SDL_GetModState()));
    self.pending_.push_back(e);
  }
  return SDL_HITTEST_DRAGGABLE;
}

void SdlDisplay::RefreshCursor() {
  int x = 0;
  int y = 0;
  if (QueryX11Pointer(AnyWindow(), &x, &y)) {
    cursor_ = {x / scale_, y / scale_};
  } else if (WindowPositionsKnown()) {
    SDL_GetGlobalMouseState(&x, &y);
    cursor_ = {x / scale_, y / scale_};
  } else {
    // Only the cursor's place over one of our windows is known, in that window's pixels.
    SDL_Window* over = SDL_GetMouseFocus();
    const Window* window = over != nullptr ? FindSdl(SDL_GetWindowID(over)) : nullptr;
    SDL_GetMouseState(&x, &y);
    cursor_ = window != nullptr ? ScreenPoint(*window, x, y) : kNowhere;
  }
}

SDL_Window* SdlDisplay::AnyWindow() const {
  return windows_.empty() ? nullptr : windows_.begin()->second->sdl;
}

gdi::POINT SdlDisplay::ScreenPoint(const Window& window, int x, int y) const {
  // Relative to where the runtime put the window, so the client point it computes is exactly
  // the one the window system reported, even while a move is still on its way.
  return {window.position.x + x / scale_, window.position.y + y / scale_};
}

std::optional<forms::InputEvent> SdlDisplay::PollEvent(std::uint32_t timeoutMs) {
  const Uint64 deadline = SDL_GetTicks64() + timeoutMs;
  for (;;) {
    if (!pending_.empty()) {
      InputEvent e = std::move(pending_.front());
      pending_.pop_front();
      return e;
    }
    const Uint64 now = SDL_GetTicks64();
    const Uint64 left = deadline > now ? deadline - now : 0;
    SDL_Event event;
    // Sleeps in the window system until input arrives or the next timer is due: no busy loop.
    const bool got =
        WaitEvent(left > static_cast<Uint64>(INT_MAX) ? -1 : static_cast<int>(left), &event);
    // The hover tracking of the controls asks where the cursor is between events too.
    RefreshCursor();
    if (!got) {
      return std::nullopt;
    }
    Translate(event);
  }
}

bool SdlDisplay::WaitEvent(int timeoutMs, SDL_Event* event) {
  if (waitSource_ != nullptr) {
    if (!eventWait_) eventWait_ = std::make_unique<EventWait>();
    return eventWait_->Next(AnyWindow(), *waitSource_, timeoutMs, event);
  }
  const int got = timeoutMs < 0   ? SDL_WaitEvent(event)
                  : timeoutMs > 0 ? SDL_WaitEventTimeout(event, timeoutMs)
                                  : SDL_PollEvent(event);
  return got != 0;
}

void SdlDisplay::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      pending_.push_back(WindowEvent(InputEvent::Type::Quit, 0));
      break;
    case SDL_WINDOWEVENT: {
      Window* window = FindSdl(event.window.windowID);
      if (window == nullptr) break;
      switch (event.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:  // by the window manager: Blit takes it back
          Blit(*window);
          break;
        case SDL_WINDOWEVENT_MOVED: {
          // Where positions are unknown, SDL's are made up.
          if (!WindowPositionsKnown()) break;
          const gdi::POINT at{event.window.data1 / scale_, event.window.data2 / scale_};
          // Our own moves come back as events too; only the person's moves are news.
          if (at != window->position) {
            window->position = at;
            InputEvent e = WindowEvent(InputEvent::Type::WindowMoved, window->form);
            e.x = at.x;
            e.y = at.y;
            pending_.push_back(e);
          }
          break;
        }
        case SDL_WINDOWEVENT_MINIMIZED:
          pending_.push_back(WindowEvent(InputEvent::Type::Minimized, window->form));
          break;
        case SDL_WINDOWEVENT_RESTORED:
          pending_.push_back(WindowEvent(InputEvent::Type::Restored, window->form));
          Blit(*window);
          break;
        case SDL_WINDOWEVENT_CLOSE:
          pending_.push_back(WindowEvent(InputEvent::Type::Close, window->form));
          break;
        case SDL_WINDOWEVENT_LEAVE: {
          // No motion follows once the cursor is outside: tell the runtime where it went.
          InputEvent e = WindowEvent(InputEvent::Type::MouseMove, window->form);
          e.x = cursor_.x;
          e.y = cursor_.y;
          pending_.push_back(e);
          break;
        }
        default:
          break;
      }
      break;
    }
    case SDL_MOUSEMOTION: {
      const Window* window = FindSdl(event.motion.windowID);
      if (window == nullptr) break;
      InputEvent e = WindowEvent(InputEvent::Type::MouseMove, window->form);
      const gdi::POINT p = ScreenPoint(*window, event.motion.x, event.motion.y);
      e.x = p.x;
      e.y = p.y;
      e.shift = ShiftMask(static_cast<Uint16>(SDL_GetModState()));
      pending_.push_back(e);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const Window* window = FindSdl(event.button.windowID);
      const std::int16_t button = MouseButtonCode(event.button.button);
      if (window == nullptr || button == 0) break;
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      InputEvent e =
          WindowEvent(down ? InputEvent::Type::MouseDown : InputEvent::Type::MouseUp, window->form);
      const gdi::POINT p = ScreenPoint(*window, event.button.x, event.button.y);
      e.x = p.x;
      e.y = p.y;
      e.button = button;
      e.shift = ShiftMask(static_cast<Uint16>(SDL_GetModState()));
      pending_.push_back(e);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const std::int16_t key = ClassicKeyCode(event.key.keysym);
      if (key == 0) break;
      const Window* window = FindSdl(event.key.windowID);
      InputEvent e = WindowEvent(
          event.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp,
          window != nullptr ? window->form : 0);
      e.key = key;
      e.shift = ShiftMask(event.key.keysym.mod);
      e.keysym = X11Keysym(event.key.keysym.sym);
      e.keycode = X11Keycode(window != nullptr ? window->sdl : nullptr, e.keysym);
      pending_.push_back(e);
      break;
    }
    case SDL_TEXTINPUT: {
      if (!InsertsText(static_cast<Uint16>(SDL_GetModState()))) break;
      const Window* window = FindSdl(event.text.windowID);
      InputEvent e = WindowEvent(InputEvent::Type::Text, window != nullptr ? window->form : 0);
      e.text = event.text.text;
      pending_.push_back(e);
      break;
    }
    default:
      break;
  }
}

std::optional<gdi::POINT> SdlDisplay::DeviceOrigin(std::uint32_t form) const {
  const auto it = windows_.find(form);
  if (it == windows_.end()) return std::nullopt;
  return X11ClientOrigin(it->second->sdl);
}

std::uint64_t SdlDisplay::NowMs() const {
  return SDL_GetTicks64();
}

void SdlDisplay::MessageBox(std::string_view caption, std::string_view text) {
  // Over the window the person works in: the one with the keyboard, else the first one.
  SDL_Window* owner = SDL_GetKeyboardFocus();
  if (owner == nullptr && !windows_.empty()) {
    owner = windows_.begin()->second->sdl;
  }
  answered_ = false;
  RunMessageBox(
      owner, std::string(caption), std::string(text), scale_,
      [this] {
        for (auto& [id, window] : windows_) Blit(*window);
      },
      [this](SDL_Event* event) {
        // A screen reader may answer the box while the wait serves its bus.
        while (!answered_) {
          if (WaitEvent(-1, event)) return true;
          if (waitSource_ == nullptr) return false;
        }
        return false;
      });
  answered_ = false;
  // What the person did to other windows meanwhile was dropped; the cursor may have moved.
  RefreshCursor();
}

std::string SdlDisplay::ClipboardText() const {
  return TakeSdlText(SDL_GetClipboardText());
}

void SdlDisplay::SetClipboardText(std::string_view text) {
  if (Offerable(text)) SDL_SetClipboardText(std::string(text).c_str());
}

std::string SdlDisplay::PrimarySelectionText() const {
  return TakeSdlText(SDL_GetPrimarySelectionText());
}

void SdlDisplay::SetPrimarySelectionText(std::string_view text) {
  if (Offerable(text)) SDL_SetPrimarySelectionText(std::string(text).c_str());
}

bool SdlDisplay::Offerable(std::string_view text) const {
  const std::size_t largest = X11LargestText(AnyWindow());
  if (text.size() <= largest) return true;
  std::fprintf(stderr,
               "%s: a selection of %zu bytes is more than the X server takes at once (%zu); "
               "the clipboard keeps what it had\n",
               program_invocation_short_name, text.size(), largest);
  return false;
}

void SdlDisplay::SetTextInput(bool on) {
  if (on) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

void SdlDisplay::Beep() {
  if (!windows_.empty()) RingX11Bell(windows_.begin()->second->sdl);
}

}  // namespace display::sdl
