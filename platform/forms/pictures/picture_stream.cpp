#include "platform/forms/pictures/picture_stream.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace forms {

PictureStream::PictureStream(FilePtr file) : file_(std::move(file)) {}

PictureStream::PictureStream(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

std::size_t PictureStream::Read(void* out, std::size_t count) {
  if (file_) return std::fread(out, 1, count, file_.get());
  const std::size_t got = std::min(count, bytes_.size() - at_);
  if (got > 0) std::memcpy(out, bytes_.data() + at_, got);
  at_ += got;
  return got;
}

bool PictureStream::Seek(std::int64_t at) {
  if (at < 0) return false;
  if (file_) return ::fseeko(file_.get(), static_cast<off_t>(at), SEEK_SET) == 0;
  if (static_cast<std::uint64_t>(at) > bytes_.size()) return false;
  at_ = static_cast<std::size_t>(at);
  return true;
}

std::int64_t PictureStream::Size() {
  if (!file_) return static_cast<std::int64_t>(bytes_.size());
  struct stat status {};
  if (::fstat(::fileno(file_.get()), &status) != 0) return -1;
  return status.st_size;
}

}  // namespace forms
