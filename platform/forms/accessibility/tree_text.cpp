#include "platform/forms/accessibility/tree_text.h"

#include <string>

namespace forms::accessibility {
namespace {

void WriteObject(Accessible& object, int depth, std::ostream& out) {
  out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << object.AccessibleId() << '\t'
      << AccessibleRoleName(object.Role()) << '\t' << object.AccessibleName() << '\t'
      << StateNames(object.AccessibleStates()) << '\t';
  if (AccessibleText* text = object.TextInterface()) out << text->AccessibleTextValue();
  out << '\n';
  for (Accessible* child : object.AccessibleChildren()) WriteObject(*child, depth + 1, out);
}

}  // namespace

std::string StateNames(std::uint32_t states) {
  std::string names;
  for (const AccessibleStateName& s : AccessibleStateNames()) {
    if ((states & s.state) == 0) continue;
    if (!names.empty()) names += ' ';
    names += s.name;
  }
  return names;
}

void WriteTree(Accessible& root, std::ostream& out) {
  WriteObject(root, 0, out);
}

}  // namespace forms::accessibility
