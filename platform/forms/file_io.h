// Whole files read at once, and the wording of a file's error: the path and the system's reason.
#pragma once

#include <filesystem>
#include <string>

namespace forms {

// The bytes of the file. Raises 53 "File not found" when it does not exist and 75
// "Path/File access error" when it cannot be read, each with FileErrorDetail.
std::string ReadFile(const std::filesystem::path& path);

// "PATH: reason", the reason being the system's text for the error number `errnum`.
std::string FileErrorDetail(const std::filesystem::path& path, int errnum);

}  // namespace forms
