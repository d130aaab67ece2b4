// A VemoXPButton loaded from any stored property set (the known keys with values of any kind,
// and unknown keys): the load succeeds or raises the runtime's error, the control paints, and
// destroying it leaves no object behind.
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "button/vemo_xp_button.h"
#include "fuzz/fuzz_input.h"
#include "platform/display/headless/host.h"
#include "platform/forms/error.h"

namespace {

constexpr std::string_view kKeys[] = {
    "BTYPE",  "COLTYPE", "BCOL",  "BCOLO",      "FCOL", "FCOLO", "MCOL", "TX",     "ENAB",  "FONT",
    "FOCUSR", "MPTR",    "MICON", "SOFT",       "PICN", "PICH",  "PICO", "PICPOS", "UMCOL", "NGREY",
    "FX",     "CHECK",   "VALUE", "ImageIndex", "HAND", "btype", "",     "X"};

forms::PicturePtr SmallPicture() {
  static const forms::PicturePtr picture = [] {
    const std::uint32_t pixels[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
    return forms::Picture::FromBitmap(gdi::CreateBitmap(2, 2, 1, 32, pixels));
  }();
  return picture;
}

forms::PropertyValue Value(fuzz::Input& in) {
  switch (in.Take<std::uint8_t>() % 6) {
    case 0:
      return static_cast<std::int64_t>(in.Take<std::int64_t>());
    case 1:
      return std::string(in.Text(64));
    case 2:
      return (in.Take<std::uint8_t>() & 1) != 0;
    case 3:
      return forms::Color{in.Take<std::uint32_t>()};
    case 4: {
      auto font = std::make_shared<forms::Font>();
      font->SetName(std::string(in.Text(32)));
      font->SetSize(in.Take<float>());
      font->SetBold((in.Take<std::uint8_t>() & 1) != 0);
      return font;
    }
    default:
      return (in.Take<std::uint8_t>() & 1) != 0 ? SmallPicture() : forms::PicturePtr{};
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool registered = [] {
    vemo::RegisterVemoXPButton();
    return true;
  }();
  (void)registered;
  SmallPicture();
  fuzz::Input in(data, size);
  forms::PropertyBag bag;
  while (!in.Empty()) {
    const std::string_view key = kKeys[in.Take<std::uint8_t>() % std::size(kKeys)];
    bag.Set(key, Value(in));
  }
  const std::vector<int> livingBefore = support::LiveObjectCounts();
  {
    display::headless::Session session;
    try {
      session.Host("VemoXPButton1", std::make_unique<vemo::VemoXPButton>(), 150, 150, 1455, 375,
                   &bag);
      session.Show();
      session.Person().MoveTo(30, 20);
      session.Screen().Advance(10);
    } catch (const forms::RuntimeError&) {
      // Refused: the stored set did not load.
    }
  }
  if (support::LiveObjectCounts() != livingBefore) std::abort();
  return 0;
}
