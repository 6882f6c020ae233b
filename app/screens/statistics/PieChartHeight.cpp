#include "app/screens/statistics/PieChartHeight.h"

#include "platform/engine/Redraw.h"
#include "platform/engine/Theme.h"

namespace Application::Core::View::Screens::Statistics {
namespace {

// The legend's line (PieChart's default Label style) and a margin for its gap under the pie.
constexpr float kLegendRow = Engine::Theme::Label.size * Engine::Theme::Label.lineHeight;
constexpr float kLegendMargin = 48;

}  // namespace

float PieChartHeight::Height() const {
  const size_t rows = pieChart ? pieChart->Entries().size() : 0;
  return pieSide + kLegendMargin + static_cast<float>(rows) * kLegendRow;
}

void PieChartHeight::Update(float) {
  if (layoutElement && layoutElement->preferredHeight != Height()) {
    layoutElement->preferredHeight = Height();
    // The groups above lay out again only when something visible changed.
    Engine::Redraw::Request();
  }
}

}  // namespace Application::Core::View::Screens::Statistics
