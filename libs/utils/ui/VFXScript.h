#pragma once

#include <functional>

#include "platform/engine/Component.h"

namespace Engine {
class Node;
}

namespace Morvane::Utils::UI {

// Holds one visual effect (a burst of particles, a glow) made from `effect`, a layout function
// that fills the node it is given. The instance is made once, as the child "effect", when the
// component is created or at the first Show/Hide. Show() restarts a running effect by hiding and
// showing it again; the component shows it when shown with `autoplay`, and hides it otherwise.
class VFXScript : public Engine::Component {
 public:
  std::function<void(Engine::Node&)> effect;
  bool autoplay = false;

  void Show();
  void Hide();
  bool HasInstance() const { return instance_ != nullptr; }
  Engine::Node* Instance() const { return instance_; }

 protected:
  void OnCreate() override { Create(); }
  void OnShow() override;
  void OnHide() override { Hide(); }

 private:
  void Create();

  Engine::Node* instance_ = nullptr;
};

}  // namespace Morvane::Utils::UI
