#include "platform/forms/files/form_file.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "platform/forms/application/application.h"
#include "platform/forms/compose/surface_budget.h"
#include "platform/forms/error.h"
#include "platform/forms/files/file_io.h"
#include "platform/forms/files/form_entry.h"
#include "platform/forms/files/form_file_values.h"
#include "platform/forms/files/form_keys.h"
#include "platform/forms/files/form_writer.h"
#include "platform/forms/hosting/control_registry.h"
#include "platform/forms/units/units.h"

namespace forms {

namespace {
using formfile::Entry;
using formfile::Fail;
using formfile::Json;
using formfile::MergeExtras;
using formfile::ParseValue;
using formfile::ReadKeys;
using formfile::ValueJson;
using formfile::Where;
using formfile::WriteKeys;
using formfile::Writer;

// The kinds of control a form file holds besides user controls, found by their Kind().
struct BuiltInKind {
  std::string_view name;
  // Whether the control sits on the form: with a place, a size and a state (kPlacementKeys,
  // kControlKeys). An image list is never drawn.
  bool placed;
  Control& (*add)(Form& form, std::string name);
  void (*read)(Entry& e, Control& control);
  void (*write)(Json& entry, const Control& control, const Writer& writer);
};

template <typename T, const auto& Keys>
void ReadOwn(Entry& e, Control& control) {
  ReadKeys(e, Keys, static_cast<T&>(control));
}
template <typename T, const auto& Keys>
void WriteOwn(Json& entry, const Control& control, const Writer& writer) {
  WriteKeys(entry, Keys, static_cast<const T&>(control), writer);
}

constexpr BuiltInKind kBuiltInKinds[] = {
    {Label::kKind, true,
     [](Form& form, std::string name) -> Control& { return form.AddLabel(std::move(name)); },
     ReadOwn<Label, formfile::kLabelKeys>, WriteOwn<Label, formfile::kLabelKeys>},
    {TextBox::kKind, true,
     [](Form& form, std::string name) -> Control& { return form.AddTextBox(std::move(name)); },
     ReadOwn<TextBox, formfile::kTextBoxKeys>, WriteOwn<TextBox, formfile::kTextBoxKeys>},
    {ImageList::kKind, false,
     [](Form& form, std::string name) -> Control& { return form.AddImageList(std::move(name)); },
     ReadOwn<ImageList, formfile::kImageListKeys>, WriteOwn<ImageList, formfile::kImageListKeys>},
};

const BuiltInKind* FindBuiltIn(std::string_view kind) {
  for (const BuiltInKind& builtIn : kBuiltInKinds) {
    if (builtIn.name == kind) return &builtIn;
  }
  return nullptr;
}

// A control moves once, with its whole placement read and checked.
void ReadPlacement(Entry& e, Control& control) {
  formfile::Placement p;
  ReadKeys(e, formfile::kPlacementKeys, p);
  formfile::CheckSize(p.width, p.height, e.Place(), {"width", "height", "a control"});
  formfile::CheckPosition(double{p.left} + p.width, e.Place(), "width");
  formfile::CheckPosition(double{p.top} + p.height, e.Place(), "height");
  control.Move(p.left, p.top, p.width, p.height);
}

void ReadFormEntry(Entry& e, Form& form) {
  e.Get("name");
  formfile::FormPlacement p{form.ClientWidth(), form.ClientHeight(), form.Left(), form.Top()};
  ReadKeys(e, formfile::kFormPlacementKeys, p);
  formfile::CheckSize(p.width, p.height, e.Place(), {"clientWidth", "clientHeight", "a form"});
  form.SetClientSize(p.width, p.height);
  form.SetLeft(p.left);
  form.SetTop(p.top);
  ReadKeys(e, formfile::kFormKeys, form);
  form.SetFileExtras(e.Extras());
}

// A user control: created through the registry, with its stored properties in a bag.
Control& AddUserControlEntry(Entry& e, Form& form, const std::string& kind,
                             const formfile::PictureSources& pictures) {
  const Where& where = e.Place();
  std::unique_ptr<UserControl> object = CreateUserControl(kind);
  if (!object) Fail(where, "kind", fmt::format("unknown control kind '{}'", kind));
  PropertyBag bag;
  const Json* props = e.Get("properties");
  if (props != nullptr) {
    if (!props->is_object()) Fail(where, "properties", "an object is expected");
    for (const auto& [key, value] : props->items()) {
      bag.Set(key, ParseValue(pictures, value, where, key));
    }
  }
  return form.AddUserControl(where.control, kind, std::move(object),
                             props != nullptr ? &bag : nullptr);
}

// The surfaces the file's form (two: its frame and its background) and controls (one for a box
// or a hosted control) would take, added up before anything is made: the file is refused at the
// key that would take pictures and surfaces together past the budget for pixels. Values that are
// not numbers are left to the reading that follows, which refuses them.
void CountSurfaces(const Form& form, const Json& root, const std::string& file) {
  const std::int32_t n = Application::Get().Scale();
  std::uint64_t bytes = 0;
  const auto pixels = [](const Json& entry, const char* key, float otherwise) {
    const auto it = entry.find(key);
    const double twips = it != entry.end() && it->is_number() ? it->get<double>() : otherwise;
    return TwipsToPixels(twips);
  };
  const auto count = [&](std::int32_t w, std::int32_t h, unsigned copies, const Where& where,
                         std::string_view key) {
    // A size no surface may have is refused by the reading, with its own message.
    if (w > kMaxSurfaceSide || h > kMaxSurfaceSide || std::int64_t{w} * h > kMaxSurfacePixels) {
      return;
    }
    LimitSurface(&w, &h, n);
    bytes += std::uint64_t{static_cast<std::uint32_t>(w)} * static_cast<std::uint32_t>(h) *
             static_cast<std::uint32_t>(n * n) * sizeof(std::uint32_t) * copies;
    if (!gdi::PixelBytesAvailable(bytes)) Fail(where, key, PixelBudgetShortfall(bytes));
  };
  const auto formIt = root.find("form");
  const Json empty = Json::object();
  const Json& f = formIt != root.end() && formIt->is_object() ? *formIt : empty;
  count(pixels(f, "clientWidth", form.ClientWidth()),
        pixels(f, "clientHeight", form.ClientHeight()), 2, Where{file, ""}, "clientHeight");
  const auto controls = root.find("controls");
  if (controls == root.end() || !controls->is_array()) return;
  for (std::size_t i = 0; i < controls->size(); ++i) {
    const Json& c = (*controls)[i];
    if (!c.is_object() || c.value("kind", Json()) == "Label") continue;
    const Json name = c.value("name", Json());
    const Where where{file, name.is_string() ? name.get<std::string>() : fmt::format("#{}", i + 1)};
    count(pixels(c, "width", 0), pixels(c, "height", 0), 1, where, "height");
  }
}

void LoadInto(Form& form, const Json& root, const formfile::PictureSources& pictures,
              const std::string& file) {
  const Where formWhere{file, ""};
  if (!root.is_object()) Fail(formWhere, "(top)", "the file must hold a JSON object");
  Entry top(root, formWhere, pictures);
  const Json* formJson = top.Get("form");
  const Json* controlsJson = top.Get("controls");
  if (formJson != nullptr && !formJson->is_object())
    Fail(formWhere, "form", "an object is expected");
  if (controlsJson != nullptr && !controlsJson->is_array()) {
    Fail(formWhere, "controls", "an array is expected");
  }
  CountSurfaces(form, root, file);
  if (formJson != nullptr) {
    Entry e(*formJson, formWhere, pictures);
    ReadFormEntry(e, form);
  }
  if (controlsJson == nullptr) return;
  for (std::size_t i = 0; i < controlsJson->size(); ++i) {
    const Json& c = (*controlsJson)[i];
    Where where{file, fmt::format("#{}", i + 1)};
    if (!c.is_object()) Fail(where, "(entry)", "a control is a JSON object");
    if (!c.contains("name") || !c["name"].is_string() || c["name"].get<std::string>().empty()) {
      Fail(where, "name", "every control needs a name");
    }
    where.control = c["name"].get<std::string>();
    if (form.FindControl(where.control) != nullptr) Fail(where, "name", "the name is used twice");
    if (!c.contains("kind") || !c["kind"].is_string()) Fail(where, "kind", "the kind is missing");
    Entry e(c, where, pictures);
    e.Get("name");
    const std::string kind = *e.Text("kind");
    const BuiltInKind* builtIn = FindBuiltIn(kind);
    Control& control = builtIn != nullptr ? builtIn->add(form, where.control)
                                          : AddUserControlEntry(e, form, kind, pictures);
    if (builtIn == nullptr || builtIn->placed) {
      ReadPlacement(e, control);
      ReadKeys(e, formfile::kControlKeys, control);
    }
    if (builtIn != nullptr) builtIn->read(e, control);
    control.SetFileExtras(e.Extras());
  }
  for (const auto& control : form.Controls()) {
    const auto* label = dynamic_cast<const Label*>(control.get());
    if (label != nullptr && !label->LabelForControl().empty() && label->LabelFor() == nullptr) {
      Fail(Where{file, label->Name()}, "labelFor",
           fmt::format("there is no control named '{}'", label->LabelForControl()));
    }
  }
  // Stored properties load now, so that a control that cannot load fails the form's load.
  for (const auto& control : form.Controls()) {
    auto* site = dynamic_cast<UserControlSite*>(control.get());
    if (site == nullptr) continue;
    try {
      site->Start();
    } catch (const RuntimeError& error) {
      Fail(Where{file, site->Name()}, "properties", error.what());
    }
  }
}

// How deeply a form file may nest its objects and arrays.
constexpr int kMaxNesting = 64;
struct TooDeep {};
struct DuplicateKey {
  std::string key;
};

// The parser calls back as each object or array opens, with the depth it opens at: past the
// limit the parse stops there, before anything deeper is read. A key an object already has stops
// it too: the parser would keep the last one silently, where the writer may have meant either.
Json ParseChecked(std::string_view json) {
  std::vector<std::set<std::string, std::less<>>> keys;  // of each object open, innermost last
  return Json::parse(json, [&keys](int depth, Json::parse_event_t event, Json& parsed) {
    const bool opens =
        event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
    if (opens && depth >= kMaxNesting) throw TooDeep{};
    if (event == Json::parse_event_t::object_start) keys.emplace_back();
    if (event == Json::parse_event_t::object_end) keys.pop_back();
    if (event == Json::parse_event_t::key &&
        !keys.back().insert(parsed.get<std::string>()).second) {
      throw DuplicateKey{parsed.get<std::string>()};
    }
    return true;
  });
}

// The parser's message without its "[json.exception...]" tag.
std::string_view Reason(const Json::exception& error) {
  std::string_view what = error.what();
  const std::size_t tag = what.find("] ");
  return tag == std::string_view::npos ? what : what.substr(tag + 2);
}

void LoadFromText(Form& form, std::string_view json, const formfile::PictureSources& pictures,
                  const std::string& file) {
  if (json.size() > kMaxFormFileBytes) {
    throw RuntimeError(kErrFormFile, fmt::format("{}: larger than the {} MB a form file may have",
                                                 file, kMaxFormFileBytes >> 20));
  }
  Json root;
  try {
    root = ParseChecked(json);
  } catch (const TooDeep&) {
    throw RuntimeError(kErrFormFile,
                       fmt::format("{}: nested more than {} levels deep", file, kMaxNesting));
  } catch (const DuplicateKey& duplicate) {
    throw RuntimeError(kErrFormFile, fmt::format("{}: the key '{}' is given twice in one object",
                                                 file, duplicate.key));
  } catch (const Json::out_of_range& error) {
    throw RuntimeError(kErrFormFile,
                       fmt::format("{}: a number out of range: {}", file, Reason(error)));
  } catch (const Json::exception& error) {
    throw RuntimeError(kErrFormFile, fmt::format("{}: not valid JSON: {}", file, Reason(error)));
  }
  try {
    LoadInto(form, root, pictures, file);
  } catch (...) {
    form.RemoveAllControls();
    throw;
  }
}

}  // namespace

void LoadFormFromText(Form& form, std::string_view json, std::string_view fileLabel,
                      const PictureResolver& builtIn) {
  LoadFromText(form, json, {{}, builtIn}, std::string(fileLabel));
}

void LoadForm(Form& form, const std::filesystem::path& path, const PictureResolver& builtIn) {
  const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
  LoadFromText(form, ReadFile(path, kMaxFormFileBytes, "a form file"), {folder, builtIn},
               path.string());
}

void SaveForm(Form& form, const std::filesystem::path& path) {
  const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
  const std::string file = path.string();
  Json root = Json::object();
  Json f = Json::object();
  f["name"] = form.Name();
  const Writer formWriter{folder, Where{file, ""}};
  WriteKeys(f, formfile::kFormKeys, form, formWriter);
  WriteKeys(f, formfile::kFormPlacementKeys,
            {form.ClientWidth(), form.ClientHeight(), form.Left(), form.Top()}, formWriter);
  MergeExtras(f, form.FileExtras());
  root["form"] = f;
  Json controls = Json::array();
  for (const auto& control : form.Controls()) {
    const Writer writer{folder, Where{file, control->Name()}};
    Json c = Json::object();
    c["name"] = control->Name();
    c["kind"] = std::string(control->Kind());
    const BuiltInKind* builtIn = FindBuiltIn(control->Kind());
    if (builtIn != nullptr) {
      builtIn->write(c, *control, writer);
    } else {
      // Every other kind is a user control's.
      const PropertyBag bag = static_cast<UserControlSite&>(*control).Save();
      Json props = Json::object();
      for (const auto& [key, value] : bag.Entries())
        props[key] = ValueJson(folder, value, writer.where, key);
      c["properties"] = props;
    }
    if (builtIn == nullptr || builtIn->placed) {
      WriteKeys(c, formfile::kPlacementKeys,
                {control->Left(), control->Top(), control->Width(), control->Height()}, writer);
      WriteKeys(c, formfile::kControlKeys, *control, writer);
    }
    MergeExtras(c, control->FileExtras());
    controls.push_back(c);
  }
  root["controls"] = controls;
  const std::string text = root.dump(2) + "\n";

  WriteFile(path, text);
}

}  // namespace forms
