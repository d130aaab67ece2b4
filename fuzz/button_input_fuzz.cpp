// The control under any sequence of input events and property writes. After every step nothing
// crashed, lastState is Up or Pressed, inCapture is False, and a forced repaint (DrawButton through
// Refresh) leaves the live-object count as it was.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "button/props/property_table.h"
#include "button/props/value_codec.h"
#include "button/vemo_xp_button.h"
#include "fuzz/fuzz_input.h"
#include "platform/display/headless/host.h"
#include "platform/forms/error.h"
#include "platform/forms/input/keys.h"

namespace {

constexpr std::int16_t kKeys[] = {forms::kKeySpace,
                                  forms::kKeyLeft,
                                  forms::kKeyUp,
                                  forms::kKeyRight,
                                  forms::kKeyDown,
                                  forms::kKeyTab,
                                  forms::kKeyReturn,
                                  forms::kKeyEscape,
                                  'A',
                                  'S',
                                  '1'};

forms::PicturePtr SmallPicture() {
  static const forms::PicturePtr picture = [] {
    const std::uint32_t pixels[6] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0, 0x808080};
    return forms::Picture::FromBitmap(gdi::CreateBitmap(3, 2, 1, 32, pixels));
  }();
  return picture;
}

// The members a write can go through.
const std::vector<const vemo::MemberRow*>& WritableMembers() {
  static const std::vector<const vemo::MemberRow*> rows = [] {
    std::vector<const vemo::MemberRow*> writable;
    for (const vemo::MemberRow& row : vemo::ButtonMembers()) {
      if (row.set != nullptr) writable.push_back(&row);
    }
    return writable;
  }();
  return rows;
}

// One property write through the member table, the member chosen by the input and its value
// read from the input (a number or any text) by the kind's codec. A picture is a small one or
// none: its text would be a file to read.
void WriteProperty(vemo::VemoXPButton& b, fuzz::Input& in) {
  const std::vector<const vemo::MemberRow*>& rows = WritableMembers();
  const vemo::MemberRow& row = *rows[in.Take<std::uint8_t>() % rows.size()];
  const bool number = (in.Take<std::uint8_t>() & 1) != 0;
  vemo::Value value;
  if (row.kind == vemo::ValueKind::Picture) {
    value = number ? SmallPicture() : forms::PicturePtr();
  } else {
    const std::string text =
        number ? std::to_string(in.Take<std::int32_t>()) : std::string(in.Text(48));
    try {
      value = vemo::CodecOf(row.kind).parse(text, row.get(b));
    } catch (const vemo::ValueTextError&) {
      return;  // no value of the kind: the write a tool would refuse
    }
  }
  row.set(b, value);
}

void Check(vemo::VemoXPButton& button) {
  const vemo::ButtonState& s = button.State();
  if (s.lastState != vemo::PaintState::Up && s.lastState != vemo::PaintState::Pressed) std::abort();
  if (s.inCapture) std::abort();
  button.Refresh();  // the background store of a transparent look is made here the first time
  const std::vector<int> before = support::LiveObjectCounts();
  button.Refresh();
  if (support::LiveObjectCounts() != before) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SmallPicture();
  const std::vector<int> livingBefore = support::LiveObjectCounts();
  {
    display::headless::Session session;
    forms::TextBox& box = session.Form().AddTextBox("Text1");
    box.Move(150, 900, 1455, 285);
    forms::UserControlSite& site =
        session.Host("VemoXPButton1", std::make_unique<vemo::VemoXPButton>(), 150, 150, 1455, 375);
    auto& button = static_cast<vemo::VemoXPButton&>(site.Object());
    session.Show();
    auto& screen = session.Screen();
    fuzz::Input in(data, size);
    while (!in.Empty()) {
      try {
        switch (in.Take<std::uint8_t>() % 11) {
          case 0: {
            const int x = in.Take<std::int8_t>() + 40, y = in.Take<std::int8_t>() + 20;
            session.Person().MoveTo(x, y);
            break;
          }
          case 1:
            session.Person().Press(static_cast<std::int16_t>(1 << (in.Take<std::uint8_t>() % 3)));
            break;
          case 2:
            session.Person().Release(static_cast<std::int16_t>(1 << (in.Take<std::uint8_t>() % 3)));
            break;
          case 3: {
            const std::int16_t key = kKeys[in.Take<std::uint8_t>() % std::size(kKeys)];
            screen.TapKey(key, static_cast<std::int16_t>(in.Take<std::uint8_t>() % 8));
            screen.Process();
            break;
          }
          case 4: {
            forms::InputEvent e;
            e.type = (in.Take<std::uint8_t>() & 1) ? forms::InputEvent::Type::KeyDown
                                                   : forms::InputEvent::Type::KeyUp;
            e.key = kKeys[in.Take<std::uint8_t>() % std::size(kKeys)];
            screen.PushEvent(e);
            screen.Process();
            break;
          }
          case 5:
            screen.Advance(in.Take<std::uint16_t>());
            break;
          case 6:
          case 7:
            WriteProperty(button, in);
            break;
          case 8:
            session.Form().SetFocusTo((in.Take<std::uint8_t>() & 1)
                                          ? static_cast<forms::Control*>(&site)
                                          : static_cast<forms::Control*>(&box));
            break;
          case 9: {
            const gdi::POINT c = display::headless::Person::CentreOf(site);
            session.Person().ClickAt(c.x, c.y);
            session.Person().ClickAt(c.x, c.y);
            break;
          }
          default:
            button.DisableRefresh();
            break;
        }
      } catch (const forms::RuntimeError&) {
        // A property write the control refuses (the runtime's error): the control stays usable.
      }
      Check(button);
    }
  }
  if (support::LiveObjectCounts() != livingBefore) std::abort();
  return 0;
}
