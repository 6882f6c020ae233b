#include "platform/engine/Label.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <string_view>

#include "core/reactivex/MainThread.h"
#include "platform/engine/Node.h"
#include "platform/engine/Painter.h"
#include "platform/engine/TextSystem.h"

namespace Engine {

Label::Label() { SetBlocksPointer(false); }

Label::Label(std::string text, Theme::TextStyle style, Color color)
    : text_(std::move(text)), style_(style), color_(color) {
  SetBlocksPointer(false);
}

Label::~Label() { finishing_.Dispose(); }

void Label::Changed() {
  layoutStale_ = true;
  Invalidate();
}

void Label::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Changed();
}

void Label::SetStyle(Theme::TextStyle style) {
  style_ = style;
  Changed();
}

void Label::SetFontSize(float size) {
  style_.size = size;
  Changed();
}

void Label::SetWeight(Theme::FontWeight weight) {
  style_.weight = weight;
  Changed();
}

void Label::SetLineHeight(float multiple) {
  style_.lineHeight = multiple;
  Changed();
}

void Label::SetColor(Color color) {
  color_ = color;
  Invalidate();
}

void Label::SetAlignment(TextAlign align) {
  align_ = align;
  Changed();
}

void Label::SetVerticalAlignment(VerticalAlign align) {
  verticalAlign_ = align;
  Invalidate();
}

void Label::SetWrap(bool wrap) {
  wrap_ = wrap;
  Changed();
}

void Label::SetScaleLimit(float limit) {
  scaleLimit_ = limit;
  Changed();
}

void Label::SetEllipsis(bool ellipsis) {
  ellipsis_ = ellipsis;
  Changed();
}

// Only the parts of a box that Configure() reads: two boxes with one key give the same layout.
Vec2 Label::LayoutKey(Vec2 box) const {
  float width = box.x > 0 && (wrap_ || ellipsis_) ? box.x : 0;
  float height = wrap_ && ellipsis_ && box.y > 0 ? box.y : 0;
  return {width, height};
}

const TextBlocks& Label::Layout(Vec2 box) const {
  Vec2 key = LayoutKey(box);
  if (!layout_.Empty() && !layoutStale_ && key == layoutBox_ &&
      layoutGeneration_ == TextSystem::Generation())
    return layout_;
  layoutStale_ = false;
  layoutGeneration_ = TextSystem::Generation();
  layoutBox_ = key;
  Configure(layout_, key, true);
  FinishLayoutLater();
  return layout_;
}

void Label::FinishLayoutLater() const {
  finishing_.Dispose();
  if (layout_.Complete()) return;
  finishing_ = Morvane::Reactivex::MainThread::Schedule(0, [this] {
    finishing_ = {};
    if (!layout_.LayOutNext()) return;
    // The column grew: whatever arranges this label measures it again.
    const_cast<Label*>(this)->Invalidate();
    FinishLayoutLater();
  });
}

void Label::Configure(TextBlocks& blocks, Vec2 box, bool lazy) const {
  const float scale = std::min(TextSystem::Scale(), scaleLimit_);
  const bool bounded = box.x > 0;
  // Stored or typed text may carry broken UTF-8; pango would drop the whole text with a warning,
  // so the broken bytes are replaced and the rest still shows.
  gchar* valid = nullptr;
  std::string_view text = text_;
  if (!g_utf8_validate(text_.data(), static_cast<gssize>(text_.size()), nullptr)) {
    valid = g_utf8_make_valid(text_.data(), static_cast<gssize>(text_.size()));
    text = valid;
  }
  const PangoAlignment alignment = align_ == TextAlign::Center ? PANGO_ALIGN_CENTER
                                   : align_ == TextAlign::End  ? PANGO_ALIGN_RIGHT
                                                               : PANGO_ALIGN_LEFT;
  const bool whole = !wrap_ || ellipsis_ || !bounded;
  blocks.Set(text, whole, lazy, [&](PangoLayout* layout, std::string_view piece) {
    TextSystem::SetFont(layout, style_, style_.size * scale);
    pango_layout_set_line_spacing(layout, style_.lineHeight);
    pango_layout_set_text(layout, piece.data(), static_cast<int>(piece.size()));
    pango_layout_set_alignment(layout, alignment);
    pango_layout_set_width(
        layout, bounded && (wrap_ || ellipsis_) ? static_cast<int>(box.x * PANGO_SCALE) : -1);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    if (!wrap_)
      pango_layout_set_height(layout, 0);  // one line
    else
      pango_layout_set_height(layout,
                              ellipsis_ && box.y > 0 ? static_cast<int>(box.y * PANGO_SCALE) : -1);
    pango_layout_set_ellipsize(layout, ellipsis_ ? PANGO_ELLIPSIZE_END : PANGO_ELLIPSIZE_NONE);
  });
  g_free(valid);
}

Vec2 Label::Measure(float width) const {
  Vec2 box{wrap_ ? width : 0, 0};
  if (!layout_.Empty() && !layoutStale_ && LayoutKey(box) != layoutBox_ &&
      layoutGeneration_ == TextSystem::Generation()) {
    // A scratch layout, so measuring for another width never throws away the drawn one.
    TextBlocks scratch;
    Configure(scratch, LayoutKey(box), false);
    return scratch.Size();
  }
  return Layout(box).Size();
}

bool Label::IsEllipsized() { return Layout(GetNode().RectSize()).IsEllipsized(); }

// Where Draw() puts the column's top-left corner: vertically by the logical height, and by hand
// horizontally when pango has no width to align the lines in.
Vec2 Label::TextOrigin(const Rect& rect) const {
  const Vec2 size = layout_.Size();
  Vec2 origin = rect.Min();
  if (verticalAlign_ == VerticalAlign::Middle) origin.y += (rect.height - size.y) / 2;
  if (verticalAlign_ == VerticalAlign::Bottom) origin.y += rect.height - size.y;
  if (pango_layout_get_width(layout_.First()) < 0) {
    if (align_ == TextAlign::Center) origin.x += (rect.width - size.x) / 2;
    if (align_ == TextAlign::End) origin.x += rect.width - size.x;
  }
  return origin;
}

Rect Label::TextRect(bool ink) {
  const Rect rect = GetNode().LocalRect();
  Layout(rect.Size());
  const Rect shown = layout_.Extents(ink);
  const Vec2 origin = TextOrigin(rect);
  return {origin.x + shown.x, origin.y + shown.y, shown.width, shown.height};
}

int Label::LineCount() {
  Layout(GetNode().RectSize());
  return layout_.LineCount();
}

void Label::Draw(Painter& painter) {
  if (text_.empty() || color_.a * painter.Alpha() <= 0) return;
  const Rect rect = GetNode().LocalRect();
  Layout(rect.Size());
  const Vec2 size = layout_.Size();
  const Vec2 origin = TextOrigin(rect);
  cairo_t* cr = painter.Cairo();
  cairo_set_source_rgba(cr, color_.r, color_.g, color_.b, color_.a * painter.Alpha());
  layout_.Show(cr, origin.x, origin.y);
  // Blocks that came into view were laid out to draw them, so the column's height is known better.
  if (layout_.Size() != size) Invalidate();
}

}  // namespace Engine
