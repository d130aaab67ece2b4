#include "app/form1.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/resources.h"
#include "button/vemo_xp_button.h"
#include "platform/forms/application/application.h"
#include "platform/forms/controls/window.h"
#include "platform/forms/error.h"
#include "platform/forms/files/form_file.h"
#include "platform/forms/pictures/picture.h"
#include "platform/forms/text_box/text_box.h"

namespace app {
namespace {

// The drag works in twips with this fixed factor, whatever the screen's own ratio is.
constexpr int kDragTwipsPerPixel = 15;

// The pictures built into the program, by the names form files give them; so a copy of the form
// file edited elsewhere still has its background and icon.
forms::PicturePtr BuiltInPicture(std::string_view name) {
  if (const std::optional<DecodedPicture> decoded = PredecodedPicture(name)) {
    return forms::Picture::FromBitmap(
        gdi::CreateBitmap(decoded->width, decoded->height, 1, 32, decoded->pixels.data()),
        decoded->photograph);
  }
  const std::span<const std::uint8_t> bytes = EmbeddedResource(name);
  return bytes.empty() ? nullptr : forms::LoadPictureFromMemory(bytes, name);
}

vemo::VemoXPButton& ButtonNamed(const forms::Form& form, std::string_view name) {
  auto& site = form.Get<forms::UserControlSite>(name);
  auto* button = dynamic_cast<vemo::VemoXPButton*>(&site.Object());
  if (button == nullptr) {
    throw forms::RuntimeError(forms::kErrInvalidPropertyValue,
                              std::string(name) + " is not a VemoXPButton");
  }
  return *button;
}

}  // namespace

Form1::Form1(const std::filesystem::path& formFile) : forms::Form("Form1") {
  vemo::RegisterVemoXPButton();
  if (formFile.empty()) {
    const auto bytes = EmbeddedResource("form1.json");
    forms::LoadFormFromText(*this, {reinterpret_cast<const char*>(bytes.data()), bytes.size()},
                            "form1.json (built in)", BuiltInPicture);
  } else {
    forms::LoadForm(*this, formFile, BuiltInPicture);
  }
  ConnectHandlers();
}

void Form1::ConnectHandlers() {
  SetMovedByBackground(true);
  MouseDown.Connect(
      [this](std::int16_t&, std::int16_t&, float& x, float& y) { OnMouseDown(x, y); });
  MouseMove.Connect([this](std::int16_t&, std::int16_t&, float&, float&) { OnMouseMove(); });
  MouseUp.Connect([this](std::int16_t&, std::int16_t&, float&, float&) { dragFlag_ = 0; });
  ButtonNamed(*this, "VemoXPButton1").Click.Connect([this] { Solve(); });
  // A result's tooltip describes what the solve wrote; an edit of the box makes it untrue.
  for (const char* name : {"Text8", "Text7", "Text4", "Text5"}) {
    auto& box = Get<forms::TextBox>(name);
    box.Change.Connect([&box] { box.SetToolTipText(""); });
  }
  // Return in a coefficient box solves.
  SetDefaultControl(&Get<forms::UserControlSite>("VemoXPButton1"));
  // Ends at once: no unload or terminate handler of the window or its controls runs.
  ButtonNamed(*this, "VemoXPButton2").Click.Connect([] { forms::Application::Get().End(); });
  ButtonNamed(*this, "VemoXPButton3").Click.Connect([this] {
    SetWindowState(forms::WindowState::Minimized);
  });
}

void Form1::OnMouseDown(float x, float y) {
  // Any button starts a drag.
  dragFlag_ = 1;
  dragOffsetX_ = x;
  dragOffsetY_ = y;
}

void Form1::OnMouseMove() {
  if (dragFlag_ != 1) {
    return;
  }
  gdi::POINT cursor;
  if (!forms::GetCursorPos(&cursor)) {
    return;
  }
  // Vertical first, then horizontal: two separate moves, each applied at once. In doubles: a
  // pointer near the end of the 32-bit range has more twips than an int holds.
  const double top = static_cast<double>(cursor.y) * kDragTwipsPerPixel - dragOffsetY_;
  SetTop(static_cast<float>(top));
  const double left = static_cast<double>(cursor.x) * kDragTwipsPerPixel - dragOffsetX_;
  SetLeft(static_cast<float>(left));
}

}  // namespace app
