// A menu that pops up over a form, such as a text box's context menu: drawn by the form over its
// controls and driven by the mouse and the keyboard while it is open (Up, Down, Home and End
// move through the items, Return or Space chooses, Escape, Tab or Alt closes it).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/controls/font.h"
#include "platform/gdi/gdi.h"

namespace forms {

class PopupMenu {
 public:
  struct Item {
    std::string label;  // empty: a separator line
    bool enabled = true;
    std::function<void()> action;
  };

  // Items read right to left (labels right-aligned) when `rightToLeft`.
  PopupMenu(std::vector<Item> items, bool rightToLeft);

  // Sizes the menu and places its top-left corner (top-right when right to left) at `at`, moved
  // as needed to lie inside `bounds` (the form's client area).
  void Place(gdi::POINT at, const gdi::RECT& bounds);
  const gdi::RECT& Bounds() const { return bounds_; }
  void Paint(gdi::HDC dc) const;

  // The highlighted item (-1: none).
  int Highlighted() const { return highlighted_; }
  // The item under a point of the form's client area, enabled or not (-1: none).
  int ItemAt(gdi::POINT client) const;
  // Highlights the item under the point when it is enabled (none otherwise).
  void HighlightAt(gdi::POINT client);
  // Moves the highlight to the next (or previous) enabled item, wrapping around.
  void Step(bool forward);
  // Highlights the first (or last) enabled item.
  void HighlightEnd(bool first);
  const std::vector<Item>& Items() const { return items_; }

 private:
  int ItemHeight(const Item& item) const;

  std::vector<Item> items_;
  bool rtl_;
  FontPtr font_;
  gdi::RECT bounds_{0, 0, 0, 0};
  int highlighted_ = -1;
};

}  // namespace forms
