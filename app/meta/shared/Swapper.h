#pragma once

#include "platform/engine/Component.h"

namespace Application::Meta::Shared {

// Something that changes its look with a toggle's state.
class Swapper : public Engine::Component {
 public:
  virtual void Swap(bool isEnabled) = 0;
};

}  // namespace Application::Meta::Shared
