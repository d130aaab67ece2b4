// A text box under any sequence of typing, editing keys, pastes (some past the megabyte a box
// holds) and texts set by the program, with any MaxLength. After every step the box holds at
// most its megabyte and, while only the keyboard and clipboard changed it, at most MaxLength
// characters; the selection lies within the text; and a character typed where there is room
// arrives, so the box's own count of characters never drifts from the text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_input.h"
#include "platform/display/headless/host.h"
#include "platform/forms/input/keys.h"
#include "platform/forms/text_box/text_box.h"
#include "platform/gdi/utf8.h"

namespace {

constexpr std::int16_t kKeys[] = {forms::kKeyLeft,
                                  forms::kKeyRight,
                                  forms::kKeyHome,
                                  forms::kKeyEnd,
                                  forms::kKeyBack,
                                  forms::kKeyDelete,
                                  'A',
                                  'C',
                                  'X',
                                  'V',
                                  'Z',
                                  'Y'};

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  display::headless::Session session;
  forms::TextBox& box = session.Form().AddTextBox("Text1");
  box.Move(150, 150, 2400, 285);
  const std::size_t maxLength = in.Take<std::uint8_t>() % 24;
  box.SetMaxLength(maxLength);
  session.Show();
  box.SetFocus();
  auto& screen = session.Screen();
  bool setByProgram = false;
  for (int step = 0; step < 64 && !in.Empty(); ++step) {
    switch (in.Take<std::uint8_t>() % 6) {
      case 0:
        screen.TypeText(in.Text(32));
        break;
      case 1:
        screen.TapKey(kKeys[in.Take<std::uint8_t>() % std::size(kKeys)],
                      static_cast<std::int16_t>(in.Take<std::uint8_t>() % 4));
        break;
      case 2: {
        const std::string_view piece = in.Text(32);
        std::string clip(piece);
        // Now and then a paste past what the box holds.
        if (!piece.empty() && in.Take<std::uint8_t>() % 8 == 0) {
          while (clip.size() <= forms::TextBox::kMaxTextBytes) clip += piece;
        }
        screen.SetClipboardText(clip);
        screen.TapKey('V', forms::kCtrlMask);
        break;
      }
      case 3:
        box.SetText(std::string(in.Text(32)));
        setByProgram = true;
        break;
      case 4: {
        // One character at the end where there is room must arrive.
        screen.TapKey(forms::kKeyEnd);
        screen.Process();
        const std::size_t before = gdi::CodePointCount(box.Text());
        screen.TypeText("x");
        screen.Process();
        const bool room = (maxLength == 0 || before < maxLength) &&
                          box.Text().size() < forms::TextBox::kMaxTextBytes;
        if (room) Check(gdi::CodePointCount(box.Text()) == before + 1);
        break;
      }
      default:
        screen.TapKey('Z', forms::kCtrlMask);
        break;
    }
    screen.Process();
    Check(box.Text().size() <= forms::TextBox::kMaxTextBytes);
    if (maxLength > 0 && !setByProgram) Check(gdi::CodePointCount(box.Text()) <= maxLength);
    Check(box.SelStart() + box.SelLength() <= box.Text().size());
  }
  return 0;
}
