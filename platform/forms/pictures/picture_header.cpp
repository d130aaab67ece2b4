#include "platform/forms/pictures/picture_header.h"

#include <fmt/format.h>

#include <array>
#include <cstdlib>
#include <optional>

#include "platform/forms/error.h"

namespace forms {

namespace {

[[noreturn]] void Refuse(std::string_view name, std::string_view why) {
  throw RuntimeError(kErrInvalidPicture, fmt::format("{}: {}", name, why));
}

// Reads from the stream at absolute offsets; every read is checked.
class Reader {
 public:
  Reader(PictureStream& in, std::string_view name, std::string_view kind)
      : in_(in), name_(name), kind_(kind) {}

  std::uint32_t U8(std::int64_t at) { return Bytes<1>(at)[0]; }
  std::uint32_t Le16(std::int64_t at) {
    const auto b = Bytes<2>(at);
    return b[0] | (b[1] << 8u);
  }
  std::uint32_t Be16(std::int64_t at) {
    const auto b = Bytes<2>(at);
    return (b[0] << 8u) | b[1];
  }
  std::uint32_t Le32(std::int64_t at) {
    const auto b = Bytes<4>(at);
    return b[0] | (b[1] << 8u) | (b[2] << 16u) | (static_cast<std::uint32_t>(b[3]) << 24u);
  }
  std::uint32_t Be32(std::int64_t at) {
    const auto b = Bytes<4>(at);
    return (static_cast<std::uint32_t>(b[0]) << 24u) | (b[1] << 16u) | (b[2] << 8u) | b[3];
  }
  [[noreturn]] void Fail(std::string_view why) const {
    Refuse(name_, fmt::format("the {} {}", kind_, why));
  }

 private:
  template <std::size_t N>
  std::array<std::uint32_t, N> Bytes(std::int64_t at) {
    std::array<std::uint8_t, N> raw{};
    if (!in_.Seek(at) || in_.Read(raw.data(), N) != N) {
      Fail("header is cut short");
    }
    std::array<std::uint32_t, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = raw[i];
    return out;
  }

  PictureStream& in_;
  std::string_view name_;
  std::string_view kind_;
};

std::int64_t Signed32(std::uint32_t v) {
  return static_cast<std::int32_t>(v);
}

// The kind from the first bytes, or nothing.
std::optional<PictureKind> KindOf(PictureStream& in) {
  std::array<std::uint8_t, 8> magic{};
  if (!in.Seek(0)) return std::nullopt;
  const std::size_t got = in.Read(magic.data(), magic.size());
  const auto starts = [&](std::initializer_list<std::uint8_t> bytes) {
    if (got < bytes.size()) return false;
    std::size_t i = 0;
    for (std::uint8_t b : bytes) {
      if (magic[i++] != b) return false;
    }
    return true;
  };
  if (starts({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'})) return PictureKind::Png;
  if (starts({0xFF, 0xD8, 0xFF})) return PictureKind::Jpeg;
  if (starts({'B', 'M'})) return PictureKind::Bmp;
  if (starts({0, 0, 1, 0})) return PictureKind::Ico;
  if (starts({0, 0, 2, 0})) return PictureKind::Cur;
  return std::nullopt;
}

// Width and height from the IHDR chunk, which comes first.
PictureHeader PngHeader(Reader& r) {
  if (r.Be32(12) != 0x49484452u) r.Fail("file does not begin with its IHDR chunk");
  return {PictureKind::Png, r.Be32(16), r.Be32(20)};
}

// BITMAPCOREHEADER (12 bytes, 16-bit sizes) or one of the BITMAPINFOHEADER family.
PictureHeader BmpHeader(Reader& r) {
  const std::uint32_t size = r.Le32(14);
  if (size == 12) return {PictureKind::Bmp, r.Le16(18), r.Le16(20)};
  // A negative height is a top-down picture of that many rows.
  return {PictureKind::Bmp, std::abs(Signed32(r.Le32(18))), std::abs(Signed32(r.Le32(22)))};
}

// The entry the decoder takes (the first with the most colours), and the size in its bitmap
// header: the directory's one-byte sizes need not agree with the data.
PictureHeader IconHeader(Reader& r, PictureKind kind) {
  const std::uint32_t count = r.Le16(4);
  std::int64_t offset = -1;
  std::uint32_t most = 0;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::int64_t entry = 6 + std::int64_t{16} * i;
    std::uint32_t colours = r.U8(entry + 2);
    if (colours == 0) colours = 256;
    if (colours > most) {
      most = colours;
      offset = r.Le32(entry + 12);
    }
  }
  if (offset < 0) r.Fail("file holds no image");
  if (r.Le32(offset) != 40) r.Fail("image is not a bitmap (icons holding PNG are not read)");
  // The bitmap's height counts the mask below the colours.
  const std::int64_t height = std::abs(Signed32(r.Le32(offset + 8)));
  return {kind, std::abs(Signed32(r.Le32(offset + 4))), (height + 1) / 2};
}

// The size in the first frame header (SOF0 to SOF15, but not DHT, JPG or DAC) before the scan.
PictureHeader JpegHeader(Reader& r) {
  std::int64_t at = 2;
  for (;;) {
    if (r.U8(at) != 0xFF) r.Fail("header is damaged: no marker where one belongs");
    std::uint32_t marker = r.U8(at + 1);
    while (marker == 0xFF) marker = r.U8(++at + 1);  // fill bytes
    at += 2;
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
    if (marker == 0xD9 || marker == 0xDA) r.Fail("file has no frame header before its data");
    const std::uint32_t length = r.Be16(at);
    const bool frame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) return {PictureKind::Jpeg, r.Be16(at + 5), r.Be16(at + 3)};
    if (length < 2) r.Fail("header is damaged: a segment shorter than its length field");
    at += length;
  }
}

const char* KindName(PictureKind kind) {
  switch (kind) {
    case PictureKind::Bmp:
      return "BMP";
    case PictureKind::Ico:
      return "ICO";
    case PictureKind::Cur:
      return "CUR";
    case PictureKind::Png:
      return "PNG";
    case PictureKind::Jpeg:
      return "JPEG";
  }
  return "";
}

}  // namespace

PictureHeader ReadPictureHeader(PictureStream& in, std::string_view name) {
  const std::optional<PictureKind> kind = KindOf(in);
  if (!kind) Refuse(name, "not a BMP, ICO, CUR, PNG or JPEG file");
  Reader reader(in, name, KindName(*kind));
  PictureHeader header;
  switch (*kind) {
    case PictureKind::Png:
      header = PngHeader(reader);
      break;
    case PictureKind::Bmp:
      header = BmpHeader(reader);
      break;
    case PictureKind::Ico:
    case PictureKind::Cur:
      header = IconHeader(reader, *kind);
      break;
    case PictureKind::Jpeg:
      header = JpegHeader(reader);
      break;
  }
  in.Seek(0);
  const std::string size = fmt::format("{} x {} pixels", header.width, header.height);
  if (header.width <= 0 || header.height <= 0) reader.Fail("header gives " + size);
  if (header.width > kMaxPictureSide || header.height > kMaxPictureSide) {
    Refuse(name, fmt::format("{}, more than the {} pixels a side a picture may have", size,
                             kMaxPictureSide));
  }
  if (header.width * header.height > kMaxPicturePixels) {
    Refuse(name, fmt::format("{}, more than the {} megapixels a picture may have", size,
                             kMaxPicturePixels >> 20));
  }
  return header;
}

}  // namespace forms
