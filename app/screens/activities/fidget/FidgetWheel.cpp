/*
 * Each frame turns the spinner's rotation into a slot number and plays a soft click when the
 * sampler reports one; showing the screen restarts the sampler first.
 */
#include "app/screens/activities/fidget/FidgetWheel.h"

#include "app/screens/activities/fidget/FidgetFeedback.h"
#include "platform/engine/Node.h"

namespace Application::Core::View::Screens::Activities::Fidget {

using Domain::Activities::SlotClicker;

void FidgetWheel::OnShow() { clicker_.Restart(); }

void FidgetWheel::Update(float deltaTime) {
  if (!spinner) return;
  const int slot = SlotClicker::WheelSlot(spinner->GetNode().Rotation());
  if (clicker_.Sample(slot, deltaTime)) FidgetFeedback::Play(audio, click, kClickVolume);
}

}  // namespace Application::Core::View::Screens::Activities::Fidget
