// Picture objects (bitmaps and icons) and PNG output of surfaces.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "platform/gdi/gdi.h"

namespace forms {

class Picture;
using PicturePtr = std::shared_ptr<Picture>;

enum PictureType : std::int16_t { kPicTypeNone = 0, kPicTypeBitmap = 1, kPicTypeIcon = 3 };

// An immutable picture that owns its raster-layer object (HBITMAP or HICON).
class Picture {
 public:
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  // Takes ownership of `bitmap` / `icon`. A photograph is filtered smooth when drawn at another
  // device scale; other bitmaps and icons stay sharp.
  static PicturePtr FromBitmap(gdi::HBITMAP bitmap, bool photograph = false);
  static PicturePtr FromIcon(gdi::HICON icon);

  gdi::HGDIOBJ Handle() const { return handle_; }
  gdi::HBITMAP Bitmap() const;  // null unless Type() is a bitmap
  gdi::HICON Icon() const;      // null unless Type() is an icon
  std::int16_t Type() const { return type_; }
  // Size in HIMETRIC (pixels x 2540 / 96, rounded).
  std::int32_t Width() const { return widthHimetric_; }
  std::int32_t Height() const { return heightHimetric_; }
  std::int32_t PixelWidth() const { return widthPx_; }
  std::int32_t PixelHeight() const { return heightPx_; }
  // Decoded from a JPEG file: continuous tones, which enlarge smoothly.
  bool Photograph() const { return photograph_; }

  // Draws the picture at its own logical size with its top left at (0, 0) of `dc` (an icon
  // through its mask), resampled to the DC's device scale: filtered for a photograph, else
  // sharp.
  void DrawAt(gdi::HDC dc) const;

  // The file it was loaded from (empty when made in memory); form files save this path.
  const std::filesystem::path& SourcePath() const { return source_; }
  void SetSourcePath(std::filesystem::path path) { source_ = std::move(path); }

 private:
  Picture(gdi::HGDIOBJ handle, std::int16_t type, std::int32_t w, std::int32_t h);

  gdi::HGDIOBJ handle_;
  std::int16_t type_;
  bool photograph_ = false;
  std::int32_t widthPx_, heightPx_;
  std::int32_t widthHimetric_, heightHimetric_;
  std::filesystem::path source_;
};

// Loads a BMP, ICO/CUR, PNG or JPEG file, at most 16384 pixels a side and 64 megapixels in all
// (ReadPictureHeader). ICO/CUR become icons (type 3), the rest bitmaps (type 1). Raises 53 "File
// not found" or 75 for a file that is not a readable regular file (OpenFile), and 481 "Invalid
// picture" naming the file and why.
// A file loaded again while its picture lives (by the same name, and unchanged: the same
// device, inode, size and modification time) gives that picture, decoded once for every
// reference.
PicturePtr LoadPicture(const std::filesystem::path& path);
// The same from bytes in memory (`name` only labels errors).
PicturePtr LoadPictureFromMemory(std::span<const std::uint8_t> bytes, std::string_view name);

// Writes `surface` as an RGBA PNG of its device pixels. With `alphaMask` (logical pixels), pixels
// outside the region get alpha 0, the others 255. Written as WriteOutputFile does; raises 75
// "Path/File access error" naming the file and why when it cannot be written.
void SavePng(const gdi::PixelSurface& surface, const std::filesystem::path& path,
             gdi::HRGN alphaMask = {});

}  // namespace forms
