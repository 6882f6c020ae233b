#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/widgets/LayoutElement.h"
#include "platform/engine/widgets/PieChart.h"

namespace Application::Core::View::Screens::Statistics {

// Grows the pie's node with its legend: a period with every feeling picked lists two dozen
// lines under the pie, which a fixed height would squeeze the pie out for and cut off.
class PieChartHeight : public Engine::Component {
 public:
  Engine::PieChart* pieChart = nullptr;
  Engine::LayoutElement* layoutElement = nullptr;
  // The pie's own diameter above the legend.
  float pieSide = 560;

  float Height() const;

 protected:
  void Update(float deltaTime) override;
};

}  // namespace Application::Core::View::Screens::Statistics
