#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Label.h"

namespace Application::Core::View::Screens::Activities::Draw {

// The drawing prompt: "Draw a cat", with a subject picked at random from ten each visit.
class DrawView : public Engine::Component {
 public:
  static constexpr const char* kSubjectKeys[] = {
      "draw_car",    "draw_cat",    "draw_dog",  "draw_house", "draw_apple",
      "draw_banana", "draw_carrot", "draw_tree", "draw_bike",  "draw_fish"};

  // Layout field.
  Engine::Label* drawingText = nullptr;

  const std::vector<std::string>& Drawings() const { return drawings_; }

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  std::vector<std::string> drawings_;
};

}  // namespace Application::Core::View::Screens::Activities::Draw
