#include "app/screens/activities/fidget/FidgetFeedback.h"

#include "app/screens/activities/frame/ScreenAudio.h"
#include "libs/vibrations/VibrationService.h"

namespace Application::Core::View::Screens::Fidget {

void FidgetFeedback::Play(Engine::AudioSource* source, const Engine::ClipPtr& click, float volume) {
  Morvane::Vibrations::VibrationService::Vibrate(Morvane::Vibrations::VibrationType::VIBRATION_IMPACT);
  if (source) Activities::ScreenAudio::PlayEffect(*source, click, volume);
}

}  // namespace Application::Core::View::Screens::Fidget
