/*
 * Hands out one shared pango context and sets the theme's font on layouts made from it. Measuring
 * and warming take the same path: a temporary layout on that context gets its font from SetFont,
 * is asked for its size and is released. SetFont takes the size as given, so these callers apply
 * the text scale first through Scaled().
 */
#include "platform/engine/TextSystem.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/log/Log.h"
#include "platform/engine/DesktopTextScale.h"
#include "platform/engine/Theme.h"

namespace Engine {

namespace {

// Loads the font through pango and compares the family name of what came back with the one asked
// for, exactly. No font at all leaves `found` empty, which is reported as "none".
void CheckFontFamily(PangoContext* context) {
  PangoFontDescription* description = pango_font_description_from_string(Theme::kFontFamily);
  PangoFont* font = pango_context_load_font(context, description);
  std::string found;
  if (font) {
    PangoFontDescription* actual = pango_font_describe(font);
    // The name belongs to the description, so it is copied before that is freed.
    if (const char* family = pango_font_description_get_family(actual)) found = family;
    pango_font_description_free(actual);
    g_object_unref(font);
  }
  pango_font_description_free(description);
  if (found != Theme::kFontFamily) {
    Platform::Log::Warning(std::string("engine: font \"") + Theme::kFontFamily +
                           "\" is not installed; texts use \"" + (found.empty() ? "none" : found) +
                           "\"");
  }
}

PangoContext* CreateContext() {
  PangoFontMap* fontMap = pango_cairo_font_map_get_default();
  PangoContext* context = pango_font_map_create_context(fontMap);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  // With rounding on, glyph positions would snap to whole units and a text's width would no longer
  // grow in step with the drawn scale.
  pango_context_set_round_glyph_positions(context, FALSE);
  CheckFontFamily(context);
  return context;
}

float scale = 1.0f;
unsigned generation = 0;

}  // namespace

float TextSystem::Scale() { return scale; }

void TextSystem::SetScale(float value) {
  // Clamping comes before the comparison: at 1.5, a request for 2.0 becomes 1.5 again and leaves
  // the generation alone, so no label lays out its text for nothing.
  value = std::clamp(value, kMinScale, kMaxScale);
  if (value == scale) return;
  scale = value;
  ++generation;
}

unsigned TextSystem::Generation() { return generation; }

std::optional<float> TextSystem::DesktopScale() {
  return DesktopTextScale::From(DesktopTextScale::Current());
}

// Measures one sample line and multiplies. If the sample came out 50 units tall, three lines of
// Body (line height 1.4) would need 3 * 70 + 1 = 211.
float TextSystem::LinesHeight(const Theme::TextStyle& style, int lines) {
  if (lines <= 0) return 0;
  PangoLayout* layout = pango_layout_new(Context());
  SetFont(layout, style, Scaled(style.size));
  pango_layout_set_line_spacing(layout, style.lineHeight);
  pango_layout_set_text(layout, "Ag", -1);
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  g_object_unref(layout);
  // Pango lets a line into a bounded box only with its whole spacing, the last line included;
  // the unit more keeps rounding from losing the last line.
  const float line = static_cast<float>(logical.height) / PANGO_SCALE * style.lineHeight;
  return static_cast<float>(lines) * line + 1;
}

void TextSystem::SetFont(PangoLayout* layout, const Theme::TextStyle& style, float size) {
  PangoFontDescription* font = pango_font_description_from_string(Theme::kFontFamily);
  // An absolute size is in device units rather than points, so the screen's resolution does not
  // change it.
  pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
  pango_font_description_set_weight(font, static_cast<PangoWeight>(style.weight));
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
}

PangoContext* TextSystem::Context() {
  // Built by the first call and kept until the process ends; callers borrow it and must not
  // release it.
  static PangoContext* context = CreateContext();
  return context;
}

void TextSystem::Warm(const Theme::TextStyle& style) {
  PangoLayout* layout = pango_layout_new(Context());
  SetFont(layout, style, Scaled(style.size));
  // Letters, digits and the accents and marks of the languages the app speaks, and an empty
  // last line: pango measures empty lines with a font it looks up apart from the text's.
  pango_layout_set_text(layout,
                        "Tidewell 0123456789 \xC3\xA1\xC3\xA9\xC3\xAD\xC3\xB3\xC3\xBA\xC3\xB1 "
                        "\xC2\xBF\xC2\xA1\n",
                        -1);
  int width = 0, height = 0;
  // Pango lays text out only when asked for a result, so this call is what loads the fonts; the
  // numbers themselves are not needed.
  pango_layout_get_size(layout, &width, &height);
  g_object_unref(layout);
}

}  // namespace Engine
