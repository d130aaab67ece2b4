// The headless display: a virtual 1024 x 768 screen (logical pixels, at any device scale), a
// virtual clock, input injected as a person's would arrive, message boxes recorded and answered
// OK, screenshots to PNG in device pixels.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/application/display.h"
#include "platform/forms/form.h"

namespace display::headless {

class HeadlessDisplay : public forms::Display {
 public:
  explicit HeadlessDisplay(gdi::SIZE screen = {1024, 768}, int scale = 1);
  // Attaches itself to the runtime (and detaches in the destructor).
  void Attach();
  ~HeadlessDisplay() override;

  // ----- forms::Display -----
  gdi::SIZE ScreenSize() const override { return screen_; }
  int Scale() const override { return scale_; }
  void Present(const forms::FrameInfo& frame) override;
  void Close(std::uint32_t window) override;
  void MoveWindow(std::uint32_t window, gdi::POINT position) override;
  void SetMinimized(std::uint32_t window, bool minimized) override;
  void SetIcon(std::uint32_t window, const gdi::PixelSurface& icon) override;
  // The virtual screen has no window manager: presses reach the form, which moves itself. The
  // area is kept for a look.
  void SetMoveArea(std::uint32_t window, std::function<bool(gdi::POINT)> movesWindow) override {
    windows_[window].moveArea = std::move(movesWindow);
  }
  gdi::POINT CursorPos() const override { return cursor_; }
  std::optional<forms::InputEvent> PollEvent(std::uint32_t timeoutMs) override;
  std::uint64_t NowMs() const override { return now_; }
  void MessageBox(std::string_view caption, std::string_view text) override;
  std::string ClipboardText() const override { return clipboard_; }
  void SetClipboardText(std::string_view text) override { clipboard_ = text; }
  std::string PrimarySelectionText() const override { return primary_; }
  void SetPrimarySelectionText(std::string_view text) override { primary_ = text; }
  void SetTextInput(bool on) override { textInput_ = on; }
  void Beep() override { ++beeps_; }

  // ----- input, queued; Process() or DoEvents delivers it -----
  void PushEvent(forms::InputEvent event);
  void MoveMouse(int screenX, int screenY);
  void PressButton(std::int16_t button);  // at the cursor
  void ReleaseButton(std::int16_t button);
  // A key press and release (with text input for a character key when no Ctrl/Alt is held).
  void TapKey(std::int16_t key, std::int16_t shift = 0);
  // Typed text: for each character its key down (when it has a classic code), the text, key up.
  // Queued as the text; its events are made as the runtime takes them.
  void TypeText(std::string_view utf8);
  // Delivers every event queued so far (DoEvents, as often as its bound on events per call needs).
  void Process();
  // Advances the clock by `ms`, delivering each timer tick at its own time, then DoEvents.
  void Advance(std::uint32_t ms);

  // ----- what was shown -----
  struct MessageRecord {
    std::string caption;
    std::string text;
  };
  // The newest message boxes shown, oldest first: at most kKeptMessages, so a long run does not
  // grow without end.
  static constexpr std::size_t kKeptMessages = 1000;
  const std::deque<MessageRecord>& Messages() const { return messages_; }
  // How many message boxes were shown in all.
  std::size_t MessagesShown() const { return shown_; }
  // Called while a message box is up (the box is modal: queued input waits until it closes).
  void SetMessageBoxHook(std::function<void(const MessageRecord&)> hook) {
    hook_ = std::move(hook);
  }
  // The last frame presented for a window (device pixels), its screen position and state.
  struct WindowRecord {
    std::vector<std::uint32_t> pixels;
    std::int32_t width = 0, height = 0;
    std::int32_t scale = 1;
    gdi::POINT position;
    bool minimized = false;
    bool open = false;
    std::string caption;
    int presents = 0;
    std::function<bool(gdi::POINT)> moveArea;  // the form's, unset when it gave none
  };
  const WindowRecord* FindWindow(std::uint32_t window) const;
  bool TextInputOn() const { return textInput_; }
  int Beeps() const { return beeps_; }
  // Writes the form's last frame as a PNG; raises 75 naming the file on failure.
  void Screenshot(forms::Form& form, const std::filesystem::path& path);

 private:
  // A press or release at the queued cursor position.
  void PushButtonEvent(forms::InputEvent::Type type, std::int16_t button);

  gdi::SIZE screen_;
  int scale_ = 1;
  gdi::POINT cursor_;        // as of the last event taken by the runtime
  gdi::POINT queuedCursor_;  // as of the last event queued
  std::int16_t queuedHeld_ = 0;
  std::uint64_t now_ = 0;
  // Queued input: an event, or typed text that becomes its events one character at a time as
  // they are taken, so that a long text costs its bytes and not three events a character.
  struct Queued {
    forms::InputEvent event;
    std::string typing;  // when not empty: the text, typed up to `typed`
    std::size_t typed = 0;
  };
  std::deque<Queued> queue_;
  std::deque<forms::InputEvent> staged_;  // the events of the character being typed
  std::uint64_t taken_ = 0;               // entries taken whole from the queue so far
  std::deque<MessageRecord> messages_;
  std::size_t shown_ = 0;
  std::function<void(const MessageRecord&)> hook_;
  std::map<std::uint32_t, WindowRecord> windows_;
  std::string clipboard_;
  std::string primary_;
  bool textInput_ = false;
  int beeps_ = 0;
  bool attached_ = false;
};

}  // namespace display::headless
