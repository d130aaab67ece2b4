// Pictures whose headers claim more than a picture may have, or that are not pictures at all,
// are refused from the header: with a message that says why, and before any pixel is allocated.
#include <sys/resource.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/forms/error.h"
#include "platform/forms/pictures/picture.h"
#include "tests/support/pictures.h"

namespace {

using support::BigEndian;
using support::LittleEndian;

// The CRC is left 0: these headers are refused before any check of the data.
std::string PngChunk(const std::string& type, const std::string& data) {
  return BigEndian(static_cast<std::uint32_t>(data.size()), 4) + type + data + BigEndian(0, 4);
}

// A PNG header for w x h RGBA, with a few rows of data: what the pixels would need is never read.
std::string Png(std::uint32_t w, std::uint32_t h) {
  return std::string("\x89PNG\r\n\x1a\n", 8) +
         PngChunk("IHDR", BigEndian(w, 4) + BigEndian(h, 4) + std::string("\x08\x06\0\0\0", 5)) +
         PngChunk("IDAT", std::string("\x78\x9c\x03\0\0\0\0\x01", 8)) + PngChunk("IEND", "");
}

std::string Bmp(std::int32_t w, std::int32_t h) {
  return "BM" + LittleEndian(118, 4) + LittleEndian(0, 4) + LittleEndian(54, 4) +
         LittleEndian(40, 4) + LittleEndian(static_cast<std::uint32_t>(w), 4) +
         LittleEndian(static_cast<std::uint32_t>(h), 4) + LittleEndian(1, 2) + LittleEndian(32, 2) +
         std::string(88, '\0');
}

// JFIF, then a baseline frame header.
std::string Jpeg(std::uint32_t w, std::uint32_t h) {
  return std::string("\xFF\xD8\xFF\xE0", 4) + BigEndian(16, 2) +
         std::string("JFIF\0\1\1\0\0\1\0\1\0\0", 14) + std::string("\xFF\xC0", 2) +
         BigEndian(17, 2) + "\x08" + BigEndian(h, 2) + BigEndian(w, 2) +
         std::string("\x03\x01\x11\0\x02\x11\x01\x03\x11\x01", 10) + std::string(2400, '\0') +
         std::string("\xFF\xD9", 2);
}

// An icon whose directory says 16 x 16 while its bitmap header says w x h (h counting the mask).
std::string Icon(std::int32_t w, std::int32_t h) {
  return std::string("\0\0\1\0\1\0", 6) + std::string("\x10\x10\0\0\1\0\x20\0", 8) +
         LittleEndian(40, 4) + LittleEndian(22, 4) + LittleEndian(40, 4) +
         LittleEndian(static_cast<std::uint32_t>(w), 4) +
         LittleEndian(static_cast<std::uint32_t>(h), 4) + LittleEndian(1, 2) + LittleEndian(32, 2) +
         std::string(24, '\0');
}

long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

TEST(PictureLimits, HeadersClaimingTooMuchAreRefusedBeforeDecoding) {
  const struct {
    const char* what;
    std::string bytes;
    std::string message;
  } cases[] = {
      {"JPEG 60000 x 60000 in 2.5 KB", Jpeg(60000, 60000),
       "x: 60000 x 60000 pixels, more than the 16384 pixels a side a picture may have"},
      {"BMP claiming 3.4 GB in 118 bytes", Bmp(30000, -30000),
       "x: 30000 x 30000 pixels, more than the 16384 pixels a side a picture may have"},
      {"PNG 30000 x 30000", Png(30000, 30000),
       "x: 30000 x 30000 pixels, more than the 16384 pixels a side a picture may have"},
      {"PNG whose rows would inflate to a gigabyte", Png(16384, 16384),
       "x: 16384 x 16384 pixels, more than the 64 megapixels a picture may have"},
      {"icon whose bitmap is larger than its directory says", Icon(40000, 80000),
       "x: 40000 x 40000 pixels, more than the 16384 pixels a side a picture may have"},
      {"PNG of no pixels", Png(0, 5), "x: the PNG header gives 0 x 5 pixels"},
      {"PNG cut inside its header", Png(5, 5).substr(0, 20), "x: the PNG header is cut short"},
      {"JPEG without a frame header", std::string("\xFF\xD8\xFF\xDA\0\2", 6),
       "x: the JPEG file has no frame header before its data"},
      {"not a picture", "GIF89a....", "x: not a BMP, ICO, CUR, PNG or JPEG file"},
  };
  for (const auto& c : cases) {
    const std::vector<int> before = support::LiveObjectCounts();
    const long peak = PeakKilobytes();
    try {
      forms::LoadPictureFromMemory(
          {reinterpret_cast<const std::uint8_t*>(c.bytes.data()), c.bytes.size()}, "x");
      ADD_FAILURE() << c.what << ": loaded";
    } catch (const forms::RuntimeError& error) {
      EXPECT_EQ(error.Number(), forms::kErrInvalidPicture) << c.what;
      EXPECT_EQ(error.what(), "Invalid picture: " + c.message) << c.what;
    }
    EXPECT_EQ(support::LiveObjectCounts(), before) << c.what;
    EXPECT_LT(PeakKilobytes() - peak, 16 * 1024) << c.what << ": memory taken before refusing";
  }
}

TEST(PictureLimits, TheLongestSideTakenStillLoads) {
  const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "wide.png";
  std::vector<std::uint32_t> row(16384, 0x00336699);
  forms::SavePng({row.data(), 16384, 1, 16384}, path);
  const forms::PicturePtr picture = forms::LoadPicture(path);
  EXPECT_EQ(picture->PixelWidth(), 16384);
  EXPECT_EQ(picture->PixelHeight(), 1);
  std::filesystem::remove(path);
}

}  // namespace
