#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Element.h"
#include "platform/engine/Theme.h"
#include "platform/engine/widgets/ChartText.h"

namespace Engine {

struct PieEntry {
  float value = 0;
  std::string label;
  Color color = Theme::InkFaint;
};

// A pie of labelled slices in their own colours, clockwise from twelve o'clock in entry order,
// with a thin gap (Surface by default, the card beneath) between neighbours, and a legend of
// colour dots and labels beside the pie (below it in a tall node). Entries that are not above
// zero take no slice but keep their legend line, so a count of 0 still reads as such.
class PieChart : public Element {
 public:
  void SetEntries(std::vector<PieEntry> entries);
  const std::vector<PieEntry>& Entries() const { return entries_; }
  void SetGap(float width, Color color = Theme::Surface);
  void SetLegendStyle(Theme::TextStyle style, Color color = Theme::Ink);
  void NotifyDataSetChanged();

  // Each entry's slice as (start, end) radians clockwise from twelve o'clock; equal for an
  // entry with no slice.
  std::vector<std::pair<float, float>> SliceAngles() const;
  // The pie's disc and the legend's area, in local units.
  Rect PieArea() const;
  Rect LegendArea() const;

  void Draw(Painter& painter) override;

 private:
  bool LegendBeside() const;
  void DrawLegend(Painter& painter) const;

  std::vector<PieEntry> entries_;
  float gap_ = 4;
  Color gapColor_ = Theme::Surface;
  Theme::TextStyle legendStyle_ = Theme::Label;
  Color legendColor_ = Theme::Ink;
  ChartText text_;
};

}  // namespace Engine
