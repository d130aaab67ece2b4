// What a host's designer reads about the control's members: interface order, categories,
// dispatch identities, change names and the write accessors' parameter names.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace vemo {

enum class Access : std::uint8_t { ReadWrite, ReadReplace, ReadOnly, Method };

struct MemberInfo {
  std::string_view name;
  Access access;
  // ";Appearance", ";Behavior", ";Font", ";Position", ";Text" (empty page before the
  // semicolon), or "" for none.
  std::string_view category;
  std::int32_t dispId;          // the host's standard identities where one exists, else our own
  std::string_view changeName;  // "" when a write does not notify
  std::string_view parameter;   // of the write accessor; "" when there is none
};

// Every public member in interface order.
std::span<const MemberInfo> ButtonMembers();
// The events, numbered from 1 in this order.
std::span<const std::string_view> ButtonEvents();
// The designer's property pages.
std::span<const std::string_view> ButtonPropertyPages();

}  // namespace vemo
