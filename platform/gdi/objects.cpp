// The handle table: slots with generations, a free list, stock objects and selection counts.
#include <array>
#include <cassert>
#include <utility>

#include "platform/gdi/detail/dc_objects.h"
#include "platform/gdi/detail/objects.h"

namespace gdi {
namespace detail {
namespace {

constexpr std::uint32_t kIndexBits = 16;
constexpr std::uint32_t kMaxSlots = 1u << kIndexBits;
constexpr std::uint32_t kNoSlot = 0xFFFFFFFF;

struct Slot {
  std::uint16_t generation = 1;
  ObjectKind kind = ObjectKind::DC;
  bool live = false;
  bool stock = false;
  std::uint32_t selections = 0;  // DCs that have it selected (stock objects are not counted)
  std::uint32_t nextFree = kNoSlot;
  PenData pen;
  BrushData brush;
  std::unique_ptr<ObjectPayload> payload;
};

constexpr int kStockCount = DEFAULT_GUI_FONT + 1;

struct Table {
  std::vector<Slot> slots;
  std::uint32_t freeHead = kNoSlot;
  std::array<int, kObjectKindCount> live{};
  std::array<HGDIOBJ, kStockCount> stock{};
  HBITMAP stockBitmap;  // the 1 x 1 bitmap every memory DC starts with

  Table() {
    slots.reserve(256);
    stock[WHITE_BRUSH] = AddStock(ObjectKind::Brush, BrushData{RGB(255, 255, 255), false}, {});
    stock[BLACK_BRUSH] = AddStock(ObjectKind::Brush, BrushData{RGB(0, 0, 0), false}, {});
    stock[NULL_BRUSH] = AddStock(ObjectKind::Brush, BrushData{0, true}, {});
    stock[WHITE_PEN] = AddStock(ObjectKind::Pen, {}, PenData{PS_SOLID, 1, RGB(255, 255, 255)});
    stock[BLACK_PEN] = AddStock(ObjectKind::Pen, {}, PenData{PS_SOLID, 1, RGB(0, 0, 0)});
    stock[NULL_PEN] = AddStock(ObjectKind::Pen, {}, PenData{PS_NULL, 1, 0});
    stock[DEFAULT_GUI_FONT] = AddStock(ObjectKind::Font, {}, {});
    HGDIOBJ bitmap = AddStock(ObjectKind::Bitmap, {}, {});
    auto one = std::make_unique<BitmapData>();
    one->width = 1;
    one->height = 1;
    [[maybe_unused]] const bool taken = one->pixels.Assign(1);  // the first pixel of all
    slots[Index(bitmap)].payload = std::move(one);
    stockBitmap = HBITMAP{bitmap.value};
  }

  static std::uint32_t Index(HGDIOBJ obj) { return obj.value & (kMaxSlots - 1); }
  static HGDIOBJ MakeHandle(std::uint32_t index, std::uint16_t generation) {
    return HGDIOBJ{(static_cast<std::uint32_t>(generation) << kIndexBits) | index};
  }

  HGDIOBJ AddStock(ObjectKind kind, BrushData brush, PenData pen) {
    HGDIOBJ h = Allocate(kind);
    Slot& s = slots[Index(h)];
    s.stock = true;
    s.brush = brush;
    s.pen = pen;
    return h;
  }

  HGDIOBJ Allocate(ObjectKind kind) {
    std::uint32_t index;
    if (freeHead != kNoSlot) {
      index = freeHead;
      freeHead = slots[index].nextFree;
    } else {
      if (slots.size() >= kMaxSlots) return {};
      index = static_cast<std::uint32_t>(slots.size());
      slots.emplace_back();
    }
    Slot& s = slots[index];
    s.kind = kind;
    s.live = true;
    s.stock = false;
    s.selections = 0;
    s.nextFree = kNoSlot;
    return MakeHandle(index, s.generation);
  }

  Slot* Find(HGDIOBJ obj) {
    // The null handle fails the generation test: no slot has generation 0.
    const std::uint32_t index = Index(obj);
    if (index >= slots.size()) return nullptr;
    Slot& s = slots[index];
    if (!s.live || MakeHandle(index, s.generation) != obj) return nullptr;
    return &s;
  }

  Slot* Find(HGDIOBJ obj, ObjectKind kind) {
    Slot* s = Find(obj);
    return s != nullptr && s->kind == kind ? s : nullptr;
  }

