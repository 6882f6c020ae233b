#pragma once

#include "app/domain/activities/SlotClicker.h"
#include "platform/engine/Component.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/widgets/ScrollView.h"

namespace Application::Core::View::Screens::Activities::Fidget {

// A ridged wheel seen edge on, rolled by dragging it up and down: a tick for every slot the
// scroll position enters.
class FidgetGear : public Engine::Component {
 public:
  static constexpr float kClickVolume = 0.5f;

  Engine::ScrollView* scroll = nullptr;
  Engine::ClipPtr click;
  Engine::AudioSource* audio = nullptr;

 protected:
  void OnShow() override;
  void Update(float deltaTime) override;

 private:
  Domain::Activities::SlotClicker clicker_;
};

}  // namespace Application::Core::View::Screens::Activities::Fidget
