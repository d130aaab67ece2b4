// The raster layer: our own stand-in for the classic desktop drawing services.
//
// Every call keeps the classic pixel rules exactly (half-open rectangles, the end pixel of a line
// left out, ...), because the looks of the button control are defined by them. Every public call
// validates its handles: a null, stale or wrong-kind handle makes the call fail and return, never
// crash. Colours are 0x00BBGGRR everywhere; surfaces hold 32-bit pixels in that same layout.
//
// Device scale: a surface may hold N x N device pixels for every logical pixel (N from 1 to 8).
// Coordinates, sizes and every pixel rule stay logical; each primitive paints a logical pixel as
// its whole block, so the frame read at the centre of each block is the frame drawn at N = 1.
// Only text (rasterised at N times its size) and pictures copied between scales (resampled, see
// SetStretchBltMode) put finer detail into the blocks. Reads (GetPixel, GetDIBits) see logical
// pixels: the device pixel at the centre of each block.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace gdi {

using COLORREF = std::uint32_t;
using BOOL = int;
using UINT = unsigned int;
using DWORD = std::uint32_t;
using HRESULT = long;

constexpr COLORREF RGB(int r, int g, int b) {
  return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c) {
  return static_cast<int>(c & 0xFF);
}
constexpr int GetGValue(COLORREF c) {
  return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int GetBValue(COLORREF c) {
  return static_cast<int>((c >> 16) & 0xFF);
}
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// Right and bottom are exclusive.
struct RECT {
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const RECT&, const RECT&) = default;
};
struct POINT {
  std::int32_t x = 0, y = 0;
  friend bool operator==(const POINT&, const POINT&) = default;
};
struct SIZE {
  std::int32_t cx = 0, cy = 0;
  friend bool operator==(const SIZE&, const SIZE&) = default;
};

// ---------------------------------------------------------------------------------------------
// Objects and handles
// ---------------------------------------------------------------------------------------------

enum class ObjectKind : std::uint8_t { DC, Pen, Brush, Bitmap, Region, Font, Icon };
constexpr int kObjectKindCount = 7;

// A generic object handle. Zero is the null handle.
struct HGDIOBJ {
  std::uint32_t value = 0;
  explicit operator bool() const { return value != 0; }
  friend bool operator==(HGDIOBJ, HGDIOBJ) = default;
};

// Typed handles convert to HGDIOBJ; the kind is checked again at run time on every call.
template <ObjectKind K>
struct Handle {
  std::uint32_t value = 0;
  static constexpr ObjectKind kind = K;
  explicit operator bool() const { return value != 0; }
  operator HGDIOBJ() const { return HGDIOBJ{value}; }  // NOLINT: implicit, as on the platform
  friend bool operator==(Handle, Handle) = default;
};
using HDC = Handle<ObjectKind::DC>;
using HPEN = Handle<ObjectKind::Pen>;
using HBRUSH = Handle<ObjectKind::Brush>;
using HBITMAP = Handle<ObjectKind::Bitmap>;
using HRGN = Handle<ObjectKind::Region>;
using HFONT = Handle<ObjectKind::Font>;
using HICON = Handle<ObjectKind::Icon>;

// The typed handle of `obj` when it is a live object of that kind, else the null handle.
template <typename H>
H HandleCast(HGDIOBJ obj);

// Live objects of one kind that callers created and have not deleted (stock objects excluded).
int LiveObjectCount(ObjectKind kind);
// The kind of a live object, or false for a null or stale handle.
bool GetObjectKind(HGDIOBJ obj, ObjectKind* kind);

// Selecting a pen, brush, bitmap or font returns the object selected before; a region selects a
// copy as the clip and returns SIMPLEREGION/COMPLEXREGION/NULLREGION cast to a handle value, as
// on the platform. A failure returns the null handle and changes nothing.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ obj);
// The pen, brush, bitmap or font selected into the DC; the null handle for another kind or a bad
// DC.
HGDIOBJ GetCurrentObject(HDC dc, ObjectKind kind);
// Frees the object. An object that is selected into a DC cannot be deleted (returns FALSE); a
// stock object is never deleted (returns TRUE, does nothing).
BOOL DeleteObject(HGDIOBJ obj);

enum StockObject : int {
  WHITE_BRUSH = 0,
  BLACK_BRUSH = 4,
  NULL_BRUSH = 5,
  WHITE_PEN = 6,
  BLACK_PEN = 7,
  NULL_PEN = 8,
  DEFAULT_GUI_FONT = 17
};
HGDIOBJ GetStockObject(int which);

