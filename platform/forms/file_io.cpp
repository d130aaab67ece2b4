#include "platform/forms/file_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/forms/error.h"

namespace forms {

std::string FileErrorDetail(const std::filesystem::path& path, int errnum) {
  return path.string() + ": " + std::strerror(errnum);
}

std::string ReadFile(const std::filesystem::path& path) {
  const auto fail = [&](int errnum) {
    throw RuntimeError(errnum == ENOENT ? kErrFileNotFound : kErrPathAccess,
                       FileErrorDetail(path, errnum));
  };
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                       &std::fclose);
  if (!file) fail(errno);
  std::string bytes;
  char chunk[65536];
  for (;;) {
    const std::size_t got = std::fread(chunk, 1, sizeof chunk, file.get());
    bytes.append(chunk, got);
    if (got < sizeof chunk) break;
  }
  // A folder opens, but reading it fails (EISDIR).
  if (std::ferror(file.get())) fail(errno);
  return bytes;
}

}  // namespace forms
