// Classic key codes and the mouse button and shift masks of the input events.
#pragma once

#include <cstdint>
#include <string_view>

namespace forms {

enum KeyCode : std::int16_t {
  kKeyBack = 8,
  kKeyTab = 9,
  kKeyReturn = 13,
  kKeyShift = 16,
  kKeyControl = 17,
  kKeyMenu = 18,
  kKeyEscape = 27,
  kKeySpace = 32,
  kKeyPageUp = 33,
  kKeyPageDown = 34,
  kKeyEnd = 35,
  kKeyHome = 36,
  kKeyLeft = 37,
  kKeyUp = 38,
  kKeyRight = 39,
  kKeyDown = 40,
  kKeyDelete = 46,
  kKey0 = 48,
  kKey9 = 57,
  kKeyA = 65,
  kKeyZ = 90,
  kKeyApps = 93,  // the context-menu key
  kKeyF1 = 112,
  kKeyF10 = 121,
  kKeyF12 = 123,
};

// Mouse buttons: 1 left, 2 right, 4 middle (summed in MouseMove).
enum MouseButton : std::int16_t { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };
// Shift mask: 1 Shift, 2 Ctrl, 4 Alt.
enum ShiftMask : std::int16_t { kShiftMask = 1, kCtrlMask = 2, kAltMask = 4 };

// The key that `name` stands for, without regard to case ("Tab", "Enter", "Esc", "PgUp", "F5",
// ...), or 0 for a name that is no key's. Letters and digits are not names: they are themselves.
std::int16_t KeyCodeNamed(std::string_view name);

// The form in which access keys are registered and compared: letters of the cased alphabets
// (Latin, Greek, Cyrillic) in lower case, every other character as it is. 0 for no character.
char32_t FoldAccessKey(char32_t c);

}  // namespace forms
