// The persisted property set: the keys of the member table, saved in their order and loaded
// straight into the fields, none of the write logic running.
#include <fmt/format.h>

#include "button/props/property_table.h"
#include "button/props/value_codec.h"
#include "button/vemo_xp_button.h"
#include "platform/forms/error.h"

namespace vemo {

namespace {

// The row's key as the kind the store keeps, or `def` when it is absent.
Value ReadStored(const forms::PropertyBag& bag, const MemberRow& row, const Value& def) {
  return CodecOf(row.stored).read(bag, row.key, def);
}

// `value` under the row's key; with a default, the key is left out while it holds it.
void WriteStored(forms::PropertyBag& bag, const MemberRow& row, const Value& value,
                 const Value* def) {
  CodecOf(row.stored).write(bag, row.key, value, def);
}

}  // namespace

void VemoXPButton::OnReadProperties(const forms::PropertyBag& bag) {
  // A key that fails ends the load there, keeping what was read before, with the control and
  // the key named.
  std::string_view key;
  const auto load = [&](Load when) {
    for (const MemberRow* row : PersistedMembers()) {
      if (row->load != when) continue;
      key = row->key;
      row->loadInto(*this, ReadStored(bag, *row, row->defaultValue(*this)));
    }
  };
  try {
    load(Load::Fields);
    SetSurfaceEnabled(s_.enabled);
    CalcPictureSize();
    CalcRects();
    SetAccessKeys();
    load(Load::AfterLayout);
  } catch (const forms::RuntimeError& error) {
    throw forms::RuntimeError(error.Number(),
                              fmt::format("{}, property \"{}\"", Ambient().displayName, key));
  }
}

void StoreValue(forms::PropertyBag& bag, const MemberRow& row, const Value& value) {
  WriteStored(bag, row, value, nullptr);
}

void VemoXPButton::OnWriteProperties(forms::PropertyBag& bag) {
  for (const MemberRow* row : PersistedMembers()) {
    if (!row->saveWithDefault) {
      WriteStored(bag, *row, row->get(*this), nullptr);
      continue;
    }
    const vemo::Value def = row->defaultValue(*this);
    WriteStored(bag, *row, row->get(*this), &def);
  }
}

}  // namespace vemo
