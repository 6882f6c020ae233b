#include "libs/utils/ui/Blink.h"

#include <memory>

#include "core/reactivex/MainThread.h"
#include "platform/engine/Node.h"

namespace Morvane::Utils::UI {

namespace {

// Clears a shared slot when the node it sits on is destroyed.
class ForgetOnDestroy : public Engine::Component {
 public:
  explicit ForgetOnDestroy(std::shared_ptr<Engine::Node*> slot) : slot_(std::move(slot)) {}
  ~ForgetOnDestroy() override { *slot_ = nullptr; }

 protected:
  void OnDestroy() override { *slot_ = nullptr; }

 private:
  std::shared_ptr<Engine::Node*> slot_;
};

}  // namespace

void Blink::OnCreate() {
  if (!element) return;
  // The element may live outside this node and go first; the slot tells the timer so.
  auto slot = std::make_shared<Engine::Node*>(element);
  element->AddComponent<ForgetOnDestroy>(slot);
  Own(Reactivex::MainThread::SchedulePeriodic(interval, interval, [slot] {
    if (Engine::Node* target = *slot) target->SetActive(!target->ActiveSelf());
  }));
}

}  // namespace Morvane::Utils::UI
