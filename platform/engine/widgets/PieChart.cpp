/*
 * Draws proportional slices and a legend that share one node. The node's shape decides where the
 * legend goes, PieArea takes its square from that choice, and LegendArea gets what the pie leaves
 * over. Everything is worked out afresh from the entries on each draw, so a setter only stores its
 * value and asks for a redraw.
 */
#include "platform/engine/widgets/PieChart.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/Node.h"
#include "platform/engine/Painter.h"
#include "platform/engine/widgets/ChartText.h"

namespace Engine {

namespace {

// Slice angles count from the top, while angle 0 in the cos/sin used for drawing points right.
// With y growing downwards, minus a quarter turn points straight up.
constexpr float kTwelveOClock = -std::numbers::pi_v<float> / 2;
constexpr float kLegendGap = 48;
constexpr float kDot = 28;

// Keeps NaN and infinity out of the total, where a single one would spoil every slice's share.
bool Counts(const PieEntry& entry) { return std::isfinite(entry.value) && entry.value > 0; }

}  // namespace

void PieChart::SetEntries(std::vector<PieEntry> entries) {
  entries_ = std::move(entries);
  text_.Clear();
  Invalidate();
}

void PieChart::SetGap(float width, Color color) {
  gap_ = std::max(0.0f, width);
  gapColor_ = color;
  Invalidate();
}

void PieChart::SetLegendStyle(Theme::TextStyle style, Color color) {
  legendStyle_ = style;
  legendColor_ = color;
  Invalidate();
}

void PieChart::NotifyDataSetChanged() { Invalidate(); }

// Gives one pair per entry, skipped ones included, so Draw can index angles and entries alike.
// Values 1, 0 and 3 total 4 and give (0, π/2), (π/2, π/2) and (π/2, 2π). With no usable total each
// pair is (0, 0).
std::vector<std::pair<float, float>> PieChart::SliceAngles() const {
  float total = 0;
  for (const auto& entry : entries_) total += Counts(entry) ? entry.value : 0;
  std::vector<std::pair<float, float>> angles;
  float at = 0;
  for (const auto& entry : entries_) {
    float sweep =
        total > 0 && Counts(entry) ? entry.value / total * 2 * std::numbers::pi_v<float> : 0;
    angles.emplace_back(at, at + sweep);
    at += sweep;
  }
  return angles;
}

bool PieChart::LegendBeside() const {
  Vec2 size = GetNode().RectSize();
  // A 600 by 400 node reaches the limit of 560 and puts the legend beside; a 500 by 400 one puts
  // it below.
  return size.x >= size.y * 1.4f;
}

Rect PieChart::PieArea() const {
  Rect rect = GetNode().LocalRect();
  if (LegendBeside()) return {rect.x, rect.y, rect.height, rect.height};
  float rows = static_cast<float>(entries_.size());
  // Room for every legend line and the gap is set aside first; the pie gets the largest square
  // that still fits above it, down to nothing.
  float legend = rows * legendStyle_.size * legendStyle_.lineHeight + kLegendGap;
  float side = std::max(0.0f, std::min(rect.width, rect.height - legend));
  return {rect.x + (rect.width - side) / 2, rect.y, side, side};
}

Rect PieChart::LegendArea() const {
  Rect rect = GetNode().LocalRect();
  Rect pie = PieArea();
  if (LegendBeside())
    return {pie.Right() + kLegendGap, rect.y,
            std::max(0.0f, rect.Right() - pie.Right() - kLegendGap), rect.height};
  return {rect.x, pie.Bottom() + kLegendGap, rect.width,
          std::max(0.0f, rect.Bottom() - pie.Bottom() - kLegendGap)};
}

void PieChart::Draw(Painter& painter) {
  Rect pie = PieArea();
  Vec2 center = pie.Center();
  float radius = pie.width / 2;
  if (radius <= 0) return;
  auto angles = SliceAngles();
  int slices = 0;
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (angles[i].second <= angles[i].first) continue;
    ++slices;
    painter.FillSlice(center, radius, kTwelveOClock + angles[i].first,
                      kTwelveOClock + angles[i].second, entries_[i].color);
  }
  if (slices == 0) painter.StrokeCircle(center, radius - 2, Theme::Border, 4);
  // The gap: a line of the card's colour along every edge between two slices.
  if (slices > 1 && gap_ > 0) {
    for (const auto& [start, end] : angles) {
      if (end <= start) continue;
      float a = kTwelveOClock + start;
      painter.DrawLine(
          center, {center.x + std::cos(a) * (radius + 2), center.y + std::sin(a) * (radius + 2)},
          gapColor_, gap_);
    }
  }
  DrawLegend(painter);
}

void PieChart::DrawLegend(Painter& painter) const {
  Rect legend = LegendArea();
  if (legend.Empty()) return;
  float row = legendStyle_.size * legendStyle_.lineHeight;
  float height = row * static_cast<float>(entries_.size());
  // Beside the pie the lines are centred on its height; if they are taller than the area they
  // start at its top and the clip cuts off the rest.
  float y = legend.y + std::max(0.0f, (legend.height - height) / 2);
  if (!LegendBeside()) y = legend.y;
  painter.Save();
  painter.ClipRect(legend);
  for (const auto& entry : entries_) {
    painter.FillCircle({legend.x + kDot / 2, y + row / 2}, kDot / 2, entry.color);
    text_.Draw(painter, entry.label, legendStyle_, legendColor_,
               {legend.x + kDot + 20, y + (row - legendStyle_.size * 1.3f) / 2},
               ChartText::Anchor::Left);
    y += row;
  }
  painter.Restore();
}

}  // namespace Engine
