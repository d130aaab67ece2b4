#include "platform/display/headless/headless_display.h"

#include <algorithm>

#include "platform/forms/application/application.h"
#include "platform/forms/error.h"
#include "platform/forms/input/keys.h"
#include "platform/forms/pictures/picture.h"
#include "platform/gdi/utf8.h"

namespace display::headless {

using forms::InputEvent;

HeadlessDisplay::HeadlessDisplay(gdi::SIZE screen, int scale)
    : screen_(screen), scale_(std::clamp(scale, 1, gdi::kMaxDeviceScale)) {}

void HeadlessDisplay::Attach() {
  forms::Application::Get().SetDisplay(this);
  attached_ = true;
}

HeadlessDisplay::~HeadlessDisplay() {
  if (attached_ && forms::Application::Get().GetDisplay() == this) {
    forms::Application::Get().SetDisplay(nullptr);
  }
}

void HeadlessDisplay::Present(const forms::FrameInfo& frame) {
  WindowRecord& w = windows_[frame.window];
  w.width = frame.pixels.width;
  w.height = frame.pixels.height;
  w.scale = frame.pixels.scale;
  forms::CopyPixels(frame.pixels, w.pixels);
  w.position = frame.position;
  w.minimized = frame.minimized;
  w.caption = frame.caption;
  w.open = true;
  ++w.presents;
}

void HeadlessDisplay::Close(std::uint32_t window) {
  if (auto it = windows_.find(window); it != windows_.end()) it->second.open = false;
}

void HeadlessDisplay::MoveWindow(std::uint32_t window, gdi::POINT position) {
  windows_[window].position = position;
}

void HeadlessDisplay::SetMinimized(std::uint32_t window, bool minimized) {
  windows_[window].minimized = minimized;
}

void HeadlessDisplay::SetIcon(std::uint32_t window, const gdi::PixelSurface& icon) {
  // The virtual screen has no title bars or task bar to show an icon in.
  (void)window;
  (void)icon;
}

const HeadlessDisplay::WindowRecord* HeadlessDisplay::FindWindow(std::uint32_t window) const {
  const auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : &it->second;
}

namespace {

// The events of the character of `text` at `*at`, which moves past it: a character with a key of
// its own arrives as that key, any other as text alone.
void StageCharacter(std::string_view text, std::size_t* at, std::deque<InputEvent>& staged) {
  const std::size_t start = *at;
  gdi::NextCodePoint(text, *at);
  std::string piece(text.substr(start, *at - start));
  std::int16_t key = 0, shift = 0;
  if (piece.size() == 1) {
    const char c = piece[0];
    if (c >= 'a' && c <= 'z') key = static_cast<std::int16_t>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z') {
      key = c;
      shift = forms::kShiftMask;
    }
    if ((c >= '0' && c <= '9') || c == ' ') key = c;
  }
  if (key != 0) {
    std::vector<InputEvent> events;
    forms::AppendKeyStroke(events, key, shift, std::move(piece));
    staged.insert(staged.end(), std::make_move_iterator(events.begin()),
                  std::make_move_iterator(events.end()));
    return;
  }
  InputEvent typed;
  typed.type = InputEvent::Type::Text;
  typed.text = std::move(piece);
  staged.push_back(std::move(typed));
}

}  // namespace

std::optional<InputEvent> HeadlessDisplay::PollEvent(std::uint32_t timeoutMs) {
  (void)timeoutMs;  // the virtual clock moves only through Advance
  if (staged_.empty()) {
    if (queue_.empty()) return std::nullopt;
    Queued& front = queue_.front();
    if (front.typing.empty()) {
      staged_.push_back(std::move(front.event));
    } else {
      StageCharacter(front.typing, &front.typed, staged_);
    }
    if (front.typed == front.typing.size()) {
      queue_.pop_front();
      ++taken_;
    }
  }
  InputEvent event = std::move(staged_.front());
  staged_.pop_front();
  if (event.type == InputEvent::Type::MouseMove || event.type == InputEvent::Type::MouseDown ||
      event.type == InputEvent::Type::MouseUp) {
    cursor_ = {event.x, event.y};
  }
  return event;
}

