#include "platform/forms/picture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/error.h"
#include "platform/forms/file_io.h"
#include "platform/forms/units.h"
#include "platform/gdi/scoped.h"

namespace forms {

namespace {

// The largest picture file read: room for an uncompressed picture at the largest size taken.
constexpr std::uint64_t kMaxPictureFileBytes = std::uint64_t{320} << 20;

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

void InitImageLibrary() {
  static const bool done = [] {
    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
    return true;
  }();
  (void)done;
}

// The decoded pixels as 0xAABBGGRR, top row first.
std::vector<std::uint32_t> Pixels(SDL_Surface* decoded, int* w, int* h) {
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ABGR8888, 0));
  if (!rgba) return {};
  *w = rgba->w;
  *h = rgba->h;
  std::vector<std::uint32_t> out(static_cast<std::size_t>(rgba->w) * rgba->h);
  SDL_LockSurface(rgba.get());
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(
        out.data() + static_cast<std::size_t>(y) * rgba->w,
        static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
        static_cast<std::size_t>(rgba->w) * 4);
  }
  SDL_UnlockSurface(rgba.get());
  return out;
}

PicturePtr Decode(SDL_RWops* rw, std::string_view name) {
  InitImageLibrary();
  if (rw == nullptr) throw RuntimeError(kErrInvalidPicture, name);
  const bool icon = IMG_isICO(rw) != 0 || IMG_isCUR(rw) != 0;
  SurfacePtr decoded(IMG_Load_RW(rw, 1));
  if (!decoded) throw RuntimeError(kErrInvalidPicture, name);
  int w = 0, h = 0;
  std::vector<std::uint32_t> pixels = Pixels(decoded.get(), &w, &h);
  if (pixels.empty()) throw RuntimeError(kErrInvalidPicture, name);
  if (icon) {
    const gdi::HBITMAP color = gdi::CreateBitmap(w, h, 1, 32, pixels.data());
    gdi::ICONINFO info;
    info.hbmColor = color;
    const gdi::HICON handle = gdi::CreateIconIndirect(&info);
    gdi::DeleteObject(color);
    if (!handle) throw RuntimeError(kErrInvalidPicture, name);
    return Picture::FromIcon(handle);
  }
  for (std::uint32_t& p : pixels) p &= 0x00FFFFFF;  // bitmaps carry no alpha
  const gdi::HBITMAP bitmap = gdi::CreateBitmap(w, h, 1, 32, pixels.data());
  if (!bitmap) throw RuntimeError(kErrInvalidPicture, name);
  return Picture::FromBitmap(bitmap);
}

// An SDL stream that appends everything written to `out` (and reads nothing).
SDL_RWops* StringWriter(std::string* out) {
  SDL_RWops* rw = SDL_AllocRW();
  if (rw == nullptr) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = out;
  rw->size = [](SDL_RWops* self) {
    return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
  };
  rw->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
    const auto size =
        static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    // Only asking where the end is makes sense for an append-only stream.
    return offset == 0 && whence != RW_SEEK_SET ? size : -1;
  };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    return count;
  };
  rw->close = [](SDL_RWops* self) {
    SDL_FreeRW(self);
    return 0;
  };
  return rw;
}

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

PicturePtr Picture::FromBitmap(gdi::HBITMAP bitmap) {
  gdi::SIZE size;
  if (!gdi::GetBitmapDimensionEx(bitmap, &size)) return nullptr;
  return PicturePtr(new Picture(bitmap, kPicTypeBitmap, size.cx, size.cy));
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
  const gdi::HDC mem = gdi::CreateCompatibleDC(dc);
  {
    // Selected out again before the DC goes, so the picture's bitmap stays its own.
    const gdi::ScopedSelection bitmap(mem, Bitmap());
    gdi::BitBlt(dc, 0, 0, widthPx_, heightPx_, mem, 0, 0, gdi::SRCCOPY);
  }
  gdi::DeleteDC(mem);
}

PicturePtr LoadPicture(const std::filesystem::path& path) {
  const std::string bytes = ReadFile(path, kMaxPictureFileBytes, "a picture");
  PicturePtr picture = LoadPictureFromMemory(
      {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, path.string());
  picture->SetSourcePath(path);
  return picture;
}

PicturePtr LoadPictureFromMemory(std::span<const std::uint8_t> bytes, std::string_view name) {
  if (bytes.empty()) throw RuntimeError(kErrInvalidPicture, name);
  return Decode(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), name);
}

void SavePng(const gdi::PixelSurface& surface, const std::filesystem::path& path,
             gdi::HRGN alphaMask) {
  if (surface.pixels == nullptr || surface.width <= 0 || surface.height <= 0) {
    throw RuntimeError(kErrInvalidCall, path.string());
  }
  InitImageLibrary();
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, surface.width, surface.height, 32,
                                                SDL_PIXELFORMAT_ABGR8888));
  if (!out) throw RuntimeError(kErrPathAccess, path.string());
  SDL_LockSurface(out.get());
  for (int y = 0; y < surface.height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(out->pixels) +
                                                 static_cast<std::size_t>(y) * out->pitch);
    const std::uint32_t* src = surface.pixels + static_cast<std::size_t>(y) * surface.stride;
    for (int x = 0; x < surface.width; ++x) {
      const bool inside = !alphaMask || gdi::PtInRegion(alphaMask, x, y);
      row[x] = (src[x] & 0x00FFFFFF) | (inside ? 0xFF000000u : 0u);
    }
  }
  SDL_UnlockSurface(out.get());
  std::string png;
  if (IMG_SavePNG_RW(out.get(), StringWriter(&png), 1) != 0) {
    throw RuntimeError(kErrPathAccess, fmt::format("{}: {}", path.string(), IMG_GetError()));
  }
  WriteFile(path, png);
}

}  // namespace forms
