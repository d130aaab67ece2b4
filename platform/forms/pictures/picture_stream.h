// The bytes of a picture file as its decoders read them: an open file read as they go, or bytes
// already in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/forms/files/file_io.h"

namespace forms {

class PictureStream {
 public:
  explicit PictureStream(FilePtr file);
  explicit PictureStream(std::span<const std::uint8_t> bytes);

  // Up to `count` bytes from the position, which moves past them; fewer at the end.
  std::size_t Read(void* out, std::size_t count);
  // Moves to byte `at` from the start; false (the position unchanged) outside the file.
  bool Seek(std::int64_t at);
  // The number of bytes in all, -1 when it cannot be told.
  std::int64_t Size();

 private:
  FilePtr file_;
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

}  // namespace forms
