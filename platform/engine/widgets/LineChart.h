#pragma once

#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Element.h"
#include "platform/engine/Theme.h"
#include "platform/engine/widgets/ChartText.h"

namespace Engine {

// One line of a line chart: entries (x, y) and their style. Line thickness is in points; a point
// is LineChart::kUnitsPerPoint canvas units (a 1080-unit canvas is a 360-point phone).
struct LineDataSet {
  std::vector<Vec2> entries;
  Color lineColor = Theme::White;
  Color fillColor{0.8867924f, 0.74f, 0.74f, 0.19f};
  float lineWidth = 3;
  bool drawFilled = true;
  bool cubicBezier = true;
};

// A line chart over whole-number x positions: each data set drawn as a line (smoothed with Bezier
// curves when asked) with a fill down to the bottom of the plot, faint guides at each y label,
// one optional label under each x position (an empty text is no label) and a label at the left
// of each y value 0, 1, 2, ... The statistics card puts it on a Tide card with a white line, so
// labels default to white at 80 %.
//
// The plotted y range runs from 0 (or the lowest value) to the highest of the last labelled y
// value and the data; the x range from the first to the last entry or label.
class LineChart : public Element {
 public:
  static constexpr float kUnitsPerPoint = 3;

  void ClearDataSets();
  void AddDataSet(LineDataSet dataSet);
  const std::vector<LineDataSet>& DataSets() const { return dataSets_; }
  // How many x positions the axis spans labels over (the period's days); 0 follows the data.
  void SetXLabelCount(int count);
  int XLabelCount() const { return xLabelCount_; }
  void SetXLabels(std::vector<std::string> labels);
  const std::vector<std::string>& XLabels() const { return xLabels_; }
  void SetYLabels(std::vector<std::string> labels);
  const std::vector<std::string>& YLabels() const { return yLabels_; }
  void SetLabelColor(Color color);
  void SetLabelStyle(Theme::TextStyle style);
  // Redraws after the data sets were changed in place.
  void NotifyDataSetChanged();

  // Where the plot sits inside the node, and where an entry lands on it (local units).
  Rect PlotArea() const;
  Vec2 ToPlot(Vec2 entry) const;

  void Draw(Painter& painter) override;

 private:
  struct Range {
    float minX, maxX, minY, maxY;
  };
  Range DataRange() const;
  void DrawGuides(Painter& painter, Rect plot) const;
  void DrawSet(Painter& painter, const LineDataSet& set, Rect plot) const;
  void DrawXLabels(Painter& painter, Rect plot) const;

  std::vector<LineDataSet> dataSets_;
  int xLabelCount_ = 0;
  std::vector<std::string> xLabels_;
  std::vector<std::string> yLabels_;
  Color labelColor_ = WithAlpha(Theme::White, 0.8f);
  Theme::TextStyle labelStyle_ = Theme::Caption;
  ChartText text_;
};

}  // namespace Engine
