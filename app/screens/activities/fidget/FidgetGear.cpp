/*
 * Turns the scroll position into a slot number every frame and clicks when the slot clicker says
 * so.
 */
#include "app/screens/activities/fidget/FidgetGear.h"

#include "app/screens/activities/fidget/FidgetFeedback.h"

namespace Application::Core::View::Screens::Activities::Fidget {

using Domain::Activities::SlotClicker;

void FidgetGear::OnShow() { clicker_.Restart(); }

void FidgetGear::Update(float deltaTime) {
  if (!scroll) return;
  const int slot = SlotClicker::GearSlot(scroll->VerticalNormalizedPosition());
  // Sampled once a frame, so a fast roll across several slots gives at most one click in that
  // frame.
  if (clicker_.Sample(slot, deltaTime)) FidgetFeedback::Play(audio, click, kClickVolume);
}

}  // namespace Application::Core::View::Screens::Activities::Fidget
