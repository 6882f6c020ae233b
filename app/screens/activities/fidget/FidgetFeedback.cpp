/*
 * Joins the two answers to a touch, vibration and sound, in one call.
 */
#include "app/screens/activities/fidget/FidgetFeedback.h"

#include "app/screens/activities/common/ActivitySound.h"
#include "libs/vibrations/VibrationService.h"

namespace Application::Core::View::Screens::Activities::Fidget {

void FidgetFeedback::Play(Engine::AudioSource* source, const Engine::ClipPtr& click, float volume) {
  // Requested apart from the sound, so turning sounds off or lacking a clip does not hold the
  // vibration back.
  Morvane::Vibrations::VibrationService::Vibrate(
      Morvane::Vibrations::VibrationType::VIBRATION_IMPACT);
  Activities::ActivitySound::Play(source, click, volume);
}

}  // namespace Application::Core::View::Screens::Activities::Fidget