// ---------------------------------------------------------------------------------------------
// Device contexts and surfaces
// ---------------------------------------------------------------------------------------------

constexpr std::int32_t kMaxDeviceScale = 8;

// A 32-bit pixel surface that the caller owns (a window's image, for instance). Width, height and
// `stride` count device pixels (stride: pixels, not bytes); the surface is width / scale by
// height / scale logical pixels, and columns or rows left over from a partial block are never
// drawn.
struct PixelSurface {
  std::uint32_t* pixels = nullptr;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t stride = 0;
  std::int32_t scale = 1;  // device pixels per logical pixel, each way: 1 to kMaxDeviceScale
};

// A DC that draws on a caller-owned surface, at the surface's scale. The surface must outlive
// the DC.
HDC CreateSurfaceDC(PixelSurface surface);
// Points an existing surface DC at another surface (after the owner resized it, say).
BOOL SetDCSurface(HDC dc, PixelSurface surface);
// A memory DC (its surface is the bitmap selected into it: a 1 x 1 stock bitmap at first). It
// takes the device scale of `reference` (1 when null), which its compatible bitmaps get; it draws
// at the scale of the bitmap selected into it.
HDC CreateCompatibleDC(HDC reference);
// Frees the DC. The objects selected into it are not freed; they become selectable elsewhere.
BOOL DeleteDC(HDC dc);

enum DeviceCap : int {
  BITSPIXEL = 12,
  PLANES = 14,
  LOGPIXELSX = 88,
  LOGPIXELSY = 90,
  HORZRES = 8,
  VERTRES = 10
};
// HORZRES and VERTRES are the surface's size in logical pixels; LOGPIXELS stays 96 at any scale.
int GetDeviceCaps(HDC dc, int index);

// How many drawing calls the DC has taken (FillRect, FrameRect, LineTo, SetPixelV, Ellipse,
// DrawFocusRect, BitBlt into it, SetDIBitsToDevice, DrawIconEx, DrawText), clipped away or not;
// 0 for a bad DC. A host that shows a DC's surface repaints when the count moved, rather than
// comparing pixels. (Our own call: the services stood in for have no such count.)
std::uint64_t GetDCDrawCount(HDC dc);

// The clip region of a DC (a copy of `rgn` is kept; null removes the clip), in surface
// coordinates: the viewport origin does not move it. Drawing is always clipped to the surface as
// well. Returns the kind of the clip that results.
enum RegionResult : int { ERROR = 0, NULLREGION = 1, SIMPLEREGION = 2, COMPLEXREGION = 3 };
int SelectClipRgn(HDC dc, HRGN rgn);
// Copies the DC's clip into `rgn` (an existing region): 1 when the DC has a clip, 0 when it has
// none (`rgn` is left as it was), -1 for a bad DC or region.
int GetClipRgn(HDC dc, HRGN rgn);

// Where drawing in `dc` lands on its surface: logical (0, 0) maps to `origin`. Used by the form
// runtime to draw windowless controls into their form's surface.
BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* previous);
BOOL GetViewportOrgEx(HDC dc, POINT* origin);
// The smallest rectangle bounding what drawing in `dc` can reach (the clip cut to the surface),
// in logical coordinates; returns the kind of that area, ERROR for a bad DC.
int GetClipBox(HDC dc, RECT* box);

// ---------------------------------------------------------------------------------------------
// Colours
// ---------------------------------------------------------------------------------------------

enum SysColor : int {
  COLOR_SCROLLBAR = 0,
  COLOR_BACKGROUND = 1,
  COLOR_ACTIVECAPTION = 2,
  COLOR_INACTIVECAPTION = 3,
  COLOR_MENU = 4,
  COLOR_WINDOW = 5,
  COLOR_WINDOWFRAME = 6,
  COLOR_MENUTEXT = 7,
  COLOR_WINDOWTEXT = 8,
  COLOR_CAPTIONTEXT = 9,
  COLOR_ACTIVEBORDER = 10,
  COLOR_INACTIVEBORDER = 11,
  COLOR_APPWORKSPACE = 12,
  COLOR_HIGHLIGHT = 13,
  COLOR_HIGHLIGHTTEXT = 14,
  COLOR_BTNFACE = 15,
  COLOR_BTNSHADOW = 16,
  COLOR_GRAYTEXT = 17,
  COLOR_BTNTEXT = 18,
  COLOR_INACTIVECAPTIONTEXT = 19,
  COLOR_BTNHIGHLIGHT = 20,
  COLOR_3DDKSHADOW = 21,
  COLOR_3DLIGHT = 22,
  COLOR_INFOTEXT = 23,
  COLOR_INFOBK = 24,
};
constexpr int kSysColorCount = 31;

