#include "platform/forms/pictures/bitmap_file.h"

#include <fmt/format.h>

#include <array>
#include <bit>
#include <vector>

#include "platform/forms/error.h"
#include "platform/forms/pictures/icon_alpha.h"
#include "platform/gdi/scoped.h"

namespace forms {

namespace {

constexpr std::uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3;
constexpr std::int64_t kFileHeader = 14;
constexpr std::array<std::uint32_t, 3> kNoMasks{};

[[noreturn]] void Refuse(std::string_view name, std::string_view why) {
  throw RuntimeError(kErrInvalidPicture, fmt::format("{}: {}", name, why));
}

std::uint32_t Le(const std::uint8_t* b, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[i];
  return v;
}

// One channel of a bit-field pixel, widened to eight bits as v * 255 / (2^bits - 1) rounded
// down, the widening pictures have always had here.
struct Channel {
  std::uint32_t mask = 0;
  int shift = 0, bits = 0;

  explicit Channel(std::uint32_t m) : mask(m) {
    if (mask == 0) return;
    shift = std::countr_zero(mask);
    bits = std::popcount(mask);
  }
  std::uint32_t Of(std::uint32_t pixel) const {
    if (bits == 0) return 0;
    const std::uint32_t v = (pixel & mask) >> shift;
    if (bits >= 8) return v >> (bits - 8);
    return v * 255 / ((1u << bits) - 1);
  }
};

// What the file's header says of its pixels.
struct Layout {
  std::int32_t width = 0, height = 0;
  bool topDown = false;
  int bitCount = 0;
  std::uint32_t compression = kRgb;
  std::array<std::uint32_t, 3> masks{};  // red, green, blue
  std::vector<std::uint32_t> palette;    // 0x00BBGGRR
  std::int64_t dataOffset = 0;
};

class Input {
 public:
  Input(PictureStream& in, std::string_view name) : in_(in), name_(name) {}
  // `count` bytes at `at`, or the refusal "cut short".
  void At(std::int64_t at, void* out, std::size_t count) {
    if (!in_.Seek(at) || in_.Read(out, count) != count) Fail("is cut short");
  }
  std::uint32_t Le32(std::int64_t at) {
    std::uint8_t b[4];
    At(at, b, 4);
    return Le(b, 4);
  }
  std::uint32_t Le16(std::int64_t at) {
    std::uint8_t b[2];
    At(at, b, 2);
    return Le(b, 2);
  }
  bool Next(void* out, std::size_t count) { return Some(out, count) == count; }
  std::size_t Some(void* out, std::size_t count) { return in_.Read(out, count); }
  [[noreturn]] void Fail(std::string_view why) const {
    Refuse(name_, fmt::format("the BMP file {}", why));
  }

