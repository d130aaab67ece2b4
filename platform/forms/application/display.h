// What a display backend provides to the runtime (the SDL2 window or the headless screen).
//
// The runtime composes every form into a 32-bit frame at the backend's device scale and hands it
// over with Present; the backend shows it at the form's screen position and reports input back
// through PollEvents. Positions and sizes are logical screen pixels throughout (device pixels
// divided by the scale). One UI thread calls every method.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/gdi.h"

namespace forms {

// One input event, as a person's input arrives. Positions are screen pixels.
struct InputEvent {
  enum class Type : std::uint8_t {
    MouseMove,    // cursor moved to (x, y)
    MouseDown,    // `button` pressed at (x, y)
    MouseUp,      // `button` released at (x, y)
    KeyDown,      // `key` (classic code) pressed; `shift` is the modifier mask
    KeyUp,        // `key` released
    Text,         // `text` (UTF-8) typed, after its KeyDown
    WindowMoved,  // the person moved window `window` to (x, y) (its client origin)
    Minimized,    // window `window` was minimised by the person or the system
    Restored,     // window `window` was restored
    Close,        // the person asked window `window` to close
    Quit,         // the session ends
  };
  Type type = Type::MouseMove;
  std::int32_t x = 0, y = 0;
  std::int16_t button = 0;  // 1 left, 2 right, 4 middle
  std::int16_t key = 0;
  std::int16_t shift = 0;    // 1 Shift, 2 Ctrl, 4 Alt
  std::uint32_t window = 0;  // an HWND value of a form
  std::string text;
  // Of a key, for screen readers: its X keysym and the window system's keycode (0: unknown).
  std::uint32_t keysym = 0;
  std::uint16_t keycode = 0;
};

// Appends the events of one keystroke: KeyDown, the typed `text` (when there is some and
// neither Ctrl nor Alt is held: those make no character), KeyUp.
void AppendKeyStroke(std::vector<InputEvent>& events, std::int16_t key, std::int16_t shift,
                     std::string text);

// What the runtime presents of one form.
struct FrameInfo {
  std::uint32_t window = 0;  // the form's HWND value: the backend's key for its window
  std::string_view caption;
  gdi::POINT position;       // client origin on the screen, pixels
  gdi::PixelSurface pixels;  // client area at the display's scale; valid during the call only
  bool minimized = false;
};

// Copies an image handed to a backend (valid during the call only) into `to`, rows packed.
void CopyPixels(const gdi::PixelSurface& from, std::vector<std::uint32_t>& to);

// Work besides the window system's that a display's waits wait for too (the accessibility
// bus): its descriptors join the one poll() of every wait, the form loop's and a message box's.
class WaitSource {
 public:
  struct Descriptor {
    int fd = -1;
    short events = 0;   // poll() events asked for
    short revents = 0;  // what poll() reported
  };
  virtual ~WaitSource() = default;
  // Before a wait: appends the descriptors to watch and lowers `timeoutMs` (-1: no limit) to
  // when the source must run again.
  virtual void Prepare(std::vector<Descriptor>& fds, int& timeoutMs) = 0;
  // After the wait, with what poll() reported for the descriptors Prepare appended: runs what
  // is ready.
  virtual void Dispatch(std::span<const Descriptor> fds) = 0;
};

class Display {
 public:
  virtual ~Display() = default;

  // Screen size in logical pixels.
  virtual gdi::SIZE ScreenSize() const = 0;
  // Device pixels per logical pixel, each way (1 to gdi::kMaxDeviceScale): the scale the runtime
  // composes its frames at.
  virtual int Scale() const = 0;
  // Shows (or updates) the window of a form with this frame.
  virtual void Present(const FrameInfo& frame) = 0;
  // The form's window went away (hidden or destroyed).
  virtual void Close(std::uint32_t window) = 0;
  // Moves a window's client origin to a screen position (the runtime's own moves).
  virtual void MoveWindow(std::uint32_t window, gdi::POINT position) = 0;
  // Minimises or restores a window.
  virtual void SetMinimized(std::uint32_t window, bool minimized) = 0;
  // The icon of a window (a 32-bit image, valid during the call only).
  virtual void SetIcon(std::uint32_t window, const gdi::PixelSurface& icon) = 0;
  // The client points (pixels) where a press moves the window. Where a window manager or
  // compositor moves windows itself, a left press there hands the move to it: the form sees that
  // press as a MouseDown and MouseUp at once, and the move as WindowMoved. Elsewhere, and for the
  // other buttons, presses reach the form as usual and its own drag moves the window.
  virtual void SetMoveArea(std::uint32_t window, std::function<bool(gdi::POINT)> movesWindow) = 0;

  // The cursor position in screen pixels, as of the last event the runtime took.
  virtual gdi::POINT CursorPos() const = 0;
  // The next pending event, waiting up to `timeoutMs` for one (0: do not wait; UINT32_MAX: wait
  // for as long as it takes).
  virtual std::optional<InputEvent> PollEvent(std::uint32_t timeoutMs) = 0;
  // Milliseconds on the display's clock (monotonic; virtual under the headless display).
  virtual std::uint64_t NowMs() const = 0;

  // A modal message box with one OK button; returns when the person closed it.
  virtual void MessageBox(std::string_view caption, std::string_view text) = 0;
  // Closes the open message box as its OK button would (a screen reader pressed it).
  virtual void AnswerMessageBox() {}
  // A source the waits watch besides the window system (null: none). Not owned.
  virtual void SetWaitSource(WaitSource* source) { (void)source; }
  // A window's client origin on the screen in device pixels, as the window system has it;
  // nothing where it does not say (Wayland, the headless screen).
  virtual std::optional<gdi::POINT> DeviceOrigin(std::uint32_t window) const {
    (void)window;
    return std::nullopt;
  }

  virtual std::string ClipboardText() const = 0;
  virtual void SetClipboardText(std::string_view text) = 0;
  // The primary selection: the text last selected, which a middle click pastes (X11's PRIMARY).
  virtual std::string PrimarySelectionText() const = 0;
  virtual void SetPrimarySelectionText(std::string_view text) = 0;
  // A text box took or lost the focus (the backend may switch its text input on and off).
  virtual void SetTextInput(bool on) = 0;
  // The alert sound of the desktop: input was refused (a text box is full).
  virtual void Beep() = 0;
};

}  // namespace forms
