// Reading a fuzzer's bytes as typed values (past the end every read gives zeros), and the tests'
// count of live raster-layer objects.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "tests/support/pictures.h"

namespace fuzz {

class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool Empty() const { return pos_ >= size_; }
  template <typename T>
  T Take() {
    T value{};
    const std::size_t n = std::min(sizeof(T), size_ - std::min(pos_, size_));
    std::memcpy(&value, data_ + pos_, n);
    pos_ += sizeof(T);
    return value;
  }
  // A piece of at most `most` bytes, its length read first.
  std::string_view Text(std::size_t most) {
    const std::size_t want = std::min<std::size_t>(Take<std::uint8_t>(), most);
    const std::size_t start = std::min(pos_, size_);
    const std::size_t n = std::min(want, size_ - start);
    pos_ = start + n;
    return {reinterpret_cast<const char*>(data_ + start), n};
  }
  // Everything not read yet.
  std::string_view Rest() {
    const std::size_t start = std::min(pos_, size_);
    pos_ = size_;
    return {reinterpret_cast<const char*>(data_ + start), size_ - start};
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

}  // namespace fuzz
