#include "platform/forms/pictures/picture.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/forms/error.h"
#include "platform/forms/files/file_io.h"
#include "platform/forms/pictures/bitmap_file.h"
#include "platform/forms/pictures/picture_codecs.h"
#include "platform/forms/pictures/picture_file.h"
#include "platform/forms/pictures/picture_header.h"
#include "platform/forms/pictures/picture_stream.h"
#include "platform/forms/units/units.h"
#include "platform/gdi/scoped.h"

namespace forms {

namespace {

// The size is checked from the header before anything is decoded; every decoder then writes
// its pixels straight into the raster layer's bitmap.
PicturePtr Decode(PictureStream& in, std::string_view name) {
  const PictureHeader header = ReadPictureHeader(in, name);
  switch (header.kind) {
    case PictureKind::Ico:
    case PictureKind::Cur: {
      // An icon is read whole: its directory points anywhere in it.
      const std::int64_t size = in.Size();
      if (size > INT_MAX) {
        throw RuntimeError(kErrInvalidPicture, fmt::format("{}: larger than 2 GB", name));
      }
      std::vector<std::uint8_t> file(static_cast<std::size_t>(std::max<std::int64_t>(size, 0)));
      file.resize(in.Read(file.data(), file.size()));
      return Picture::FromIcon(DecodeIcon(file, name));
    }
    case PictureKind::Bmp:
      return Picture::FromBitmap(DecodeBmp(in, name));
    case PictureKind::Png:
    case PictureKind::Jpeg: {
      const bool jpeg = header.kind == PictureKind::Jpeg;
      const gdi::HBITMAP bitmap = jpeg ? DecodeJpeg(in, name) : DecodePng(in, name);
      const gdi::PixelSurface surface = gdi::GetBitmapSurface(bitmap);
      for (int y = 0; y < surface.height; ++y) {
        std::uint32_t* row = surface.pixels + static_cast<std::size_t>(y) * surface.stride;
        for (int x = 0; x < surface.width; ++x) row[x] &= 0x00FFFFFF;  // bitmaps carry no alpha
      }
      return Picture::FromBitmap(bitmap, jpeg);
    }
  }
  throw RuntimeError(kErrInvalidPicture, name);
}

// A file by its name and what its status says of its contents: a file written again, or another
// file put in its place, is another picture.
struct LoadedFile {
  dev_t device;
  ino_t inode;
  off_t size;
  time_t modifiedSeconds;
  long modifiedNanoseconds;
  std::string path;
  auto operator<=>(const LoadedFile&) const = default;
};

std::int32_t ToHimetric(std::int32_t pixels) {
  return static_cast<std::int32_t>(std::lround(PixelsToHimetric(pixels)));
}

}  // namespace

Picture::Picture(gdi::HGDIOBJ handle, std::int16_t type, std::int32_t w, std::int32_t h)
    : handle_(handle),
      type_(type),
      widthPx_(w),
      heightPx_(h),
      widthHimetric_(ToHimetric(w)),
      heightHimetric_(ToHimetric(h)) {}

Picture::~Picture() {
  if (type_ == kPicTypeIcon) {
    gdi::DestroyIcon(Icon());
  } else {
    gdi::DeleteObject(handle_);
  }
}

PicturePtr Picture::FromBitmap(gdi::HBITMAP bitmap, bool photograph) {
  gdi::SIZE size;
  if (!gdi::GetBitmapDimensionEx(bitmap, &size)) return nullptr;
  PicturePtr picture(new Picture(bitmap, kPicTypeBitmap, size.cx, size.cy));
  picture->photograph_ = photograph;
  return picture;
}

PicturePtr Picture::FromIcon(gdi::HICON icon) {
  gdi::SIZE size;
  if (!gdi::GetIconSize(icon, &size)) return nullptr;
  return PicturePtr(new Picture(icon, kPicTypeIcon, size.cx, size.cy));
}

gdi::HBITMAP Picture::Bitmap() const {
  return type_ == kPicTypeBitmap ? gdi::HBITMAP{handle_.value} : gdi::HBITMAP{};
}

gdi::HICON Picture::Icon() const {
  return type_ == kPicTypeIcon ? gdi::HICON{handle_.value} : gdi::HICON{};
}

void Picture::DrawAt(gdi::HDC dc) const {
  if (type_ == kPicTypeIcon) {
    gdi::DrawIconEx(dc, 0, 0, Icon(), 0, 0, 0, {}, gdi::DI_NORMAL);
    return;
  }
  const gdi::ScopedDC mem(gdi::CreateCompatibleDC(dc));
  // Selected out again before the DC goes, so the picture's bitmap stays its own.
  const gdi::ScopedSelection bitmap(mem.get(), Bitmap());
  const gdi::ScopedStretchMode mode(dc, photograph_ ? gdi::HALFTONE : gdi::COLORONCOLOR);
  gdi::BitBlt(dc, 0, 0, widthPx_, heightPx_, mem.get(), 0, 0, gdi::SRCCOPY);
}

PicturePtr LoadPicture(const std::filesystem::path& path) {
  return LoadPicture(OpenFile(path), path);
}

PicturePtr LoadPicture(FilePtr file, const std::filesystem::path& path) {
  struct stat status {};
  if (::fstat(::fileno(file.get()), &status) != 0) {
    throw RuntimeError(kErrPathAccess, FileErrorDetail(path, errno));
  }
  const LoadedFile identity{status.st_dev,         status.st_ino,          status.st_size,
                            status.st_mtim.tv_sec, status.st_mtim.tv_nsec, path.string()};
  static std::mutex mutex;
  static std::map<LoadedFile, std::weak_ptr<Picture>> loaded;
  const std::lock_guard lock(mutex);
  std::erase_if(loaded, [](const auto& entry) { return entry.second.expired(); });
  if (PicturePtr picture = loaded[identity].lock()) return picture;
  // Read from the file as the decoder goes: only the header is looked at before the size is
  // known to be one a picture may have.
  PictureStream in(std::move(file));
  PicturePtr picture = Decode(in, path.string());
  picture->SetSourcePath(path);
  loaded[identity] = picture;
  return picture;
}

PicturePtr LoadPictureFromMemory(std::span<const std::uint8_t> bytes, std::string_view name) {
  if (bytes.empty()) throw RuntimeError(kErrInvalidPicture, fmt::format("{}: no bytes", name));
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
    throw RuntimeError(kErrInvalidPicture, fmt::format("{}: larger than 2 GB", name));
  }
  PictureStream in(bytes);
  return Decode(in, name);
}

void SavePng(const gdi::PixelSurface& surface, const std::filesystem::path& path,
             gdi::HRGN alphaMask) {
  if (surface.pixels == nullptr || surface.width <= 0 || surface.height <= 0) {
    throw RuntimeError(kErrInvalidCall, path.string());
  }
  const std::string png = EncodePng(surface.width, surface.height, [&](int y, std::uint32_t* row) {
    const std::uint32_t* src = surface.pixels + static_cast<std::size_t>(y) * surface.stride;
    for (int x = 0; x < surface.width; ++x) {
      const bool inside =
          !alphaMask || gdi::PtInRegion(alphaMask, x / surface.scale, y / surface.scale);
      row[x] = (src[x] & 0x00FFFFFF) | (inside ? 0xFF000000u : 0u);
    }
  });
  if (png.empty()) throw RuntimeError(kErrPathAccess, path.string() + ": the PNG encoder failed");
  WriteFile(path, png);
}

}  // namespace forms
