// Form files: a form, its controls and each user control's property store, as JSON.
//
//   { "form": { "name": "Form1", KEY: VALUE, ... },
//     "controls": [ { "kind": "Label" | "TextBox" | "ImageList" | a registered user control kind,
//                     "name": "Text1", KEY: VALUE, ...,
//                     a user control: "properties": { NAME: STORED, ... } }, ... ] }
//
//   KEY: VALUE  the rows of the entry's tables in form_keys.h, each with how its value is written
//               (positions and sizes in twips).
//   STORED:     an integer, a string, true/false, { "color": COLOUR }, { "font": FONT } or
//               { "picture": "relative/path.png" }, COLOUR and FONT written as in form_keys.h.
//
// Pictures are paths relative to the form file's folder (or names a picture resolver knows); a
// path that leaves the folder is refused. Keys this runtime does not know are kept and written back
// on save.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/forms/form.h"

namespace forms {

// The largest form file the loader reads.
inline constexpr std::uint64_t kMaxFormFileBytes = std::uint64_t{16} << 20;

// Where the pictures a form file names come from, after the form file's own folder: the
// resolver returns the picture of a name, or null for a name it does not have (pictures built
// into a program, say).
using PictureResolver = std::function<PicturePtr(std::string_view name)>;

// Fills `form` (which has no controls yet) from the file. Each picture it names is looked up in
// the file's folder first, then given to `builtIn`. A malformed file raises 31037 with one
// message naming the file, the control and the key; a control whose stored properties fail to
// load fails the whole load, and the form is left without controls.
void LoadForm(Form& form, const std::filesystem::path& path, const PictureResolver& builtIn = {});
// The same from text in memory, which has no folder: its pictures come from `builtIn` alone.
void LoadFormFromText(Form& form, std::string_view json, std::string_view fileLabel,
                      const PictureResolver& builtIn);
// Writes the form and every user control's OnWriteProperties to `path` (as WriteOutputFile
// does: the old file stays whole until the new one is). Raises 75 naming the file and why when
// it cannot be written and 31037 when a picture lies outside the form file's folder.
void SaveForm(Form& form, const std::filesystem::path& path);

}  // namespace forms
