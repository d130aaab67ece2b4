#include "app/form1.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

#include "app/resources.h"
#include "button/vemo_xp_button.h"
#include "platform/forms/application.h"
#include "platform/forms/error.h"
#include "platform/forms/file_io.h"
#include "platform/forms/form_file.h"
#include "platform/forms/picture.h"
#include "platform/forms/window.h"

namespace app {
namespace {

// The drag works in twips with this fixed factor, whatever the screen's own ratio is.
constexpr int kDragTwipsPerPixel = 15;

// Loads the layout; its pictures come from `folder` (empty: nowhere) and, for a name not found
// there, from the pictures built into the program, so a copy of the form file edited elsewhere
// still has its background and icon.
void LoadLayout(forms::Form& form, std::string_view text, const std::filesystem::path& folder,
                std::string_view label) {
  nlohmann::json layout = nlohmann::json::parse(text, nullptr, false);
  if (!layout.is_object() || !layout.contains("form") || !layout["form"].is_object()) {
    forms::LoadFormFromText(form, text, folder, label);  // raises the loader's own error
    return;
  }
  nlohmann::json& header = layout["form"];
  std::string builtIn[2];
  const char* const keys[2] = {"picture", "icon"};
  for (int i = 0; i < 2; ++i) {
    const auto it = header.find(keys[i]);
    if (it == header.end() || !it->is_string()) {
      continue;
    }
    const std::string name = it->get<std::string>();
    std::error_code error;
    const bool beside = !folder.empty() && std::filesystem::exists(folder / name, error);
    if (!beside && !EmbeddedResource(name).empty()) {
      builtIn[i] = name;
      header.erase(it);
    }
  }
  forms::LoadFormFromText(form, layout.dump(), folder, label);
  if (!builtIn[0].empty()) {
    form.SetPicture(forms::LoadPictureFromMemory(EmbeddedResource(builtIn[0]), builtIn[0]));
  }
  if (!builtIn[1].empty()) {
    form.SetIcon(forms::LoadPictureFromMemory(EmbeddedResource(builtIn[1]), builtIn[1]));
  }
}

void LoadFile(forms::Form& form, const std::filesystem::path& path) {
  LoadLayout(form, forms::ReadFile(path, forms::kMaxFormFileBytes, "a form file"),
             path.parent_path().empty() ? "." : path.parent_path(), path.string());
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
    LoadLayout(*this, {reinterpret_cast<const char*>(bytes.data()), bytes.size()}, {},
               "form1.json (built in)");
  } else {
    LoadFile(*this, formFile);
  }
  ConnectHandlers();
}

void Form1::ConnectHandlers() {
  MouseDown.Connect(
      [this](std::int16_t&, std::int16_t&, float& x, float& y) { OnMouseDown(x, y); });
  MouseMove.Connect([this](std::int16_t&, std::int16_t&, float&, float&) { OnMouseMove(); });
  MouseUp.Connect([this](std::int16_t&, std::int16_t&, float&, float&) { dragFlag_ = 0; });
  ButtonNamed(*this, "VemoXPButton1").Click.Connect([this] { Solve(); });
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
  // Vertical first, then horizontal: two separate moves, each applied at once.
  const double top = static_cast<double>(cursor.y * kDragTwipsPerPixel) - dragOffsetY_;
  SetTop(static_cast<float>(top));
  const double left = static_cast<double>(cursor.x * kDragTwipsPerPixel) - dragOffsetX_;
  SetLeft(static_cast<float>(left));
}

}  // namespace app
