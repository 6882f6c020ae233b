#include "platform/engine/widgets/ChartText.h"

#include <pango/pangocairo.h>

#include "platform/engine/Painter.h"
#include "platform/engine/TextSystem.h"

namespace Engine {

namespace {

PangoLayout* MakeLayout(std::string_view text, Theme::TextStyle style) {
  PangoLayout* layout = pango_layout_new(TextSystem::Context());
  PangoFontDescription* font = pango_font_description_from_string(Theme::kFontFamily);
  pango_font_description_set_absolute_size(font, style.size * PANGO_SCALE);
  pango_font_description_set_weight(font, static_cast<PangoWeight>(style.weight));
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
  return layout;
}

Vec2 SizeOf(PangoLayout* layout) {
  int width = 0, height = 0;
  pango_layout_get_size(layout, &width, &height);
  return {static_cast<float>(width) / PANGO_SCALE, static_cast<float>(height) / PANGO_SCALE};
}

}  // namespace

Vec2 ChartText::Measure(std::string_view text, Theme::TextStyle style) {
  PangoLayout* layout = MakeLayout(text, style);
  Vec2 size = SizeOf(layout);
  g_object_unref(layout);
  return size;
}

void ChartText::Draw(Painter& painter, std::string_view text, Theme::TextStyle style, Color color, Vec2 at,
                     Anchor anchor) {
  if (text.empty()) return;
  PangoLayout* layout = MakeLayout(text, style);
  Vec2 size = SizeOf(layout);
  float x = at.x;
  if (anchor == Anchor::Center) x -= size.x / 2;
  if (anchor == Anchor::Right) x -= size.x;
  cairo_t* cr = painter.Cairo();
  cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a * painter.Alpha());
  cairo_move_to(cr, x, at.y);
  pango_cairo_show_layout(cr, layout);
  g_object_unref(layout);
}

}  // namespace Engine
