// Files named from outside, and the wording of a file's error: the path and the system's reason.
//
// Input (form files, scripts, pictures) is taken from regular files only: a folder, FIFO, device
// or socket is refused from its status, before it is opened (opening a FIFO would wait for a
// writer) and before anything is allocated for its contents.
//
// Output (screenshots, form saves) is written so that a reader only ever finds the old file or
// the whole new one: into a temporary file beside the target (a random name, made only where no
// file is), flushed to the disk and checked, then renamed over it. The target keeps its
// permissions and owner; a symbolic link is written through to the file it names. A target its
// user may not write is refused. Written in place, as a shell redirection would write them:
// devices and FIFOs (/dev/stdout, a pipe; one that nobody reads fails at once), a file in a
// folder that takes no new file, and another user's file whose owner a replacement could not
// keep. No path may hold a NUL byte.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace forms {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Opens a regular file for reading. Raises 53 "File not found" when it does not exist and 75
// "Path/File access error" otherwise: "PATH: is a folder", "PATH: is not a regular file", or
// FileErrorDetail ("Permission denied", "Too many levels of symbolic links", ...).
FilePtr OpenFile(const std::filesystem::path& path);

// The bytes of a regular file of at most `limit` bytes; a larger one raises 75 with "PATH:
// larger than the N MB <what> may have", before any of it is read. Other failures as OpenFile.
std::string ReadFile(const std::filesystem::path& path, std::uint64_t limit, std::string_view what);

// Writes `bytes` as the whole of `path`, as described above. Raises 75 with FileErrorDetail (or
// "PATH: is a folder"); the old file is then as it was.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

// "PATH: reason", the reason being the system's text for the error number `errnum`.
std::string FileErrorDetail(const std::filesystem::path& path, int errnum);

}  // namespace forms
