#pragma once

#include "platform/engine/Component.h"

namespace Engine {
class Node;
}

namespace Morvane::Utils::UI {

// The indicator's nodes and the link to the process-wide Loader: it shows its content while the
// loader's counter is above 0. One exists per stage at most; it forgets itself when destroyed, so
// a new stage gets a fresh one.
class LoaderView : public Engine::Component {
 public:
  ~LoaderView() override;

  // The view on the current stage, made on first call; null when no stage is running.
  static LoaderView* Current();
  // The view if one exists, without making one.
  static LoaderView* Existing();

  void SetVisible(bool visible);
  bool IsVisible() const;

  // The part that comes and goes; the root "Loader" stays in the overlay.
  Engine::Node* content = nullptr;

 private:
  static LoaderView* Build(Engine::Node& overlay);
};

}  // namespace Morvane::Utils::UI