// 0 for an index outside the table.
COLORREF GetSysColor(int index);
// Settable for tests and themes. Returns false for an index outside the table.
bool SetSysColor(int index, COLORREF color);
// Puts back the default table.
void ResetSysColors();

COLORREF SetTextColor(HDC dc, COLORREF color);  // the previous colour, or CLR_INVALID
COLORREF GetTextColor(HDC dc);                  // CLR_INVALID for a bad DC
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);

constexpr HRESULT S_OK = 0;
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057L);
// Plain RGB comes back unchanged; 0x80000000 + index gives that system colour; anything else
// fails and leaves `*result` untouched.
HRESULT OleTranslateColor(std::uint32_t oleColor, const void* palette, COLORREF* result);
// An OLE colour as RGB, or `fallback` where it has none: every caller says what it falls back to.
COLORREF ResolveColor(std::uint32_t oleColor, COLORREF fallback);

// ---------------------------------------------------------------------------------------------
// Pens, brushes and shapes
// ---------------------------------------------------------------------------------------------

enum PenStyle : int { PS_SOLID = 0, PS_NULL = 5 };
HPEN CreatePen(int style, int width, COLORREF color);
HBRUSH CreateSolidBrush(COLORREF color);

// Fills left <= x < right, top <= y < bottom. Does not need the brush selected.
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
// One-pixel border on the inside of the same half-open rectangle.
int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
BOOL MoveToEx(HDC dc, int x, int y, POINT* previous);
BOOL GetCurrentPositionEx(HDC dc, POINT* position);
// From the current position up to, not including, (x, y), in the selected pen; one pixel wide
// whatever the pen's width.
BOOL LineTo(HDC dc, int x, int y);
BOOL SetPixelV(HDC dc, int x, int y, COLORREF color);
// FillRect, FrameRect and LineTo as with a solid brush or pen of `color`, which no one creates,
// selects or deletes: the same pixels, current position and draw count. (Our own calls, for
// painters that would otherwise make an object for every stroke.)
int FillRectColor(HDC dc, const RECT* rect, COLORREF color);
int FrameRectColor(HDC dc, const RECT* rect, COLORREF color);
BOOL LineToColor(HDC dc, int x, int y, COLORREF color);
COLORREF GetPixel(HDC dc, int x, int y);  // CLR_INVALID outside the surface or clip
// Fills the ellipse inscribed in the half-open rectangle with the selected brush and strokes its
// boundary with the selected pen: a 1-pixel pen takes the inside pixels that have an outside
// 4-neighbour, a wider one also the outside pixels that have an inside 4-neighbour.
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
// Exclusive-or dots on the one-pixel border (x + y even in surface coordinates).
BOOL DrawFocusRect(HDC dc, const RECT* rect);

// ---------------------------------------------------------------------------------------------
// Rectangles
// ---------------------------------------------------------------------------------------------

BOOL SetRect(RECT* rect, int left, int top, int right, int bottom);
BOOL SetRectEmpty(RECT* rect);
BOOL CopyRect(RECT* dst, const RECT* src);
// A result outside the 32-bit range fails and leaves the rectangle as it was.
BOOL InflateRect(RECT* rect, int dx, int dy);
BOOL OffsetRect(RECT* rect, int dx, int dy);
BOOL IntersectRect(RECT* dst, const RECT* a, const RECT* b);  // FALSE and empty when disjoint
BOOL UnionRect(RECT* dst, const RECT* a, const RECT* b);
BOOL IsRectEmpty(const RECT* rect);
BOOL PtInRect(const RECT* rect, POINT pt);

// ---------------------------------------------------------------------------------------------
// Regions
// ---------------------------------------------------------------------------------------------

