#pragma once

#include "app/domain/activities/SlotClicker.h"
#include "app/screens/activities/fidget/Spinner.h"
#include "platform/engine/Component.h"
#include "platform/engine/audio/AudioSource.h"

namespace Application::Core::View::Screens::Activities::Fidget {

// A wheel turned with a finger: a tick for each tenth of a turn it enters.
class FidgetWheel : public Engine::Component {
 public:
  static constexpr float kClickVolume = 0.5f;

  Spinner* spinner = nullptr;
  Engine::ClipPtr click;
  Engine::AudioSource* audio = nullptr;

 protected:
  void OnShow() override;
  void Update(float deltaTime) override;

 private:
  Domain::Activities::SlotClicker clicker_;
};

}  // namespace Application::Core::View::Screens::Activities::Fidget
