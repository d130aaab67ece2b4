// User control kinds by name, so that forms can be loaded without depending on the controls.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/hosting/user_control.h"

namespace forms {

using UserControlFactory = std::function<std::unique_ptr<UserControl>()>;

// Registers (or replaces) the factory of `kind`.
void RegisterUserControl(std::string kind, UserControlFactory factory);
// A new instance of `kind`, or null when the kind is not registered.
std::unique_ptr<UserControl> CreateUserControl(std::string_view kind);
bool IsUserControlKind(std::string_view kind);

}  // namespace forms