// A rectangle with right <= left or bottom <= top makes an empty region.
HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgnIndirect(const RECT* rect);
// The same pixels as Ellipse fills. Boxes wider or higher than 65536 pixels fail.
HRGN CreateEllipticRgn(int left, int top, int right, int bottom);
enum CombineMode : int { RGN_AND = 1, RGN_OR = 2, RGN_XOR = 3, RGN_DIFF = 4, RGN_COPY = 5 };
// dst := src1 (mode) src2; dst may be one of the sources. Returns a RegionResult.
int CombineRgn(HRGN dst, HRGN src1, HRGN src2, int mode);
// A move that would take a coordinate out of the 32-bit range fails (ERROR) and changes nothing.
int OffsetRgn(HRGN rgn, int dx, int dy);
BOOL PtInRegion(HRGN rgn, int x, int y);
int GetRgnBox(HRGN rgn, RECT* box);
BOOL EqualRgn(HRGN a, HRGN b);
BOOL SetRectRgn(HRGN rgn, int left, int top, int right, int bottom);

// For tests and hit testing: the region as y-x banded rectangles (bands top to bottom, each
// band's rectangles left to right, no overlaps), its pixel count (saturating at the largest
// 64-bit value), and its pixels in row order (empty beyond 2^24 pixels).
std::vector<RECT> GetRegionRects(HRGN rgn);
std::int64_t RegionPixelCount(HRGN rgn);
std::vector<POINT> RegionPixels(HRGN rgn);

// ---------------------------------------------------------------------------------------------
// Bitmaps and device-independent bitmaps
// ---------------------------------------------------------------------------------------------

// Only 32 bits per pixel (1 plane) is supported; `bits` may be null (then the pixels are 0) or
// point to width x height 32-bit pixels, top row first. Zero, negative or absurd sizes fail.
// The bitmap has device scale 1.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
// A width x height (logical) bitmap at the DC's device scale.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
// Logical size of a bitmap; FALSE for a bad handle.
BOOL GetBitmapDimensionEx(HBITMAP bitmap, SIZE* size);
// Direct access to a bitmap's device pixels (for the form runtime's composition and PNG output).
PixelSurface GetBitmapSurface(HBITMAP bitmap);

constexpr DWORD SRCCOPY = 0x00CC0020;
// Copies a w x h block; clipped to both surfaces and to the destination's clip region. Between DCs
// of one scale the device pixels are copied exactly; otherwise they are resampled by the
// destination's stretch mode.
BOOL BitBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, DWORD rop);

// How a copy between DCs of different device scales resamples: HALFTONE filters (bilinear, for
// photographs); the other modes take the nearest device pixel, so line art and icons stay sharp.
// BLACKONWHITE is the default. Returns the previous mode, 0 for a bad DC or mode.
enum StretchMode : int { BLACKONWHITE = 1, WHITEONBLACK = 2, COLORONCOLOR = 3, HALFTONE = 4 };
int SetStretchBltMode(HDC dc, int mode);
int GetStretchBltMode(HDC dc);

struct BITMAPINFOHEADER {
  DWORD biSize = 40;
  std::int32_t biWidth = 0;
  std::int32_t biHeight = 0;  // positive: bottom-up
  std::uint16_t biPlanes = 1;
  std::uint16_t biBitCount = 24;
  DWORD biCompression = 0;  // BI_RGB
  DWORD biSizeImage = 0;
  std::int32_t biXPelsPerMeter = 0;
  std::int32_t biYPelsPerMeter = 0;
  DWORD biClrUsed = 0;
  DWORD biClrImportant = 0;
};
struct RGBQUAD {
  std::uint8_t rgbBlue = 0, rgbGreen = 0, rgbRed = 0, rgbReserved = 0;
};
struct BITMAPINFO {
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD bmiColors[1];
};
constexpr DWORD BI_RGB = 0;
constexpr UINT DIB_RGB_COLORS = 0;
// Bytes per row of a 24-bit DIB: padded to a multiple of four.
constexpr std::int64_t DibRowBytes24(std::int64_t width) {
  return ((3 * width + 3) / 4) * 4;
}

// Reads `lines` scan lines from `start` (counted from the bottom) of a bitmap as 24-bit BI_RGB
// bottom-up rows of logical pixels; pad bytes are written as 0. The bitmap is read wherever it is
// selected: `dc` only has to be a live DC. With `bits` null the header is filled in for the whole
// bitmap. Returns the lines read, 0 on failure (also for any other format or a top-down header).
int GetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, void* bits, BITMAPINFO* info,
              UINT usage);
// Writes a w x h block of a 24-bit BI_RGB bottom-up DIB to the DC at (x, y); (xSrc, ySrc) is the
// block's lower-left corner in the DIB and `bits` holds scan lines startScan .. startScan+lines-1.
// Clipped. A logical pixel whose value is the one the DC already reads there (GetPixel) keeps its
// device pixels, so writing back what GetDIBits read leaves every detail of a scaled surface.
// Returns the number of those scan lines that lie in the DIB, 0 on failure.
int SetDIBitsToDevice(HDC dc, int x, int y, DWORD w, DWORD h, int xSrc, int ySrc, UINT startScan,
                      UINT lines, const void* bits, const BITMAPINFO* info, UINT usage);

