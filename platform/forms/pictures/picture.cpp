#include "platform/forms/pictures/picture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>
#include <sys/stat.h>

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
#include "platform/forms/pictures/icon_alpha.h"
#include "platform/forms/pictures/picture_codecs.h"
#include "platform/forms/pictures/picture_file.h"
#include "platform/forms/pictures/picture_header.h"
#include "platform/forms/units/units.h"
#include "platform/gdi/scoped.h"

namespace forms {

namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct StreamCloser {
  void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};
using StreamPtr = std::unique_ptr<SDL_RWops, StreamCloser>;

SurfacePtr DecodeKind(SDL_RWops* rw, PictureKind kind) {
  switch (kind) {
    case PictureKind::Bmp:
      return SurfacePtr(IMG_LoadBMP_RW(rw));
    case PictureKind::Ico:
      return SurfacePtr(IMG_LoadICO_RW(rw));
    case PictureKind::Cur:
      return SurfacePtr(IMG_LoadCUR_RW(rw));
    case PictureKind::Png:
    case PictureKind::Jpeg:
      break;  // DecodeBitmap's
  }
  return nullptr;
}

// The size is checked from the header before anything is decoded; the decoded pixels are then
// converted to 0xAABBGGRR once and handed to the raster layer, the decoder's copy freed first.
PicturePtr Decode(StreamPtr rw, std::string_view name) {
  if (!rw) throw RuntimeError(kErrInvalidPicture, name);
  const PictureHeader header = ReadPictureHeader(rw.get(), name);
  const bool icon = header.kind == PictureKind::Ico || header.kind == PictureKind::Cur;
  // An icon is read whole first, so that the alpha its image holds can be taken from it.
  std::vector<std::uint8_t> iconFile;
  if (icon) {
    const Sint64 size = SDL_RWsize(rw.get());
    if (size > INT_MAX)
      throw RuntimeError(kErrInvalidPicture, fmt::format("{}: larger than 2 GB", name));
    if (size > 0) {
      iconFile.resize(static_cast<std::size_t>(size));
      iconFile.resize(SDL_RWread(rw.get(), iconFile.data(), 1, iconFile.size()));
      rw.reset(SDL_RWFromConstMem(iconFile.data(), static_cast<int>(iconFile.size())));
      if (!rw) throw RuntimeError(kErrInvalidPicture, name);
    }
  }
  if (header.kind == PictureKind::Png || header.kind == PictureKind::Jpeg) {
    const gdi::HBITMAP bitmap =
        header.kind == PictureKind::Png ? DecodePng(rw.get(), name) : DecodeJpeg(rw.get(), name);
    const gdi::PixelSurface surface = gdi::GetBitmapSurface(bitmap);
    for (int y = 0; y < surface.height; ++y) {
      std::uint32_t* row = surface.pixels + static_cast<std::size_t>(y) * surface.stride;
      for (int x = 0; x < surface.width; ++x) row[x] &= 0x00FFFFFF;  // bitmaps carry no alpha
    }
    return Picture::FromBitmap(bitmap, header.kind == PictureKind::Jpeg);
  }
  SurfacePtr decoded = DecodeKind(rw.get(), header.kind);
  rw.reset();
  if (!decoded) {
    throw RuntimeError(kErrInvalidPicture, fmt::format("{}: {}", name, IMG_GetError()));
  }
  SurfacePtr rgba =
      decoded->format->format == SDL_PIXELFORMAT_ABGR8888
          ? std::move(decoded)
          : SurfacePtr(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ABGR8888, 0));
  decoded.reset();
  if (!rgba || rgba->pitch != rgba->w * 4) {
    throw RuntimeError(kErrInvalidPicture, fmt::format("{}: {}", name, SDL_GetError()));
  }
  auto* pixels = static_cast<std::uint32_t*>(rgba->pixels);
  if (icon) {
    KeepIconAlpha(iconFile, rgba->w, rgba->h, pixels);
    // The icon takes a copy of the colour bitmap.
    const gdi::ScopedObject color(gdi::CreateBitmap(rgba->w, rgba->h, 1, 32, pixels));
    gdi::ICONINFO info;
    info.hbmColor = color.get();
    const gdi::HICON handle = gdi::CreateIconIndirect(&info);
    if (!handle) throw RuntimeError(kErrInvalidPicture, name);
    return Picture::FromIcon(handle);
  }
  const std::size_t count = static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h);
  for (std::size_t i = 0; i < count; ++i) pixels[i] &= 0x00FFFFFF;  // bitmaps carry no alpha
  const gdi::HBITMAP bitmap = gdi::CreateBitmap(rgba->w, rgba->h, 1, 32, pixels);
  if (!bitmap) throw RuntimeError(kErrInvalidPicture, name);
  return Picture::FromBitmap(bitmap);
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
  StreamPtr rw(SDL_RWFromFP(file.get(), SDL_TRUE));
  if (rw) file.release();
  PicturePtr picture = Decode(std::move(rw), path.string());
  picture->SetSourcePath(path);
  loaded[identity] = picture;
  return picture;
}

PicturePtr LoadPictureFromMemory(std::span<const std::uint8_t> bytes, std::string_view name) {
  if (bytes.empty()) throw RuntimeError(kErrInvalidPicture, fmt::format("{}: no bytes", name));
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
    throw RuntimeError(kErrInvalidPicture, fmt::format("{}: larger than 2 GB", name));
  }
  return Decode(StreamPtr(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()))), name);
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
