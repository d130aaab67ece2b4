// Form1, the calculator's window: its layout from a form file, the drag by the background, the
// close and minimise buttons, and the solve button's command.
#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/forms/form.h"

namespace app {

class Form1 : public forms::Form {
 public:
  // The built-in layout (with the built-in pictures), or the form file `formFile` when given.
  // Raises the runtime's error when the file cannot be loaded.
  explicit Form1(const std::filesystem::path& formFile = {});

  // The drag state: 1 while a drag is under way; the press position in twips on the client.
  std::int16_t DragFlag() const { return dragFlag_; }
  float DragOffsetX() const { return dragOffsetX_; }
  float DragOffsetY() const { return dragOffsetY_; }

  // The solve command: VemoXPButton1's Click.
  void Solve();

 private:
  void ConnectHandlers();
  void OnMouseDown(float x, float y);
  void OnMouseMove();

  std::int16_t dragFlag_ = 0;
  float dragOffsetX_ = 0;
  float dragOffsetY_ = 0;
};

}  // namespace app
