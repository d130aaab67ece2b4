// The SDL2 display: each shown form in a borderless window of its own, input from the real
// keyboard and mouse, the real clock, our own message box window and the system clipboard.
//
// With a scale N every window is N times its logical size, and the runtime composes its frames
// in those device pixels; it sees logical pixels (physical / N) everywhere else, cursor and window
// positions included, so its arithmetic holds unchanged.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/forms/application/display.h"

namespace display::sdl {

class EventWait;

// One size of an icon: width x height pixels of R, G, B, A bytes (straight alpha), rows top first.
struct IconImage {
  int width = 0;
  int height = 0;
  std::span<const std::uint8_t> rgba;
};

class SdlDisplay : public forms::Display {
 public:
  // Opens the video subsystem; null (with the reason in `*why`) when there is no display.
  static std::unique_ptr<SdlDisplay> Open(int scale, std::string* why);
  // The scale chosen as the display opens, by a function given the way to read the X server's
  // resource database (what xrdb -query prints; empty off X11 or without one), which it calls
  // only when it needs the database: the read goes over SDL's own connection, through a hidden
  // window made for it.
  using ScaleChooser = std::function<int(const std::function<std::string()>& readXResources)>;
  static std::unique_ptr<SdlDisplay> Open(const ScaleChooser& choose, std::string* why);
  ~SdlDisplay() override;
  SdlDisplay(const SdlDisplay&) = delete;
  SdlDisplay& operator=(const SdlDisplay&) = delete;

  gdi::SIZE ScreenSize() const override;
  int Scale() const override { return scale_; }
  void Present(const forms::FrameInfo& frame) override;
  void Close(std::uint32_t window) override;
  void MoveWindow(std::uint32_t window, gdi::POINT position) override;
  void SetMinimized(std::uint32_t window, bool minimized) override;
  void SetIcon(std::uint32_t window, const gdi::PixelSurface& icon) override;
  // The program's icon at the sizes a desktop shows, smallest first. A window whose form's icon
  // is one of them, pixel for pixel, carries them all on X11 (_NET_WM_ICON), and the window
  // manager and task bar pick the size they draw; other windows, and other window systems, show
  // the form's own icon alone. The pixels are kept by reference: they must outlive the display,
  // as pictures compiled into the program do. Images whose size and bytes disagree are left out.
  void SetIconSizes(std::vector<IconImage> sizes);
  void SetMoveArea(std::uint32_t window, std::function<bool(gdi::POINT)> movesWindow) override;

  gdi::POINT CursorPos() const override { return cursor_; }
  std::optional<forms::InputEvent> PollEvent(std::uint32_t timeoutMs) override;
  std::uint64_t NowMs() const override;

  void MessageBox(std::string_view caption, std::string_view text) override;
  void AnswerMessageBox() override { answered_ = true; }
  void SetWaitSource(forms::WaitSource* source) override { waitSource_ = source; }
  std::optional<gdi::POINT> DeviceOrigin(std::uint32_t window) const override;

  std::string ClipboardText() const override;
  void SetClipboardText(std::string_view text) override;
  std::string PrimarySelectionText() const override;
  void SetPrimarySelectionText(std::string_view text) override;
  void SetTextInput(bool on) override;
  void Beep() override;

 private:
  struct Window {
    std::uint32_t form = 0;
    SDL_Window* sdl = nullptr;
    std::vector<std::uint32_t> pixels;  // the last frame, for repaints after an exposure
    int width = 0;                      // device pixels
    int height = 0;
    gdi::POINT position;  // logical pixels, where we last put it
  };

  struct Icon {
    std::vector<std::uint32_t> pixels;
    int width = 0;
    int height = 0;
  };

  // The runtime's frames are 0x00BBGGRR in memory order R, G, B, X.
  static constexpr Uint32 kFrameFormat = SDL_PIXELFORMAT_XBGR8888;

  // Every window of ours is borderless and made hidden, to be shown with its first frame.
  static constexpr Uint32 kWindowFlags = SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN;

  SdlDisplay() = default;
  // The resource database as SDL's connection holds it; empty off X11.
  static std::string ReadXResources();
  void ApplyIcon(Window& window);
  // Writes the program's icon at every size where the window's form shows it (X11).
  void ApplyIconSizes(Window& window);
  // Hands presses on the window's move area to the window system, where it makes moves.
  void ApplyMoveArea(Window& window);
  static SDL_HitTestResult SDLCALL OnHitTest(SDL_Window* sdl, const SDL_Point* area, void* data);
  SDL_Window* AnyWindow() const;
  // False, with a message, for a text too long for the window system's selection.
  bool Offerable(std::string_view text) const;
  Window* Find(std::uint32_t form);
  Window* FindSdl(Uint32 sdlId);
  void Blit(Window& window);
  void RefreshCursor();
  // Turns one SDL event into runtime events (none for those the runtime does not take).
  void Translate(const SDL_Event& event);
  gdi::POINT ScreenPoint(const Window& window, int x, int y) const;
  // The next SDL event, waiting up to `timeoutMs` (-1: no limit), beside the wait source when
  // there is one; false without one.
  bool WaitEvent(int timeoutMs, SDL_Event* event);

  int scale_ = 1;
  std::map<std::uint32_t, std::unique_ptr<Window>> windows_;
  std::map<std::uint32_t, Icon> icons_;  // by form, also before its window exists
  std::vector<IconImage> iconSizes_;
  std::map<std::uint32_t, std::function<bool(gdi::POINT)>> moveAreas_;  // by form, likewise
  // Whether the window manager or compositor moves windows: known once the first one exists.
  std::optional<bool> windowSystemMoves_;
  std::deque<forms::InputEvent> pending_;
  gdi::POINT cursor_;
  forms::WaitSource* waitSource_ = nullptr;
  std::unique_ptr<EventWait> eventWait_;  // made with the first wait beside a source
  bool answered_ = false;                 // the open message box was answered by a screen reader
};

}  // namespace display::sdl
