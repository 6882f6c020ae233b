/*
 * Lays out and paints short chart texts with pango, reusing earlier layouts through a map owned by
 * this object. Measure and Draw both get their layout from Layout, so measuring a label first
 * means the draw that follows finds it ready. Colour and position are applied only while drawing,
 * so one layout serves them all.
 */
#include "platform/engine/widgets/ChartText.h"

#include <pango/pangocairo.h>

#include "platform/engine/Painter.h"
#include "platform/engine/TextSystem.h"

namespace Engine {

namespace {

// Old layouts are dropped all at once past this many, so changing labels cannot grow it forever.
constexpr size_t kMaxLayouts = 256;

Vec2 SizeOf(PangoLayout* layout) {
  int width = 0, height = 0;
  pango_layout_get_size(layout, &width, &height);
  return {static_cast<float>(width) / PANGO_SCALE, static_cast<float>(height) / PANGO_SCALE};
}

}  // namespace

void ChartText::LayoutDeleter::operator()(PangoLayout* layout) const { g_object_unref(layout); }

// The map keeps ownership of the result. Use the pointer before the next Layout or Clear call,
// since either may empty the map and free it.
PangoLayout* ChartText::Layout(std::string_view text, Theme::TextStyle style) const {
  // Size and weight come before the text, so a size of 28 begins the key with "28.000000/" and a
  // slash inside a label does no harm.
  std::string key =
      std::to_string(style.size) + "/" + std::to_string(static_cast<int>(style.weight)) + "/";
  key += text;
  if (auto it = layouts_.find(key); it != layouts_.end()) return it->second.get();
  if (layouts_.size() >= kMaxLayouts) layouts_.clear();
  PangoLayout* layout = pango_layout_new(TextSystem::Context());
  TextSystem::SetFont(layout, style, style.size);
  pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
  layouts_.emplace(std::move(key), layout);
  return layout;
}

Vec2 ChartText::Measure(std::string_view text, Theme::TextStyle style) const {
  return SizeOf(Layout(text, style));
}

void ChartText::Draw(Painter& painter, std::string_view text, Theme::TextStyle style, Color color,
                     Vec2 at, Anchor anchor) const {
  if (text.empty()) return;
  PangoLayout* layout = Layout(text, style);
  Vec2 size = SizeOf(layout);
  // A text 40 wide at x 100 starts at 100 for Left, 80 for Center and 60 for Right.
  float x = at.x;
  if (anchor == Anchor::Center) x -= size.x / 2;
  if (anchor == Anchor::Right) x -= size.x;
  cairo_t* cr = painter.Cairo();
  cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a * painter.Alpha());
  cairo_move_to(cr, x, at.y);
  pango_cairo_show_layout(cr, layout);
}

}  // namespace Engine
