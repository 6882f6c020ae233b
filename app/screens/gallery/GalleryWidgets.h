#pragma once

#include <set>
#include <vector>

#include "platform/engine/Component.h"

namespace Engine {
class Button;
class Label;
class Node;
class ParticleEmitter;
class PieChart;
class Slider;
class TextInput;
class Toggle;
}  // namespace Engine

namespace Application::Core::View::Screens::Gallery {

// The lower half of the gallery: the page becomes a vertical scroll view, and below the core
// elements come a toggle, a volume slider, one- and several-line text inputs, a flow of chips, a
// line chart on its Tide card, a pie chart, a seven-column grid, a sideways pager holding a
// vertical list (nested scrolling) and rain. A status line reports what the widgets were told.
class GalleryWidgets : public Engine::Component {
 public:
  Engine::Toggle* toggle = nullptr;
  Engine::Slider* slider = nullptr;
  Engine::Label* volumeText = nullptr;
  Engine::TextInput* nameInput = nullptr;
  Engine::Label* status = nullptr;
  Engine::Slider* rainSlider = nullptr;
  Engine::ParticleEmitter* rain = nullptr;
  Engine::PieChart* pie = nullptr;
  std::vector<Engine::Button*> chips;

  // Moves the gallery's content (all but the dock) into a scrolling page and adds the widgets.
  static void Build(Engine::Node& view);

 protected:
  void OnShow() override;

 private:
  void ToggleChip(Engine::Button& chip);

  std::set<Engine::Button*> selected_;
};

}  // namespace Application::Core::View::Screens::Gallery