void HeadlessDisplay::MessageBox(std::string_view caption, std::string_view text) {
  if (messages_.size() == kKeptMessages) messages_.pop_front();
  messages_.push_back({std::string(caption), std::string(text)});
  ++shown_;
  // The box is up while the hook runs; queued input waits for it (nothing polls meanwhile).
  if (hook_) hook_(messages_.back());
}

void HeadlessDisplay::PushEvent(InputEvent event) {
  if (event.type == InputEvent::Type::MouseMove || event.type == InputEvent::Type::MouseDown ||
      event.type == InputEvent::Type::MouseUp) {
    queuedCursor_ = {event.x, event.y};
  }
  Queued queued;
  queued.event = std::move(event);
  queue_.push_back(std::move(queued));
}

void HeadlessDisplay::MoveMouse(int screenX, int screenY) {
  InputEvent e;
  e.type = InputEvent::Type::MouseMove;
  e.x = screenX;
  e.y = screenY;
  e.button = queuedHeld_;
  PushEvent(e);
}

void HeadlessDisplay::PressButton(std::int16_t button) {
  queuedHeld_ = static_cast<std::int16_t>(queuedHeld_ | button);
  PushButtonEvent(InputEvent::Type::MouseDown, button);
}

void HeadlessDisplay::ReleaseButton(std::int16_t button) {
  queuedHeld_ = static_cast<std::int16_t>(queuedHeld_ & ~button);
  PushButtonEvent(InputEvent::Type::MouseUp, button);
}

void HeadlessDisplay::PushButtonEvent(InputEvent::Type type, std::int16_t button) {
  InputEvent e;
  e.type = type;
  e.x = queuedCursor_.x;
  e.y = queuedCursor_.y;
  e.button = button;
  PushEvent(e);
}

namespace {

// The character a key types without modifiers (lower-case letters), or 0.
char KeyChar(std::int16_t key, std::int16_t shift) {
  if (key >= forms::kKeyA && key <= forms::kKeyZ) {
    return static_cast<char>((shift & forms::kShiftMask) != 0 ? key : key - 'A' + 'a');
  }
  if (key >= forms::kKey0 && key <= forms::kKey9 && (shift & forms::kShiftMask) == 0) {
    return static_cast<char>(key);
  }
  if (key == forms::kKeySpace) return ' ';
  return 0;
}

}  // namespace

void HeadlessDisplay::TapKey(std::int16_t key, std::int16_t shift) {
  const char c = KeyChar(key, shift);
  std::vector<InputEvent> events;
  forms::AppendKeyStroke(events, key, shift, c != 0 ? std::string(1, c) : std::string());
  for (InputEvent& event : events) PushEvent(std::move(event));
}

void HeadlessDisplay::TypeText(std::string_view utf8) {
  if (utf8.empty()) return;
  Queued typed;
  typed.typing = std::string(utf8);
  queue_.push_back(std::move(typed));
}

void HeadlessDisplay::Process() {
  // One DoEvents delivers a bounded number of events, and a long typed text is three events a
  // character. Events that handlers queue meanwhile wait for the next call.
  forms::Application& app = forms::Application::Get();
  const std::uint64_t queued = taken_ + queue_.size();
  do {
    app.DoEvents();
  } while ((taken_ < queued || !staged_.empty()) && app.GetDisplay() == this);
}

void HeadlessDisplay::Advance(std::uint32_t ms) {
  forms::Application& app = forms::Application::Get();
  Process();
  const std::uint64_t target = now_ + ms;
  // Each tick at its own time, so a 3 ms timer ticks three times in 10 ms.
  for (;;) {
    const std::uint64_t next = app.NextTimerDue();
    if (next > target) break;
    now_ = std::max(now_, next);
    app.DoEvents();
    if (app.NextTimerDue() <= now_) break;  // nothing moved on: do not spin
  }
  now_ = target;
  Process();
}

void HeadlessDisplay::Screenshot(forms::Form& form, const std::filesystem::path& path) {
  form.Present();
  const WindowRecord* w = FindWindow(form.hWnd().value);
  if (w == nullptr || w->pixels.empty()) {
    forms::SavePng(form.Frame(), path);
    return;
  }
  forms::SavePng(gdi::PixelSurface{const_cast<std::uint32_t*>(w->pixels.data()), w->width,
                                   w->height, w->width, w->scale},
                 path);
}

}  // namespace display::headless
