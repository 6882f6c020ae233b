/*
 * Draws data sets as lines or curves over horizontal guides, with labels at the left and below.
 * Each setter stores its value and invalidates; Draw then works out the layout again from the
 * current labels and entries. PlotArea reserves room for the labels, DataRange finds the values to
 * cover, and ToPlot combines both to map an entry to a point, so guides, curves and x labels share
 * one scale. Label number i stands for the value i on its axis.
 */
#include "platform/engine/widgets/LineChart.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Node.h"
#include "platform/engine/Painter.h"
#include "platform/engine/widgets/ChartText.h"

namespace Engine {

namespace {

constexpr float kLabelGap = 16;

// Non-finite points must go before sorting, since a NaN breaks the ordering the sort relies on.
// The sort is stable, so entries with equal x keep the order they were added in.
std::vector<Vec2> Sorted(std::vector<Vec2> points) {
  std::erase_if(points, [](Vec2 p) { return !std::isfinite(p.x) || !std::isfinite(p.y); });
  std::stable_sort(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
  return points;
}

void SetSource(cairo_t* cr, Color color, float alpha) {
  cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a * alpha);
}

// The curve through `points` (already on the plot) as cubic segments with level tangents at
// every point: smooth, and never above the highest or below the lowest of its two ends, so a
// jump from "impossible" to "easy" does not swing off the plot.
void CurvePath(cairo_t* cr, const std::vector<Vec2>& p, bool bezier) {
  // Needs at least one point; DrawSet returns early on an empty set.
  cairo_move_to(cr, p[0].x, p[0].y);
  for (size_t j = 1; j < p.size(); ++j) {
    if (!bezier) {
      cairo_line_to(cr, p[j].x, p[j].y);
      continue;
    }
    // Both control points sit halfway across, each at the height of its own end: from (0, 100) to
    // (40, 20) they are (20, 100) and (20, 20).
    float middle = (p[j - 1].x + p[j].x) / 2;
    cairo_curve_to(cr, middle, p[j - 1].y, middle, p[j].y, p[j].x, p[j].y);
  }
}

}  // namespace

void LineChart::ClearDataSets() {
  dataSets_.clear();
  Invalidate();
}

void LineChart::AddDataSet(LineDataSet dataSet) {
  dataSets_.push_back(std::move(dataSet));
  Invalidate();
}

void LineChart::SetXLabelCount(int count) {
  // The count only widens the x range, so 31 makes it reach at least 30; it draws no labels
  // itself.
  xLabelCount_ = std::max(0, count);
  Invalidate();
}

void LineChart::SetXLabels(std::vector<std::string> labels) {
  xLabels_ = std::move(labels);
  text_.Clear();
  Invalidate();
}

void LineChart::SetYLabels(std::vector<std::string> labels) {
  yLabels_ = std::move(labels);
  text_.Clear();
  Invalidate();
}

void LineChart::SetLabelColor(Color color) {
  labelColor_ = color;
  Invalidate();
}

void LineChart::SetLabelStyle(Theme::TextStyle style) {
  // Kept text layouts can stay, because their keys include size and weight and a new style simply
  // looks up different ones.
  labelStyle_ = style;
  Invalidate();
}

// Nothing computed from the entries is stored, so a repaint is enough to pick up changes.
void LineChart::NotifyDataSetChanged() { Invalidate(); }

LineChart::Range LineChart::DataRange() const {
  // The y range always includes 0 to 1 and reaches the last y label, so five labels give 0 to 4
  // before the entries can widen it.
  Range range{0, 0, 0, std::max(1.0f, static_cast<float>(yLabels_.size()) - 1)};
  range.maxX = std::max(
      {0.0f, static_cast<float>(xLabels_.size()) - 1, static_cast<float>(xLabelCount_) - 1});
  bool first = true;
  for (const auto& set : dataSets_) {
    for (Vec2 e : set.entries) {
      if (!std::isfinite(e.x) || !std::isfinite(e.y)) continue;
      // Without x labels or a count there is no reason to start at 0, so the range begins at the
      // first finite entry: x values 10 to 14 fill the whole width.
      if (first && xLabels_.empty() && xLabelCount_ == 0) range.minX = range.maxX = e.x;
      first = false;
      range.minX = std::min(range.minX, e.x);
      range.maxX = std::max(range.maxX, e.x);
      range.minY = std::min(range.minY, e.y);
      range.maxY = std::max(range.maxY, e.y);
    }
  }
  return range;
}

// Shrinks the node's rectangle by what the labels need. A widest y label of 50 reserves 66 on the
// left with the gap, while x labels that are all empty reserve nothing below.
Rect LineChart::PlotArea() const {
  Rect rect = GetNode().LocalRect();
  float left = 0;
  for (const auto& label : yLabels_) left = std::max(left, text_.Measure(label, labelStyle_).x);
  if (left > 0) left += kLabelGap;
  bool anyX = std::any_of(xLabels_.begin(), xLabels_.end(),
                          [](const std::string& s) { return !s.empty(); });
  float bottom = anyX ? labelStyle_.size * labelStyle_.lineHeight + kLabelGap / 2 : 0;
  // Room for half a line (and half of a y label) above the top value, and for half of the first
  // and last x labels beside the ends, so they sit centred under their points.
  float inset = std::max(labelStyle_.size * 0.7f, 4 * kUnitsPerPoint);
  float halfFirst = xLabels_.empty() ? 0 : text_.Measure(xLabels_.front(), labelStyle_).x / 2;
  float halfLast = xLabels_.empty() ? 0 : text_.Measure(xLabels_.back(), labelStyle_).x / 2;
  // The y label column and the overhang of the first x label share the same space, so the larger
  // is taken rather than the sum.
  float leftEdge = std::max(left + inset, halfFirst);
  float rightEdge = std::max(inset, halfLast);
  return {rect.x + leftEdge, rect.y + inset, std::max(0.0f, rect.width - leftEdge - rightEdge),
          std::max(0.0f, rect.height - bottom - 2 * inset)};
}

Vec2 LineChart::ToPlot(Vec2 entry) const {
  Rect plot = PlotArea();
  Range r = DataRange();
  // A range of no width, such as a single entry, would divide by zero, so the point goes to the
  // middle of the plot.
  float tx = r.maxX > r.minX ? (entry.x - r.minX) / (r.maxX - r.minX) : 0.5f;
  float ty = r.maxY > r.minY ? (entry.y - r.minY) / (r.maxY - r.minY) : 0;
  // Larger values go up while y grows downwards, so the height is subtracted from the bottom edge.
  return {plot.x + tx * plot.width, plot.Bottom() - ty * plot.height};
}

void LineChart::Draw(Painter& painter) {
  Rect plot = PlotArea();
  if (plot.Empty()) return;
  // Painted back to front: guides lie under the curves, and a later data set covers an earlier
  // one.
  DrawGuides(painter, plot);
  for (const auto& set : dataSets_) DrawSet(painter, set, plot);
  DrawXLabels(painter, plot);
}

void LineChart::DrawGuides(Painter& painter, Rect plot) const {
  float textHeight = labelStyle_.size * labelStyle_.lineHeight;
  Rect rect = GetNode().LocalRect();
  for (size_t i = 0; i < yLabels_.size(); ++i) {
    // Only the height is used, so the x passed in does not matter.
    float y = ToPlot({0, static_cast<float>(i)}).y;
    painter.DrawLine({plot.x, y}, {plot.Right(), y}, WithAlpha(labelColor_, labelColor_.a * 0.25f),
                     2);
    text_.Draw(painter, yLabels_[i], labelStyle_, labelColor_, {rect.x, y - textHeight / 2},
               ChartText::Anchor::Left);
  }
}

void LineChart::DrawSet(Painter& painter, const LineDataSet& set, Rect plot) const {
  std::vector<Vec2> points = Sorted(set.entries);
  if (points.empty()) return;
  for (Vec2& p : points) p = ToPlot(p);
  cairo_t* cr = painter.Cairo();
  float width = set.lineWidth * kUnitsPerPoint;
  // A single point has no segment to stroke, so it is shown as a dot.
  if (points.size() == 1) {
    painter.FillCircle(points[0], width, set.lineColor);
    return;
  }
  // The fill goes first so the line stays on top. Its path runs along the curve, down to the
  // plot's bottom edge and back under the first point.
  if (set.drawFilled) {
    CurvePath(cr, points, set.cubicBezier);
    cairo_line_to(cr, points.back().x, plot.Bottom());
    cairo_line_to(cr, points.front().x, plot.Bottom());
    cairo_close_path(cr);
    SetSource(cr, set.fillColor, painter.Alpha());
    cairo_fill(cr);
  }
  // Filling used up the path, so it is built again, this time without the sides and bottom, which
  // must not be outlined.
  CurvePath(cr, points, set.cubicBezier);
  SetSource(cr, set.lineColor, painter.Alpha());
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void LineChart::DrawXLabels(Painter& painter, Rect plot) const {
  Rect rect = GetNode().LocalRect();
  // Repeats the inset from PlotArea, which also lies below the plot. The two must agree for the
  // label line to end at the rectangle's bottom edge.
  float top = plot.Bottom() + std::max(labelStyle_.size * 0.7f, 4 * kUnitsPerPoint) + kLabelGap / 2;
  // Far enough left that the first label is not skipped.
  float taken = -1e9f;
  for (size_t i = 0; i < xLabels_.size(); ++i) {
    if (xLabels_[i].empty()) continue;
    float half = text_.Measure(xLabels_[i], labelStyle_).x / 2;
    // Keeps the label inside the chart. The inner max stops the upper bound from falling below the
    // lower one when a label is wider than the chart, which std::clamp does not allow.
    float x = std::clamp(ToPlot({static_cast<float>(i), 0}).x, rect.x + half,
                         std::max(rect.x + half, rect.Right() - half));
    // On a narrow chart a label that would run into the previous one is left out.
    if (x - half < taken + kLabelGap / 2) continue;
    text_.Draw(painter, xLabels_[i], labelStyle_, labelColor_, {x, top}, ChartText::Anchor::Center);
    // Only drawn labels count: one 60 wide centred at 100 sets this to 130, so the next must start
    // at 138 or later.
    taken = x + half;
  }
}

}  // namespace Engine
