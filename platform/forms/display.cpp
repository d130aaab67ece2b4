#include "platform/forms/display.h"

#include "platform/forms/keys.h"

namespace forms {

void AppendKeyStroke(std::vector<InputEvent>& events, std::int16_t key, std::int16_t shift,
                     std::string text) {
  InputEvent down;
  down.type = InputEvent::Type::KeyDown;
  down.key = key;
  down.shift = shift;
  events.push_back(down);
  if (!text.empty() && (shift & (kCtrlMask | kAltMask)) == 0) {
    InputEvent typed;
    typed.type = InputEvent::Type::Text;
    typed.text = std::move(text);
    events.push_back(std::move(typed));
  }
  InputEvent up = down;
  up.type = InputEvent::Type::KeyUp;
  events.push_back(std::move(up));
}

}  // namespace forms
