#pragma once

#include <vector>

#include "platform/engine/Element.h"

namespace Application::Core::View::Screens::Gallery {

// A small line chart drawn with the painter: faint guide lines and a white line with dots, the
// look the statistics card uses on its Tide background. Values are 0 to 1.
// FIXME: show the LineChart and PieChart widgets in the gallery once they exist.
class GallerySampleChart : public Engine::Element {
 public:
  std::vector<float> values{0.3f, 0.55f, 0.4f, 0.7f, 0.6f, 0.85f, 0.75f};

  void Draw(Engine::Painter& painter) override;
};

}  // namespace Application::Core::View::Screens::Gallery