// ---------------------------------------------------------------------------------------------
// Icons
// ---------------------------------------------------------------------------------------------

struct ICONINFO {
  BOOL fIcon = 1;
  DWORD xHotspot = 0;
  DWORD yHotspot = 0;
  HBITMAP hbmMask;   // 32-bit bitmap: a non-zero pixel is transparent (AND mask); may be null
  HBITMAP hbmColor;  // 32-bit bitmap, 0xAABBGGRR; when any alpha is non-zero alpha is used
};
// The icon keeps its own copies of the bitmaps; the caller still owns and deletes its own.
HICON CreateIconIndirect(const ICONINFO* info);
BOOL DestroyIcon(HICON icon);
BOOL GetIconSize(HICON icon, SIZE* size);
constexpr UINT DI_MASK = 1, DI_IMAGE = 2, DI_NORMAL = 3;
// cx, cy of 0 draw the icon in its own logical size (no scaling is done otherwise either; on a
// scaled DC each icon pixel covers its whole block, so icons stay sharp). DI_NORMAL blends
// by alpha or applies the mask; DI_IMAGE copies the colour image alone; DI_MASK paints black
// where the mask is opaque.
BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int cx, int cy, UINT step, HBRUSH flicker,
                UINT flags);

// ---------------------------------------------------------------------------------------------
// Fonts and text
// ---------------------------------------------------------------------------------------------

// lfHeight < 0: character height in pixels (the usual form: -round(points * 96 / 72));
// lfHeight > 0: cell height; 0: a default size.
struct LOGFONT {
  std::int32_t lfHeight = 0;
  std::int32_t lfWeight = 400;  // 700 is bold
  std::uint8_t lfItalic = 0;
  std::uint8_t lfUnderline = 0;
  std::uint8_t lfStrikeOut = 0;
  std::uint8_t lfCharSet = 1;   // DEFAULT_CHARSET
  std::string_view lfFaceName;  // copied by CreateFontIndirect
};
constexpr std::uint8_t ANSI_CHARSET = 0, DEFAULT_CHARSET = 1, ARABIC_CHARSET = 178;
HFONT CreateFontIndirect(const LOGFONT* font);

struct TEXTMETRIC {
  std::int32_t tmHeight = 0, tmAscent = 0, tmDescent = 0, tmInternalLeading = 0,
               tmExternalLeading = 0, tmAveCharWidth = 0, tmMaxCharWidth = 0;
};
BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics);
// Width and height of a single line of UTF-8 text in the selected font (no prefix processing).
BOOL GetTextExtentPoint32(HDC dc, std::string_view utf8, SIZE* size);

enum DrawTextFormat : UINT {
  DT_TOP = 0x0,
  DT_LEFT = 0x0,
  DT_CENTER = 0x1,
  DT_RIGHT = 0x2,
  DT_VCENTER = 0x4,
  DT_BOTTOM = 0x8,
  DT_WORDBREAK = 0x10,
  DT_SINGLELINE = 0x20,
  DT_EXPANDTABS = 0x40,
  DT_NOCLIP = 0x100,
  DT_CALCRECT = 0x400,
  DT_NOPREFIX = 0x800,
  DT_RTLREADING = 0x20000,
};
// Draws UTF-8 text with a transparent background in the selected font and text colour, or with
// DT_CALCRECT measures it: right and bottom of `rect` are set to bound the (wrapped) text. On a
// scaled DC the layout is the logical one and the glyphs are rasterised at device resolution.
// "&x" underlines x, "&&" shows one "&" (unless DT_NOPREFIX). Returns the text height, 0 on
// failure.
int DrawText(HDC dc, std::string_view utf8, RECT* rect, UINT format);

// Caret geometry for text editing: for each caret position (a byte offset in `utf8` at a
// grapheme boundary, 0 and utf8.size() included), the x offset of the caret from the start of
// the drawn line, in visual order as the text engine lays the line out (right to left runs
// included). `rtl` lays the paragraph out right to left.
struct CaretStop {
  std::size_t offset = 0;
  std::int32_t x = 0;
};
std::vector<CaretStop> GetCaretStops(HDC dc, std::string_view utf8, bool rtl);

}  // namespace gdi
