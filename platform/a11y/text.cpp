// AtkText and AtkEditableText over a text box of the model. ATK counts offsets in characters and
// the lengths given to insert_text in bytes.
#include <algorithm>
#include <cstring>

#include "platform/a11y/objects.h"
#include "platform/forms/application/application.h"
#include "platform/forms/text_box/text_words.h"
#include "platform/gdi/utf8.h"

namespace a11y {
namespace {

using forms::accessibility::ByteOffset;
using forms::accessibility::CharacterOffset;

forms::AccessibleText* TextOf(gpointer object) {
  forms::Accessible* model = ObjectTable::ModelOf(ATK_OBJECT(object));
  return model != nullptr ? model->TextInterface() : nullptr;
}

// Characters [start, end) of the text (end -1: to the end), as a new string for ATK to free.
gchar* Characters(const std::string& text, gint start, gint end) {
  const std::size_t from = ByteOffset(text, static_cast<std::size_t>(std::max(start, 0)));
  const std::size_t to =
      end < 0 ? text.size() : ByteOffset(text, static_cast<std::size_t>(std::max(end, start)));
  const std::string piece = gdi::SanitizeUtf8(std::string_view(text).substr(from, to - from));
  return g_strdup(piece.c_str());
}

gchar* GetText(AtkText* t, gint start, gint end) {
  forms::AccessibleText* text = TextOf(t);
  return text != nullptr ? Characters(text->AccessibleTextValue(), start, end) : g_strdup("");
}

gint GetCharacterCount(AtkText* t) {
  forms::AccessibleText* text = TextOf(t);
  return text != nullptr ? static_cast<gint>(gdi::CodePointCount(text->AccessibleTextValue())) : 0;
}

gunichar GetCharacterAtOffset(AtkText* t, gint offset) {
  forms::AccessibleText* text = TextOf(t);
  if (text == nullptr || offset < 0) return 0;
  const std::string& value = text->AccessibleTextValue();
  std::size_t at = ByteOffset(value, static_cast<std::size_t>(offset));
  return at < value.size() ? gdi::NextCodePoint(value, at) : 0;
}

// The piece of a single line that a boundary or granularity finds around `offset`: a character,
// a word, or the whole line (a sentence, a line and a paragraph are the line).
gchar* PieceAt(AtkText* t, gint offset, bool character, bool word, gint* start, gint* end) {
  *start = *end = 0;
  forms::AccessibleText* text = TextOf(t);
  if (text == nullptr) return g_strdup("");
  const std::string& value = text->AccessibleTextValue();
  const gint count = static_cast<gint>(gdi::CodePointCount(value));
  offset = std::clamp(offset, 0, count);
  if (character) {
    *start = offset;
    *end = std::min(offset + 1, count);
  } else if (word) {
    const auto [from, to] =
        forms::WordAround(value, ByteOffset(value, static_cast<std::size_t>(offset)));
    *start = static_cast<gint>(CharacterOffset(value, from));
    *end = static_cast<gint>(CharacterOffset(value, to));
  } else {
    *end = count;
  }
  return Characters(value, *start, *end);
}

gchar* GetTextAtOffset(AtkText* t, gint offset, AtkTextBoundary boundary, gint* start, gint* end) {
  return PieceAt(t, offset, boundary == ATK_TEXT_BOUNDARY_CHAR,
                 boundary == ATK_TEXT_BOUNDARY_WORD_START || boundary == ATK_TEXT_BOUNDARY_WORD_END,
                 start, end);
}

gchar* GetStringAtOffset(AtkText* t, gint offset, AtkTextGranularity granularity, gint* start,
                         gint* end) {
  return PieceAt(t, offset, granularity == ATK_TEXT_GRANULARITY_CHAR,
                 granularity == ATK_TEXT_GRANULARITY_WORD, start, end);
}

gint GetCaretOffset(AtkText* t) {
  forms::AccessibleText* text = TextOf(t);
  return text != nullptr ? static_cast<gint>(text->CaretOffset()) : -1;
}

gboolean SetCaretOffset(AtkText* t, gint offset) {
  forms::AccessibleText* text = TextOf(t);
  return text != nullptr && offset >= 0 && text->SetCaretOffset(static_cast<std::size_t>(offset));
}

gint GetSelectionCount(AtkText* t) {
  forms::AccessibleText* text = TextOf(t);
  if (text == nullptr) return 0;
  const auto [start, end] = text->SelectionRange();
  return start != end ? 1 : 0;
}

gchar* GetSelection(AtkText* t, gint index, gint* start, gint* end) {
  *start = *end = 0;
  forms::AccessibleText* text = TextOf(t);
  if (text == nullptr || index != 0) return nullptr;
  const auto [from, to] = text->SelectionRange();
  if (from == to) return nullptr;
  *start = static_cast<gint>(from);
  *end = static_cast<gint>(to);
  return Characters(text->AccessibleTextValue(), *start, *end);
}

gboolean SetSelection(AtkText* t, gint index, gint start, gint end) {
  forms::AccessibleText* text = TextOf(t);
  return text != nullptr && index == 0 && start >= 0 && end >= start &&
         text->SetSelectionRange(static_cast<std::size_t>(start), static_cast<std::size_t>(end));
}

gboolean AddSelection(AtkText* t, gint start, gint end) {
  // One selection at most: adding one replaces what is selected.
  return SetSelection(t, 0, start, end);
}

gboolean RemoveSelection(AtkText* t, gint index) {
  forms::AccessibleText* text = TextOf(t);
  return text != nullptr && index == 0 && text->SetCaretOffset(text->CaretOffset());
}

void GetCharacterExtents(AtkText* t, gint offset, gint* x, gint* y, gint* width, gint* height,
                         AtkCoordType coords) {
  *x = *y = *width = *height = 0;
  forms::Accessible* model = ObjectTable::ModelOf(ATK_OBJECT(t));
  forms::AccessibleText* text = TextOf(t);
  if (model == nullptr || text == nullptr || offset < 0) return;
  // The character's box in the window, moved as the box itself is by the coordinates asked for.
  const gdi::RECT box = model->AccessibleBounds();
  const gdi::RECT placed = ExtentsOf(*model, coords);
  const gdi::RECT c = text->CharacterBounds(static_cast<std::size_t>(offset));
  const gint scale = forms::Application::Get().Scale();
  *x = placed.left + (c.left - box.left) * scale;
  *y = placed.top + (c.top - box.top) * scale;
  *width = (c.right - c.left) * scale;
  *height = (c.bottom - c.top) * scale;
}

AtkAttributeSet* DirectionAttributes(AtkText* t) {
  forms::AccessibleText* text = TextOf(t);
  if (text == nullptr) return nullptr;
  auto* attribute = static_cast<AtkAttribute*>(g_malloc(sizeof(AtkAttribute)));
  attribute->name = g_strdup(atk_text_attribute_get_name(ATK_TEXT_ATTR_DIRECTION));
  attribute->value = g_strdup(text->TextRightToLeft() ? "rtl" : "ltr");
  return g_slist_prepend(nullptr, attribute);
}

AtkAttributeSet* GetRunAttributes(AtkText* t, gint, gint* start, gint* end) {
  // One run: the whole line has one direction and one font.
  *start = 0;
  *end = GetCharacterCount(t);
  return DirectionAttributes(t);
}

// ----- editing -----

void SetTextContents(AtkEditableText* t, const gchar* value) {
  if (forms::AccessibleText* text = TextOf(t)) text->SetTextContents(value != nullptr ? value : "");
}

void InsertText(AtkEditableText* t, const gchar* value, gint length, gint* position) {
  forms::AccessibleText* text = TextOf(t);
  if (text == nullptr || value == nullptr || position == nullptr || *position < 0) return;
  // `length` counts bytes; -1 means the whole string.
  std::string_view piece(value, length < 0 ? std::strlen(value) : static_cast<std::size_t>(length));
  while (!gdi::IsCodePointStart(piece, piece.size())) piece.remove_suffix(1);
  if (text->InsertText(static_cast<std::size_t>(*position), piece)) {
    *position += static_cast<gint>(gdi::CodePointCount(piece));
  }
}

void CopyText(AtkEditableText* t, gint start, gint end) {
  forms::AccessibleText* text = TextOf(t);
  if (text != nullptr && start >= 0 && end > start) {
    text->CopyText(static_cast<std::size_t>(start), static_cast<std::size_t>(end));
  }
}

void CutText(AtkEditableText* t, gint start, gint end) {
  forms::AccessibleText* text = TextOf(t);
  if (text != nullptr && start >= 0 && end > start) {
    text->CutText(static_cast<std::size_t>(start), static_cast<std::size_t>(end));
  }
}

void DeleteText(AtkEditableText* t, gint start, gint end) {
  forms::AccessibleText* text = TextOf(t);
  if (text == nullptr || start < 0) return;
  // -1 as the end: to the end of the text.
  const std::size_t to =
      end < 0 ? gdi::CodePointCount(text->AccessibleTextValue()) : static_cast<std::size_t>(end);
  text->DeleteText(static_cast<std::size_t>(start), to);
}

void PasteText(AtkEditableText* t, gint position) {
  forms::AccessibleText* text = TextOf(t);
  if (text != nullptr && position >= 0) text->PasteText(static_cast<std::size_t>(position));
}

}  // namespace

void InitTextInterface(AtkTextIface* iface) {
  iface->get_text = GetText;
  iface->get_text_at_offset = GetTextAtOffset;
  iface->get_string_at_offset = GetStringAtOffset;
  iface->get_character_at_offset = GetCharacterAtOffset;
  iface->get_character_count = GetCharacterCount;
  iface->get_caret_offset = GetCaretOffset;
  iface->set_caret_offset = SetCaretOffset;
  iface->get_n_selections = GetSelectionCount;
  iface->get_selection = GetSelection;
  iface->set_selection = SetSelection;
  iface->add_selection = AddSelection;
  iface->remove_selection = RemoveSelection;
  iface->get_character_extents = GetCharacterExtents;
  iface->get_run_attributes = GetRunAttributes;
  iface->get_default_attributes = DirectionAttributes;
}

void InitEditableTextInterface(AtkEditableTextIface* iface) {
  iface->set_text_contents = SetTextContents;
  iface->insert_text = InsertText;
  iface->copy_text = CopyText;
  iface->cut_text = CutText;
  iface->delete_text = DeleteText;
  iface->paste_text = PasteText;
}

}  // namespace a11y
