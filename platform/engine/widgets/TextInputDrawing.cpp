// TextInput: laying out, drawing and hit-testing the text with pango. The editing rules live in
// TextInput.cpp and TextEditBuffer.

#include <pango/pangocairo.h>

#include <algorithm>

#include "platform/engine/Node.h"
#include "platform/engine/Painter.h"
#include "platform/engine/TextSystem.h"
#include "platform/engine/widgets/TextInput.h"

namespace Engine {

namespace {

// Besides being the width drawn, this is the room LayoutOrigin keeps free at the right edge and
// the margin Draw adds to its clip.
constexpr float kCaretWidth = 3;

// Pango measures in units of 1/PANGO_SCALE, which is 1024 to the unit here; ToPango drops the
// fraction that is left, so 1.5 becomes 1536.
float FromPango(int units) { return static_cast<float>(units) / PANGO_SCALE; }
int ToPango(float units) { return static_cast<int>(units * PANGO_SCALE); }

void SetColor(cairo_t* cr, Color color, float alpha) {
  cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a * alpha);
}

}  // namespace

void TextInput::LayoutDeleter::operator()(PangoLayout* layout) const { g_object_unref(layout); }

// The box left for text inside the padding: a 200 by 48 node with padding 12 gives 176 by 24.
// Padding larger than the node gives zero, not a negative size, and Draw then stops after the
// frame.
Rect TextInput::Inner() const {
  Rect rect = GetNode().LocalRect();
  return {rect.x + padding_, rect.y + padding_, std::max(0.0f, rect.width - 2 * padding_),
          std::max(0.0f, rect.height - 2 * padding_)};
}

// Returns the cached layout while the key is unchanged and builds a new one otherwise. The caret
// and the composition length are in the key because the underline below depends on them. layout_
// keeps ownership, so the pointer holds only until a later call rebuilds.
PangoLayout* TextInput::Layout() const {
  std::string shown = ShowsPlaceholder() ? placeholder_ : DisplayText();
  std::string key = shown + '\0' + std::to_string(Inner().width) + '/' +
                    std::to_string(TextSystem::Scaled(style_.size)) + '/' +
                    std::to_string(static_cast<int>(style_.weight)) + '/' +
                    (buffer_.MultiLine() ? "m" : "s") + '/' +
                    std::to_string(ToDisplay(buffer_.Caret())) + '/' +
                    std::to_string(buffer_.Composition().size());
  if (layout_ && key == layoutKey_) return layout_.get();
  layoutKey_ = std::move(key);
  LayoutPtr layout(pango_layout_new(TextSystem::Context()));
  TextSystem::SetFont(layout.get(), style_, TextSystem::Scaled(style_.size));
  pango_layout_set_line_spacing(layout.get(), style_.lineHeight);
  pango_layout_set_text(layout.get(), shown.data(), static_cast<int>(shown.size()));
  // Only a multi-line field gets a width to wrap at; a single line stays as long as its text and
  // scrolls instead. WORD_CHAR breaks inside a word when the word alone is too wide.
  if (buffer_.MultiLine()) {
    pango_layout_set_width(layout.get(), ToPango(Inner().width));
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
  }
  // Underlines the text still being composed, in bytes of the displayed text with the end
  // exclusive: a caret at byte 4 and a 3-byte composition cover 4 up to 7.
  if (size_t length = buffer_.Composition().size(); length > 0 && !masked_) {
    PangoAttrList* attributes = pango_attr_list_new();
    PangoAttribute* underline = pango_attr_underline_new(PANGO_UNDERLINE_SINGLE);
    underline->start_index = static_cast<guint>(ToDisplay(buffer_.Caret()));
    underline->end_index = static_cast<guint>(underline->start_index + length);
    // The list takes over the attribute and the layout takes its own reference to the list, so
    // only the list is released here.
    pango_attr_list_insert(attributes, underline);
    pango_layout_set_attributes(layout.get(), attributes);
    pango_attr_list_unref(attributes);
  }
  layout_ = std::move(layout);
  return layout_.get();
}

// Scrolls just far enough to show the caret, stores that in scroll_ and returns where the layout's
// top left corner goes. Draw and OnPointerDown both use it, so a press is measured against the
// place the text is drawn.
Vec2 TextInput::LayoutOrigin(PangoLayout* layout) {
  Rect inner = Inner();
  PangoRectangle caret;
  pango_layout_get_cursor_pos(layout, static_cast<int>(CaretDisplayIndex()), &caret, nullptr);
  float caretX = FromPango(caret.x), caretTop = FromPango(caret.y),
        caretBottom = caretTop + FromPango(caret.height);
  if (buffer_.MultiLine()) {
    scroll_.x = 0;
    // With a height of 60 and a caret from 70 to 90, an unscrolled field scrolls to 30. The bottom
    // is checked last, so it wins when the caret is taller than the box.
    if (caretTop - scroll_.y < 0) scroll_.y = caretTop;
    if (caretBottom - scroll_.y > inner.height) scroll_.y = caretBottom - inner.height;
    return {inner.x, inner.y - scroll_.y};
  }
  // One line scrolls sideways to keep the caret in view, and sits in the middle of the box.
  scroll_.y = 0;
  if (caretX - scroll_.x < 0) scroll_.x = caretX;
  // In a box 100 wide, a caret at 150 scrolls to 53 and occupies 97 to 100, just inside the edge.
  if (caretX - scroll_.x > inner.width - kCaretWidth)
    scroll_.x = caretX - inner.width + kCaretWidth;
  int width = 0, height = 0;
  pango_layout_get_size(layout, &width, &height);
  // Limits the scroll to the text's own width, so deleting text leaves no needless gap: text 120
  // wide in a box of 100 scrolls at most 23, and text that fits does not scroll.
  scroll_.x = std::max(
      0.0f, std::min(scroll_.x, std::max(0.0f, FromPango(width) - inner.width + kCaretWidth)));
  return {inner.x - scroll_.x, inner.y + (inner.height - FromPango(height)) / 2};
}

