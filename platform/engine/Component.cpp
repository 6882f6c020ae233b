#include "platform/engine/Component.h"

namespace Engine {

Component::~Component() {
  DisposeAll(whileShown_);
  DisposeAll(lifetime_);
}

void Component::DisposeAll(std::vector<std::function<void()>>& actions) {
  // Taken out first: a disposer may itself add work to this component.
  auto pending = std::move(actions);
  actions.clear();
  for (auto& action : pending) action();
}

}  // namespace Engine
