// ATK's process-wide part: the root, the toolkit's name, and the key listeners readers install.
#pragma once

#include <cstdint>

namespace a11y {

// Makes our root, toolkit name and key listeners ATK's. Once per process.
void InstallAtkUtil();
// Hands a key event to the listeners; true when one of them took it.
bool ForwardKey(bool down, std::uint32_t keysym, std::uint16_t keycode, std::int16_t shift);

}  // namespace a11y