// Fills one rectangle for each selected stretch of each line. A line mixing left-to-right and
// right-to-left text can have several, so pango returns count pairs of start and end, in an array
// the caller frees.
void TextInput::DrawSelection(Painter& painter, PangoLayout* layout, Vec2 origin) const {
  auto [start, end] = buffer_.Selection();
  int from = static_cast<int>(ToDisplay(start)), to = static_cast<int>(ToDisplay(end));
  PangoLayoutIter* iter = pango_layout_get_iter(layout);
  do {
    PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
    int top = 0, bottom = 0, *ranges = nullptr, count = 0;
    pango_layout_iter_get_line_yrange(iter, &top, &bottom);
    pango_layout_line_get_x_ranges(line, from, to, &ranges, &count);
    for (int i = 0; i < count; ++i) {
      float x0 = FromPango(ranges[2 * i]), x1 = FromPango(ranges[2 * i + 1]);
      painter.FillRect({origin.x + x0, origin.y + FromPango(top), x1 - x0, FromPango(bottom - top)},
                       Theme::TideLight);
    }
    g_free(ranges);
  } while (pango_layout_iter_next_line(iter));
  pango_layout_iter_free(iter);
}

// Paints from back to front: frame, selection, text, caret. The selection has to come before the
// text or it would cover the glyphs.
void TextInput::Draw(Painter& painter) {
  Rect rect = GetNode().LocalRect();
  painter.FillRect(rect, Theme::Surface, Theme::Radius::Input);
  painter.StrokeRect(rect, focused_ ? Theme::Tide : Theme::Border, Theme::BorderWidth,
                     Theme::Radius::Input);
  Rect inner = Inner();
  if (inner.Empty()) return;
  cairo_t* cr = painter.Cairo();
  painter.Save();
  // Widened by a caret width on both sides, so a caret at the very edge of the text is not cut
  // off.
  painter.ClipRect({inner.x - kCaretWidth, inner.y, inner.width + 2 * kCaretWidth, inner.height});
  PangoLayout* layout = Layout();
  bool empty = ShowsPlaceholder();
  Vec2 origin = LayoutOrigin(layout);
  if (focused_ && buffer_.HasSelection() && !empty) DrawSelection(painter, layout, origin);
  // The text goes straight to cairo, so the painter's opacity has to be multiplied in by hand.
  SetColor(cr, empty ? Theme::InkFaint : Theme::Ink, painter.Alpha());
  cairo_move_to(cr, origin.x, origin.y);
  pango_cairo_show_layout(cr, layout);
  if (focused_ && caretOn_) {
    PangoRectangle caret;
    // The caret's index belongs to the field's own text, so it stands at 0 while the placeholder
    // is shown.
    pango_layout_get_cursor_pos(layout, empty ? 0 : static_cast<int>(CaretDisplayIndex()), &caret,
                                nullptr);
    painter.FillRect({origin.x + FromPango(caret.x), origin.y + FromPango(caret.y), kCaretWidth,
                      FromPango(caret.height)},
                     Theme::Tide);
  }
  painter.Restore();
}

void TextInput::OnPointerDown(const PointerEvent& event) {
  if (!interactable_) return;
  // Positions in the placeholder mean nothing to the buffer, so the press only shows the caret.
  if (ShowsPlaceholder()) return ShowCaret();
  PangoLayout* layout = Layout();
  Vec2 origin = LayoutOrigin(layout);
  int index = 0, trailing = 0;
  pango_layout_xy_to_index(layout, ToPango(event.local.x - origin.x),
                           ToPango(event.local.y - origin.y), &index, &trailing);
  const char* shown = pango_layout_get_text(layout);
  const char* at = shown + index;
  // trailing counts characters, not bytes: a press on the right half of a two-byte "é" at byte 3
  // gives index 3 and trailing 1, and this step moves on to byte 5.
  for (int i = 0; i < trailing && *at; ++i) at = g_utf8_next_char(at);
  buffer_.SetComposition("", 0);
  buffer_.SetCaret(FromDisplay(static_cast<size_t>(at - shown)), false);
  ShowCaret();
}

// Finds the new position by hit-testing at the caret's x, half a caret height beyond its line; the
// sign of lines picks the direction. For a caret at y 20 and 20 high, up tests y 10 and down tests
// y 50.
void TextInput::MoveVertically(int lines, bool extend) {
  if (ShowsPlaceholder()) return;
  PangoLayout* layout = Layout();
  PangoRectangle caret;
  pango_layout_get_cursor_pos(layout, static_cast<int>(CaretDisplayIndex()), &caret, nullptr);
  int lineHeight = std::max(caret.height, 1);
  int y = lines < 0 ? caret.y - lineHeight / 2 : caret.y + caret.height + lineHeight / 2;
  int width = 0, height = 0;
  pango_layout_get_size(layout, &width, &height);
  size_t target;
  // Up from the first line goes to the start of the text, and down from the last line goes to its
  // end.
  if (y < 0)
    target = 0;
  else if (y >= height)
    target = buffer_.Text().size();
  else {
    int index = 0, trailing = 0;
    pango_layout_xy_to_index(layout, caret.x, y, &index, &trailing);
    const char* shown = pango_layout_get_text(layout);
    const char* at = shown + index;
    for (int i = 0; i < trailing && *at; ++i) at = g_utf8_next_char(at);
    target = FromDisplay(static_cast<size_t>(at - shown));
  }
  buffer_.SetCaret(target, extend);
}

}  // namespace Engine
