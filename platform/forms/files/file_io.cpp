#include "platform/forms/files/file_io.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "platform/forms/error.h"
#include "platform/gdi/utf8.h"

namespace forms {

namespace fs = std::filesystem;

std::string FileErrorDetail(const fs::path& path, int errnum) {
  return path.string() + ": " + std::strerror(errnum);
}

namespace {

[[noreturn]] void FailReading(const fs::path& path, int error) {
  throw RuntimeError(error == ENOENT ? kErrFileNotFound : kErrPathAccess,
                     FileErrorDetail(path, error));
}

// Refuses what is not a regular file, by its status.
void RequireRegular(const fs::path& path, const struct stat& status) {
  if (S_ISREG(status.st_mode)) return;
  const char* what = S_ISDIR(status.st_mode) ? "is a folder" : "is not a regular file";
  throw RuntimeError(kErrPathAccess, fmt::format("{}: {}", path.string(), what));
}

std::string Megabytes(std::uint64_t bytes) {
  return bytes % (1 << 20) == 0 ? fmt::format("{} MB", bytes >> 20)
                                : fmt::format("{} bytes", bytes);
}

[[noreturn]] void FailWriting(const fs::path& path, int error) {
  throw RuntimeError(kErrPathAccess, FileErrorDetail(path, error));
}

// The file a path names once every symbolic link on its end is followed (a link to a file not
// there yet names where that file goes). Fails with ELOOP for a loop, as the system would.
fs::path FollowLinks(const fs::path& path) {
  fs::path target = path;
  for (int hops = 0;; ++hops) {
    struct stat status {};
    if (::lstat(target.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return target;
    if (hops == 40) FailWriting(path, ELOOP);
    std::string link(PATH_MAX, '\0');
    const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
    if (n < 0) FailWriting(path, errno);
    link.resize(static_cast<std::size_t>(n));
    target = fs::path(link).is_absolute() ? fs::path(link) : target.parent_path() / link;
  }
}

// Writes everything to `fd`; false (with errno) on the first failure.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The path as a message may show it: a NUL byte as "\0".
std::string Shown(const fs::path& path) {
  std::string shown;
  for (const char c : path.native()) shown += c == '\0' ? std::string("\\0") : std::string(1, c);
  return shown;
}

// The system would take only the part of a path before a NUL: such a path names no file.
void RequireNoNul(const fs::path& path) {
  if (path.native().find('\0') == std::string::npos) return;
  throw RuntimeError(kErrPathAccess, Shown(path) + ": a file name cannot hold a NUL byte");
}

// Written in place, as a shell redirection would: a device, a FIFO, or a file whose folder takes
// no new file or whose owner a replacement could not keep. A FIFO is opened without waiting, so
// that one nobody reads fails at once.
void WriteInPlace(const fs::path& path, std::string_view bytes, bool regular) {
  const int fd =
      ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | (regular ? O_TRUNC : O_NONBLOCK));
  if (fd < 0 && errno == ENXIO) {
    throw RuntimeError(kErrPathAccess, path.string() + ": no process reads from this FIFO");
  }
  if (fd < 0) FailWriting(path, errno);
  if (!regular) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  const bool written = WriteAll(fd, bytes) && (!regular || ::fsync(fd) == 0);
  const int error = errno;
  if (::close(fd) != 0 && written) FailWriting(path, errno);
  if (!written) FailWriting(path, error);
}

// Makes a new file beside `target` with a random name no other file has (".NAME.XXXXXXXX.tmp",
// the NAME cut so that it stays within NAME_MAX). Returns its descriptor, or -1 with errno.
int CreateTemporary(const fs::path& folder, const std::string& name, fs::path* temp) {
  constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
  constexpr std::size_t kRandom = 8;
  constexpr std::size_t kAround = 2 + kRandom + 4;  // the two dots, the letters and ".tmp"
  const std::size_t room = NAME_MAX - kAround;
  const std::string kept = name.substr(0, gdi::FirstBytesOfCodePoints(name, room));
  for (int attempt = 0; attempt < 100; ++attempt) {
    unsigned char random[kRandom];
    if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) return -1;
    std::string unique;
    for (const unsigned char r : random) unique += kLetters[r % kLetters.size()];
    *temp = folder / fmt::format(".{}.{}.tmp", kept, unique);
    const int fd =
        ::open(temp->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

FilePtr OpenFile(const fs::path& path) {
  RequireNoNul(path);
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) FailReading(path, errno);
  RequireRegular(path, status);
  // Non-blocking, so that a FIFO put in its place meanwhile cannot hold the open; checked again
  // on what was opened.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) FailReading(path, errno);
  if (::fstat(fd, &status) != 0) {
    const int error = errno;
    ::close(fd);
    FailReading(path, error);
  }
  try {
    RequireRegular(path, status);
  } catch (...) {
    ::close(fd);
    throw;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  FilePtr file(::fdopen(fd, "rb"));
  if (!file) {
    const int error = errno;
    ::close(fd);
    FailReading(path, error);
  }
  return file;
}

std::string ReadFile(const fs::path& path, std::uint64_t limit, std::string_view what) {
  const FilePtr file = OpenFile(path);
  const auto tooLarge = [&] {
    return RuntimeError(kErrPathAccess, fmt::format("{}: larger than the {} {} may have",
                                                    path.string(), Megabytes(limit), what));
  };
  struct stat status {};
  if (::fstat(::fileno(file.get()), &status) == 0 &&
      static_cast<std::uint64_t>(status.st_size) > limit) {
    throw tooLarge();
  }
  std::string text;
  text.resize(static_cast<std::size_t>(status.st_size));
  std::size_t got = std::fread(text.data(), 1, text.size(), file.get());
  text.resize(got);
  // A file that grew since: read on, never past the limit.
  char chunk[4096];
  while (!std::ferror(file.get()) && !std::feof(file.get())) {
    const std::size_t n = std::fread(chunk, 1, sizeof chunk, file.get());
    if (text.size() + n > limit) throw tooLarge();
    text.append(chunk, n);
  }
  if (std::ferror(file.get())) FailReading(path, errno != 0 ? errno : EIO);
  return text;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
  RequireNoNul(path);
  struct stat status {};
  const bool exists = ::stat(path.c_str(), &status) == 0;
  if (!exists && errno != ENOENT) FailWriting(path, errno);
  if (exists && S_ISDIR(status.st_mode)) {
    throw RuntimeError(kErrPathAccess, fmt::format("{}: is a folder", path.string()));
  }
  if (exists && !S_ISREG(status.st_mode)) {
    WriteInPlace(path, bytes, false);
    return;
  }
  const fs::path target = FollowLinks(path);
  // A file its user may not write is not replaced, as a shell redirection would refuse it.
  if (exists && ::access(target.c_str(), W_OK) != 0) FailWriting(path, errno);

  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  fs::path temp;
  const int fd = CreateTemporary(folder, target.filename().string(), &temp);
  if (fd < 0) {
    // A folder that takes no new file (or a file system that makes none, as /proc) may still
    // hold a target that can be written.
    if (exists && (errno == EACCES || errno == EPERM || errno == ENOENT)) {
      WriteInPlace(path, bytes, true);
      return;
    }
    FailWriting(path, errno);
  }
  const auto abandon = [&](int error) {
    ::close(fd);
    ::unlink(temp.c_str());
    FailWriting(path, error);
  };
  if (exists) {
    if (::fchmod(fd, status.st_mode & 07777) != 0) abandon(errno);
    // The replacement would belong to this user: another user's file keeps its owner by being
    // written in place (the superuser can give the new file the old owner).
    if ((status.st_uid != ::geteuid() || status.st_gid != ::getegid()) &&
        ::fchown(fd, status.st_uid, status.st_gid) != 0) {
      ::close(fd);
      ::unlink(temp.c_str());
      WriteInPlace(path, bytes, true);
      return;
    }
  }
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) abandon(errno);
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    FailWriting(path, error);
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    FailWriting(path, error);
  }
  // The rename itself reaches the disk with the folder.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

}  // namespace forms