  void Free(HGDIOBJ obj) {
    std::uint32_t index = Index(obj);
    Slot& s = slots[index];
    assert(s.live && !s.stock);
    --live[static_cast<int>(s.kind)];
    // Reset before the payload's destructor runs, so it sees a consistent table.
    std::unique_ptr<ObjectPayload> payload = std::move(s.payload);
    s.live = false;
    s.generation = static_cast<std::uint16_t>(s.generation + 1);
    if (s.generation == 0) s.generation = 1;  // a handle value is never 0
    s.nextFree = freeHead;
    freeHead = index;
    payload.reset();
  }
};

// Never destroyed: payloads of other kinds (fonts) may hold caches that are torn down before
// this table would be at exit.
Table& Objects() {
  static Table* table = new Table;
  return *table;
}

HGDIOBJ RegisterCounted(ObjectKind kind) {
  Table& t = Objects();
  HGDIOBJ h = t.Allocate(kind);
  if (h) ++t.live[static_cast<int>(kind)];
  return h;
}

// One selection of `obj` ended (it was replaced in, or its DC let go of, the slot it held).
inline void Unselect(Table& t, HGDIOBJ obj) {
  if (Slot* s = t.Find(obj); s != nullptr && !s->stock) {
    assert(s->selections > 0);
    --s->selections;
  }
}

void ReleaseSelections(DeviceContext& dc) {
  Table& t = Objects();
  Unselect(t, dc.pen);
  Unselect(t, dc.brush);
  Unselect(t, dc.font);
  if (BitmapData* b = LookupObject<BitmapData>(dc.bitmap);
      b != nullptr && !IsStockObject(dc.bitmap)) {
    b->selectedInto = {};
    Unselect(t, dc.bitmap);
  }
}

}  // namespace

ObjectPayload* LookupPayload(HGDIOBJ obj, ObjectKind kind) {
  Slot* s = Objects().Find(obj, kind);
  return s != nullptr ? s->payload.get() : nullptr;
}

const PenData* LookupPen(HGDIOBJ obj) {
  Slot* s = Objects().Find(obj, ObjectKind::Pen);
  return s != nullptr ? &s->pen : nullptr;
}

const BrushData* LookupBrush(HGDIOBJ obj) {
  Slot* s = Objects().Find(obj, ObjectKind::Brush);
  return s != nullptr ? &s->brush : nullptr;
}

HGDIOBJ RegisterObject(ObjectKind kind, std::unique_ptr<ObjectPayload> payload) {
  HGDIOBJ h = RegisterCounted(kind);
  if (h) Objects().slots[Table::Index(h)].payload = std::move(payload);
  return h;
}

HGDIOBJ RegisterPen(const PenData& pen) {
  HGDIOBJ h = RegisterCounted(ObjectKind::Pen);
  if (h) Objects().slots[Table::Index(h)].pen = pen;
  return h;
}

HGDIOBJ RegisterBrush(const BrushData& brush) {
  HGDIOBJ h = RegisterCounted(ObjectKind::Brush);
  if (h) Objects().slots[Table::Index(h)].brush = brush;
  return h;
}

bool SetStockPayload(HGDIOBJ stock, std::unique_ptr<ObjectPayload> payload) {
  Slot* s = Objects().Find(stock);
  if (s == nullptr || !s->stock || s->payload) return false;
  s->payload = std::move(payload);
  return true;
}

bool IsStockObject(HGDIOBJ obj) {
  Slot* s = Objects().Find(obj);
  return s != nullptr && s->stock;
}

void SelectInitial(DeviceContext& dc) {
  Table& t = Objects();
  dc.pen = HPEN{t.stock[BLACK_PEN].value};
  dc.brush = HBRUSH{t.stock[WHITE_BRUSH].value};
  dc.font = HFONT{t.stock[DEFAULT_GUI_FONT].value};
  dc.bitmap = dc.memory ? t.stockBitmap : HBITMAP{};
}

BOOL FreeDC(HDC dc) {
  DeviceContext* d = LookupDC(dc);
  if (d == nullptr) return 0;
  ReleaseSelections(*d);
  Objects().Free(dc);
  return 1;
}

}  // namespace detail

using detail::DeviceContext;

template <typename H>
H HandleCast(HGDIOBJ obj) {
  return detail::Objects().Find(obj, H::kind) != nullptr ? H{obj.value} : H{};
}
template HDC HandleCast<HDC>(HGDIOBJ);
template HPEN HandleCast<HPEN>(HGDIOBJ);
template HBRUSH HandleCast<HBRUSH>(HGDIOBJ);
template HBITMAP HandleCast<HBITMAP>(HGDIOBJ);
template HRGN HandleCast<HRGN>(HGDIOBJ);
template HFONT HandleCast<HFONT>(HGDIOBJ);
template HICON HandleCast<HICON>(HGDIOBJ);

int LiveObjectCount(ObjectKind kind) {
  int k = static_cast<int>(kind);
  if (k < 0 || k >= kObjectKindCount) return 0;
  return detail::Objects().live[k];
}

bool GetObjectKind(HGDIOBJ obj, ObjectKind* kind) {
  detail::Slot* s = detail::Objects().Find(obj);
  if (s == nullptr) return false;
  if (kind != nullptr) *kind = s->kind;
  return true;
}

HGDIOBJ GetStockObject(int which) {
  if (which < 0 || which >= detail::kStockCount) return {};
  return detail::Objects().stock[which];
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ obj) {
  detail::Table& t = detail::Objects();
  detail::Slot* dcSlot = t.Find(dc, ObjectKind::DC);
  detail::Slot* slot = t.Find(obj);
  auto* d = dcSlot != nullptr ? static_cast<DeviceContext*>(dcSlot->payload.get()) : nullptr;
  if (d == nullptr || slot == nullptr) return {};
  HGDIOBJ previous;
  switch (slot->kind) {
    case ObjectKind::Pen:
      previous = d->pen;
      d->pen = HPEN{obj.value};
      break;
    case ObjectKind::Brush:
      previous = d->brush;
      d->brush = HBRUSH{obj.value};
      break;
    case ObjectKind::Font:
      previous = d->font;
      d->font = HFONT{obj.value};
      break;
    case ObjectKind::Bitmap: {
      if (!d->memory) return {};
      auto* bitmap = static_cast<detail::BitmapData*>(slot->payload.get());
      const bool stock = slot->stock;
      if (obj == d->bitmap) return obj;
      // A bitmap can be the surface of one DC only.
      if (!stock && bitmap->selectedInto) return {};
      if (auto* old = detail::LookupObject<detail::BitmapData>(d->bitmap);
          old != nullptr && !detail::IsStockObject(d->bitmap)) {
        old->selectedInto = {};
      }
      if (!stock) bitmap->selectedInto = dc;
      previous = d->bitmap;
      d->bitmap = HBITMAP{obj.value};
      d->surface = bitmap->Surface();
      detail::UpdateEffectiveClip(*d);
      break;
    }
    case ObjectKind::Region:
      return HGDIOBJ{static_cast<std::uint32_t>(SelectClipRgn(dc, HRGN{obj.value}))};
    case ObjectKind::DC:
    case ObjectKind::Icon:
      return {};
  }
  if (!slot->stock) ++slot->selections;
  detail::Unselect(t, previous);
  return previous;
}

HGDIOBJ GetCurrentObject(HDC dc, ObjectKind kind) {
  const DeviceContext* d = detail::LookupDC(dc);
  if (d == nullptr) return {};
  switch (kind) {
    case ObjectKind::Pen:
      return d->pen;
    case ObjectKind::Brush:
      return d->brush;
    case ObjectKind::Bitmap:
      return d->bitmap;
    case ObjectKind::Font:
      return d->font;
    case ObjectKind::DC:
    case ObjectKind::Region:
    case ObjectKind::Icon:
      break;
  }
  return {};
}

BOOL DeleteObject(HGDIOBJ obj) {
  detail::Table& t = detail::Objects();
  detail::Slot* s = t.Find(obj);
  if (s == nullptr) return 0;
  if (s->stock) return 1;
  // DCs and icons have their own calls (DeleteDC, DestroyIcon).
  if (s->kind == ObjectKind::DC || s->kind == ObjectKind::Icon) return 0;
  if (s->selections > 0) return 0;
  t.Free(obj);
  return 1;
}

BOOL DestroyIcon(HICON icon) {
  if (detail::Objects().Find(icon, ObjectKind::Icon) == nullptr) return 0;
  detail::Objects().Free(icon);
  return 1;
}

}  // namespace gdi