 private:
  PictureStream& in_;
  std::string_view name_;
};

Layout ReadLayout(Input& in) {
  Layout l;
  l.dataOffset = in.Le32(10);
  const std::uint32_t headerSize = in.Le32(kFileHeader);
  if (headerSize == 12) {
    l.width = static_cast<std::int32_t>(in.Le16(18));
    l.height = static_cast<std::int32_t>(in.Le16(20));
    l.bitCount = static_cast<int>(in.Le16(24));
  } else if (headerSize >= 40) {
    l.width = static_cast<std::int32_t>(in.Le32(18));
    l.height = static_cast<std::int32_t>(in.Le32(22));
    l.bitCount = static_cast<int>(in.Le16(28));
    l.compression = in.Le32(30);
    // Bit fields follow the 40 bytes, as part of a larger header or on their own.
    if (l.compression == kBitFields && headerSize != 64) {
      for (int i = 0; i < 3; ++i) l.masks[i] = in.Le32(kFileHeader + 40 + 4 * i);
    }
  } else {
    in.Fail(fmt::format("has a header of {} bytes, which is no BMP header", headerSize));
  }
  if (l.width <= 0 || l.height == 0) in.Fail("has no pixels");
  l.topDown = l.height < 0;
  if (l.topDown) l.height = -l.height;
  switch (l.bitCount) {
    case 1:
    case 4:
    case 8:
    case 15:
    case 16:
    case 24:
    case 32:
      break;
    default:
      in.Fail(fmt::format("has {} bits a pixel", l.bitCount));
  }
  if (l.compression > kBitFields || (l.compression == kRle8 && l.bitCount != 8) ||
      (l.compression == kRle4 && l.bitCount != 4)) {
    in.Fail(fmt::format("uses compression {} with {} bits a pixel", l.compression, l.bitCount));
  }
  if (l.bitCount <= 8) {
    // The count of entries where it says one up to 256, else 256; an entry the file does not
    // hold stays white.
    std::uint32_t used = headerSize >= 40 ? in.Le32(46) : 0;
    if (used == 0 || used > 256) used = 256;
    l.palette.assign(used, 0x00FFFFFF);
    const std::size_t entry = headerSize == 12 ? 3 : 4;
    in.At(kFileHeader + headerSize, nullptr, 0);
    for (std::uint32_t& colour : l.palette) {
      std::uint8_t bgr[4];
      if (!in.Next(bgr, entry)) break;
      colour = bgr[2] | (bgr[1] << 8u) | (static_cast<std::uint32_t>(bgr[0]) << 16);
    }
  } else if (l.bitCount > 16 && (l.compression == kRgb || l.masks == kNoMasks)) {
    l.masks = {0xFF0000, 0xFF00, 0xFF};
  } else if (l.compression == kRgb) {
    l.masks = {0x7C00, 0x03E0, 0x001F};
  } else if (l.masks == kNoMasks) {  // bit fields of nothing: the 16-bit layout, 5-6-5
    l.masks = {0xF800, 0x07E0, 0x001F};
  }
  return l;
}

std::int64_t Stride(std::int64_t bytesPerRow) {
  return (bytesPerRow + 3) / 4 * 4;
}

std::uint32_t Colour(const Layout& l, std::uint32_t index, Input& in) {
  if (index >= l.palette.size()) in.Fail("has a pixel whose colour is not in its palette");
  return l.palette[index];
}

// RLE8 or RLE4 into rows of colour indices, bottom row first, as the runs say: a run or a
// stretch past the end of a row goes on into the next, one below the picture is dropped, and
// pixels no run reaches keep index 0.
void ReadRunLengths(const Layout& l, Input& in, gdi::PixelSurface out) {
  const std::int64_t pitch = Stride(l.width), size = pitch * l.height;
  std::vector<std::uint8_t> indices(static_cast<std::size_t>(size));
  std::int64_t row = size - pitch, offset = 0;
  const bool rle8 = l.compression == kRle8;
  const auto put = [&](std::uint32_t index) {
    const std::int64_t at = row + offset++;
    if (at >= 0 && at < size)
      indices[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(index);
  };
  const auto byte = [&] {
    std::uint8_t b = 0;
    if (!in.Next(&b, 1)) in.Fail("ends inside its runs");
    return b;
  };
  for (bool ended = false; !ended;) {
    std::uint32_t count = byte();
    if (count != 0) {  // a run of one index, or of two alternating
      const std::uint32_t pair = byte();
      for (std::uint32_t i = 0; i < count; ++i) {
        put(rle8 ? pair : (i % 2 == 0 ? pair >> 4 : pair & 0x0F));
      }
      continue;
    }
    switch (count = byte()) {
      case 0:  // end of a row
        offset = 0;
        row -= pitch;
        break;
      case 1:  // end of the picture
        ended = true;
        break;
      case 2:  // move right and down
        offset += byte();
        row -= std::int64_t{byte()} * pitch;
        break;
      default: {  // indices as they stand, padded to an even number of bytes
        std::uint32_t pair = 0;
        for (std::uint32_t i = 0; i < count; ++i) {
          if (rle8) {
            put(byte());
          } else {
            if (i % 2 == 0) pair = byte();
            put(i % 2 == 0 ? pair >> 4 : pair & 0x0F);
          }
        }
        const std::uint32_t bytes = rle8 ? count : (count + 1) / 2;
        if (bytes % 2 != 0) byte();
      }
    }
  }
  for (std::int32_t y = 0; y < l.height; ++y) {
    std::uint32_t* target = out.pixels + static_cast<std::size_t>(y) * out.stride;
    const std::uint8_t* source = indices.data() + y * pitch;
    for (std::int32_t x = 0; x < l.width; ++x) target[x] = Colour(l, source[x], in);
  }
}

// Uncompressed rows, each padded to four bytes, bottom row first unless the picture is
// top-down.
void ReadRows(const Layout& l, Input& in, gdi::PixelSurface out) {
  const int storedBits = l.bitCount == 15 ? 16 : l.bitCount;
  const std::int64_t rowBytes = (std::int64_t{l.width} * storedBits + 7) / 8;
  const std::int64_t stride = Stride(rowBytes);
  // Rows of fewer than eight bits a pixel may end where their pixels do.
  const std::int64_t needed = l.bitCount < 8 ? rowBytes : stride;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(stride));
  const int pixelBytes = storedBits / 8;
  const Channel red(l.masks[0]), green(l.masks[1]), blue(l.masks[2]);
  // The common 5-6-5 layout has always widened its green as v * 97 / 24 rounded down here.
  const bool rgb565 =
      storedBits == 16 && l.masks == std::array<std::uint32_t, 3>{0xF800, 0x07E0, 0x001F};
  for (std::int32_t i = 0; i < l.height; ++i) {
    const std::int32_t y = l.topDown ? i : l.height - 1 - i;
    if (in.Some(bytes.data(), bytes.size()) < static_cast<std::size_t>(needed)) {
      in.Fail("is cut short");
    }
    std::uint32_t* target = out.pixels + static_cast<std::size_t>(y) * out.stride;
    for (std::int32_t x = 0; x < l.width; ++x) {
      if (l.bitCount <= 8) {
        const std::int64_t bit = std::int64_t{x} * l.bitCount;
        const std::uint32_t index =
            (bytes[static_cast<std::size_t>(bit / 8)] >> (8 - l.bitCount - bit % 8)) &
            ((1u << l.bitCount) - 1);
        target[x] = Colour(l, index, in);
      } else {
        const std::uint32_t p = Le(&bytes[static_cast<std::size_t>(x) * pixelBytes], pixelBytes);
        const std::uint32_t g = rgb565 ? ((p >> 5) & 0x3F) * 97 / 24 : green.Of(p);
        target[x] = red.Of(p) | (g << 8) | (blue.Of(p) << 16);
      }
    }
  }
}

}  // namespace

gdi::HBITMAP DecodeBmp(PictureStream& stream, std::string_view name) {
  Input in(stream, name);
  const Layout layout = ReadLayout(in);
  in.At(layout.dataOffset, nullptr, 0);
  const gdi::HBITMAP bitmap = gdi::CreateBitmap(layout.width, layout.height, 1, 32, nullptr);
  const gdi::PixelSurface surface = gdi::GetBitmapSurface(bitmap);
  if (surface.pixels == nullptr) Refuse(name, "no memory for its pixels");
  try {
    if (layout.compression == kRle8 || layout.compression == kRle4) {
      ReadRunLengths(layout, in, surface);
    } else {
      ReadRows(layout, in, surface);
    }
  } catch (...) {
    gdi::DeleteObject(bitmap);
    throw;
  }
  return bitmap;
}

namespace {

// The image an icon file shows, read as the directory and its bitmap header say.
class IconReader {
 public:
  IconReader(std::span<const std::uint8_t> file, std::string_view name)
      : file_(file), name_(name) {}

