// Inside the runtime: what a window handle stands for, and the handle table.
#pragma once

#include "platform/forms/controls/window.h"

namespace forms {

class Form;
class Control;

// A window is a form or a windowed control of a form.
class Window {
 public:
  Form* form = nullptr;
  Control* control = nullptr;  // null for the form itself
};

HWND RegisterWindow(Form* form, Control* control);
void UnregisterWindow(HWND hwnd);

}  // namespace forms
