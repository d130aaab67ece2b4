#include "platform/display/sdl/key_map.h"

#include <utility>

#include "platform/forms/input/keys.h"

namespace display::sdl {

namespace {

// By the key's meaning in the active layout.
std::int16_t CodeOfSymbol(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) {
    return static_cast<std::int16_t>(forms::kKeyA + (key - SDLK_a));
  }
  if (key >= SDLK_0 && key <= SDLK_9) {
    return static_cast<std::int16_t>(forms::kKey0 + (key - SDLK_0));
  }
  if (key >= SDLK_F1 && key <= SDLK_F12) {
    return static_cast<std::int16_t>(forms::kKeyF1 + (key - SDLK_F1));
  }
  // The keypad (96-111), Insert (45) and the punctuation keys (187-191) have classic codes of
  // their own that no control here names; they are passed on as they are.
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) {
    return static_cast<std::int16_t>(97 + (key - SDLK_KP_1));
  }
  static constexpr std::pair<SDL_Keycode, std::int16_t> kTable[] = {
      {SDLK_BACKSPACE, forms::kKeyBack},
      {SDLK_TAB, forms::kKeyTab},
      {SDLK_RETURN, forms::kKeyReturn},
      {SDLK_KP_ENTER, forms::kKeyReturn},
      {SDLK_ESCAPE, forms::kKeyEscape},
      {SDLK_SPACE, forms::kKeySpace},
      {SDLK_PAGEUP, forms::kKeyPageUp},
      {SDLK_PAGEDOWN, forms::kKeyPageDown},
      {SDLK_END, forms::kKeyEnd},
      {SDLK_HOME, forms::kKeyHome},
      {SDLK_LEFT, forms::kKeyLeft},
      {SDLK_UP, forms::kKeyUp},
      {SDLK_RIGHT, forms::kKeyRight},
      {SDLK_DOWN, forms::kKeyDown},
      {SDLK_DELETE, forms::kKeyDelete},
      {SDLK_LSHIFT, forms::kKeyShift},
      {SDLK_RSHIFT, forms::kKeyShift},
      {SDLK_LCTRL, forms::kKeyControl},
      {SDLK_RCTRL, forms::kKeyControl},
      {SDLK_LALT, forms::kKeyMenu},
      {SDLK_RALT, forms::kKeyMenu},
      {SDLK_KP_0, 96},
      {SDLK_KP_MULTIPLY, 106},
      {SDLK_KP_PLUS, 107},
      {SDLK_KP_MINUS, 109},
      {SDLK_KP_PERIOD, 110},
      {SDLK_KP_DIVIDE, 111},
      {SDLK_MINUS, 189},
      {SDLK_EQUALS, 187},
      {SDLK_COMMA, 188},
      {SDLK_PERIOD, 190},
      {SDLK_SLASH, 191},
      {SDLK_INSERT, 45},
      {SDLK_APPLICATION, forms::kKeyApps},
  };
  for (const auto& [sdl, code] : kTable) {
    if (sdl == key) {
      return code;
    }
  }
  return 0;
}

// A symbol that is a character beyond ASCII: what a non-Latin layout gives its letter keys.
bool IsNonLatinCharacter(SDL_Keycode key) {
  return (key & SDLK_SCANCODE_MASK) == 0 && key >= 0x80;
}

}  // namespace

std::int16_t ClassicKeyCode(const SDL_Keysym& key) {
  if (const std::int16_t code = CodeOfSymbol(key.sym); code != 0 || !IsNonLatinCharacter(key.sym)) {
    return code;
  }
  if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
    return static_cast<std::int16_t>(forms::kKeyA + (key.scancode - SDL_SCANCODE_A));
  }
  // SDL numbers the digit row 1 to 9, then 0.
  if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_9) {
    return static_cast<std::int16_t>(forms::kKey0 + 1 + (key.scancode - SDL_SCANCODE_1));
  }
  if (key.scancode == SDL_SCANCODE_0) return forms::kKey0;
  return 0;
}

bool InsertsText(Uint16 modifiers) {
  return (modifiers & KMOD_CTRL) == 0;
}

std::uint32_t X11Keysym(SDL_Keycode key) {
  // A key that types a character is named by it: Latin-1 as itself, the rest of Unicode as
  // 0x01000000 plus the code point, as X names them.
  if ((key & SDLK_SCANCODE_MASK) == 0 && key >= 0x20 && key != SDLK_DELETE) {
    const auto cp = static_cast<std::uint32_t>(key);
    return cp <= 0xFF ? cp : 0x01000000 | cp;
  }
  if (key >= SDLK_F1 && key <= SDLK_F12) return 0xFFBE + static_cast<std::uint32_t>(key - SDLK_F1);
  static constexpr std::pair<SDL_Keycode, std::uint32_t> kTable[] = {
      {SDLK_BACKSPACE, 0xFF08}, {SDLK_TAB, 0xFF09},    {SDLK_RETURN, 0xFF0D},
      {SDLK_ESCAPE, 0xFF1B},    {SDLK_DELETE, 0xFFFF}, {SDLK_HOME, 0xFF50},
      {SDLK_LEFT, 0xFF51},      {SDLK_UP, 0xFF52},     {SDLK_RIGHT, 0xFF53},
      {SDLK_DOWN, 0xFF54},      {SDLK_PAGEUP, 0xFF55}, {SDLK_PAGEDOWN, 0xFF56},
      {SDLK_END, 0xFF57},       {SDLK_INSERT, 0xFF63}, {SDLK_APPLICATION, 0xFF67},
      {SDLK_KP_ENTER, 0xFF8D},  {SDLK_LSHIFT, 0xFFE1}, {SDLK_RSHIFT, 0xFFE2},
      {SDLK_LCTRL, 0xFFE3},     {SDLK_RCTRL, 0xFFE4},  {SDLK_CAPSLOCK, 0xFFE5},
      {SDLK_LALT, 0xFFE9},      {SDLK_RALT, 0xFFEA},   {SDLK_LGUI, 0xFFEB},
      {SDLK_RGUI, 0xFFEC},
  };
  for (const auto& [sdl, keysym] : kTable) {
    if (sdl == key) return keysym;
  }
  return 0;
}

std::int16_t ShiftMask(Uint16 modifiers) {
  std::int16_t mask = 0;
  if ((modifiers & KMOD_SHIFT) != 0) mask |= forms::kShiftMask;
  if ((modifiers & KMOD_CTRL) != 0) mask |= forms::kCtrlMask;
  if ((modifiers & KMOD_ALT) != 0) mask |= forms::kAltMask;
  return mask;
}

std::int16_t MouseButtonCode(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return forms::kLeftButton;
    case SDL_BUTTON_RIGHT:
      return forms::kRightButton;
    case SDL_BUTTON_MIDDLE:
      return forms::kMiddleButton;
    default:
      return 0;
  }
}

}  // namespace display::sdl
