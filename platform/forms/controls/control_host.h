// What a control asks of the form it sits on, so that controls need not know the form: the
// focus, a new frame, the ambient values a hosted control reads, and its sibling controls.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/forms/controls/font.h"

namespace forms {

class Control;

class ControlHost {
 public:
  // ----- focus -----
  virtual Control* ActiveControl() const = 0;
  // Refused quietly for a control that cannot take the focus; null clears it.
  virtual void SetFocusTo(Control* control) = 0;

  // ----- redraw -----
  // Something changed: compose again before the next present.
  virtual void Invalidate() = 0;
  // The background layer changed (a windowless control, the picture, the back colour).
  virtual void InvalidateBackground() = 0;
  // Shows what changed now.
  virtual void Present() = 0;
  virtual bool Shown() const = 0;

  // ----- ambient -----
  virtual FontPtr Font() const = 0;
  virtual std::uint32_t BackColor() const = 0;  // OLE colours
  virtual std::uint32_t ForeColor() const = 0;
  virtual bool UserMode() const = 0;
  // The button Return clicks now, which alone wears the default look.
  virtual Control* ReturnButton() const = 0;

  // The control named `name` (without regard to case), or null.
  virtual Control* FindControl(std::string_view name) const = 0;

 protected:
  ~ControlHost() = default;
};

}  // namespace forms
