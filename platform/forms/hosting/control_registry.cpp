#include "platform/forms/hosting/control_registry.h"

#include <strings.h>

#include <map>

namespace forms {

namespace {
struct CaseLess {
  bool operator()(const std::string& a, const std::string& b) const {
    return strcasecmp(a.c_str(), b.c_str()) < 0;
  }
};
std::map<std::string, UserControlFactory, CaseLess>& Registry() {
  static std::map<std::string, UserControlFactory, CaseLess> registry;
  return registry;
}
}  // namespace

void RegisterUserControl(std::string kind, UserControlFactory factory) {
  Registry()[std::move(kind)] = std::move(factory);
}

std::unique_ptr<UserControl> CreateUserControl(std::string_view kind) {
  const auto it = Registry().find(std::string(kind));
  if (it == Registry().end() || !it->second) return nullptr;
  return it->second();
}

bool IsUserControlKind(std::string_view kind) {
  return Registry().contains(std::string(kind));
}

}  // namespace forms