  std::uint32_t Le(std::size_t at, int bytes) const {
    if (at > file_.size() || file_.size() - at < static_cast<std::size_t>(bytes)) {
      Fail("is cut short");
    }
    return forms::Le(file_.data() + at, bytes);
  }
  // The next byte of the image, or the refusal.
  std::uint8_t Next() {
    if (at_ >= file_.size()) Fail("is cut short");
    return file_[at_++];
  }
  // Padding at a row's end, which the file need not hold at its very end.
  void Skip(std::size_t count) { at_ = std::min(file_.size(), at_ + count); }
  void MoveTo(std::size_t at) { at_ = at; }
  [[noreturn]] void Fail(std::string_view why) const {
    Refuse(name_, fmt::format("the icon file {}", why));
  }

 private:
  std::span<const std::uint8_t> file_;
  std::string_view name_;
  std::size_t at_ = 0;
};

std::size_t Padding(std::int64_t rowBytes) {
  return static_cast<std::size_t>(Stride(rowBytes) - rowBytes);
}

}  // namespace

gdi::HICON DecodeIcon(std::span<const std::uint8_t> file, std::string_view name) {
  IconReader in(file, name);
  std::size_t image = 0;
  std::uint32_t most = 0;
  for (std::uint32_t i = 0, count = in.Le(4, 2); i < count; ++i) {
    const std::size_t entry = 6 + std::size_t{16} * i;
    std::uint32_t colours = in.Le(entry + 2, 1);
    if (colours == 0) colours = 256;
    if (colours > most) most = colours, image = in.Le(entry + 12, 4);
  }
  if (in.Le(image, 4) != 40) in.Fail("holds an image that is not a bitmap");
  const auto width = static_cast<std::int32_t>(in.Le(image + 4, 4));
  const auto fullHeight = static_cast<std::int32_t>(in.Le(image + 8, 4));
  const int bitCount = static_cast<int>(in.Le(image + 14, 2));
  if (in.Le(image + 16, 4) != kRgb) in.Fail("holds a compressed image");
  if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24 && bitCount != 32) {
    in.Fail(fmt::format("holds an image of {} bits a pixel", bitCount));
  }
  // The bitmap's height counts the mask below the colours.
  const std::int32_t height = fullHeight / 2;
  if (width <= 0 || width > 0xFFFFFF || height <= 0) in.Fail("holds an image of no pixels");
  // Palette entries are taken whole, the fourth byte as the alpha under the mask.
  std::array<std::uint32_t, 256> palette{};
  in.MoveTo(image + 40);
  if (bitCount <= 8) {
    std::uint32_t used = in.Le(image + 32, 4);
    if (used == 0) used = 1u << bitCount;
    if (used > palette.size()) in.Fail("has more than 256 colours in its palette");
    for (std::uint32_t i = 0; i < used; ++i) {
      std::uint32_t entry = 0;
      for (int b = 0; b < 4; ++b) entry |= std::uint32_t{in.Next()} << (8 * b);
      // 0xAARRGGBB as stored, made 0xAABBGGRR.
      palette[i] = (entry & 0xFF00FF00) | ((entry >> 16) & 0xFF) | ((entry & 0xFF) << 16);
    }
  }
  const auto w = static_cast<std::size_t>(width), h = static_cast<std::size_t>(height);
  std::vector<std::uint32_t> pixels(w * h);
  const std::int64_t rowBytes = (std::int64_t{width} * bitCount + 7) / 8;
  for (std::size_t y = h; y-- > 0;) {  // bottom row first
    std::uint32_t* row = pixels.data() + y * w;
    std::uint32_t bits = 0;
    for (std::size_t x = 0; x < w; ++x) {
      if (bitCount <= 8) {
        const std::size_t perByte = 8 / static_cast<std::size_t>(bitCount);
        if (x % perByte == 0) bits = in.Next();
        row[x] = palette[(bits >> (8 - bitCount)) & 0xFF];
        bits = (bits << bitCount) & 0xFF;
      } else {
        std::uint32_t p = 0;
        for (int b = 0; b < bitCount / 8; ++b) p |= std::uint32_t{in.Next()} << (8 * b);
        row[x] = (p & 0xFF00FF00) | ((p >> 16) & 0xFF) | ((p & 0xFF) << 16);
      }
    }
    if (bitCount != 32) in.Skip(Padding(rowBytes));
  }
  // The AND mask: a pixel whose bit is clear is opaque.
  const std::int64_t maskBytes = (std::int64_t{width} + 7) / 8;
  for (std::size_t y = h; y-- > 0;) {
    std::uint32_t* row = pixels.data() + y * w;
    std::uint32_t bits = 0;
    for (std::size_t x = 0; x < w; ++x) {
      if (x % 8 == 0) bits = in.Next();
      if ((bits & 0x80) == 0) row[x] |= 0xFF000000;
      bits = (bits << 1) & 0xFF;
    }
    in.Skip(Padding(maskBytes));
  }
  KeepIconAlpha(file, width, height, pixels.data());
  // The icon takes a copy of the colour bitmap.
  const gdi::ScopedObject colour(gdi::CreateBitmap(width, height, 1, 32, pixels.data()));
  gdi::ICONINFO info;
  info.hbmColor = colour.get();
  const gdi::HICON icon = gdi::CreateIconIndirect(&info);
  if (!icon) Refuse(name, "no memory for its pixels");
  return icon;
}

}  // namespace forms
