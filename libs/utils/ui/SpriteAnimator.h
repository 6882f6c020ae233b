#pragma once

#include <string>
#include <vector>

#include "libs/utils/CycleList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Image.h"

namespace Morvane::Utils::UI {

// A flip-book: while shown, sets `image` to the next of `sprites` every `delay` milliseconds,
// round and round. Each showing starts the cycle afresh; hiding stops it.
class SpriteAnimator : public Engine::Component {
 public:
  Engine::Image* image = nullptr;
  int delay = 50;
  std::vector<std::string> sprites;

 protected:
  void OnShow() override;

 private:
  CycleList<std::string> cycle_;
};

}  // namespace Morvane::Utils::UI
