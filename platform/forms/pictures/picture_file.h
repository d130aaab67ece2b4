// Loading a picture from a file already open, for callers that check what they opened.
#pragma once

#include <filesystem>

#include "platform/forms/files/file_io.h"
#include "platform/forms/pictures/picture.h"

namespace forms {

// LoadPicture from `file`, opened (OpenFile) as `path`: what is read is what was opened.
PicturePtr LoadPicture(FilePtr file, const std::filesystem::path& path);

}  // namespace forms
