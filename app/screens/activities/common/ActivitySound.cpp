/*
 * Starts a one-shot clip when the sound switch allows it, and otherwise does nothing.
 */
#include "app/screens/activities/common/ActivitySound.h"

#include "libs/sounds/SoundService.h"

namespace Application::Core::View::Screens::Activities {

void ActivitySound::Play(Engine::AudioSource* speaker, const Engine::ClipPtr& clip, float volume) {
  // The switch is read anew for each sound, and a null speaker or clip just means silence.
  if (!speaker || !clip || !Morvane::Sounds::SoundService::IsSoundEnabled()) return;
  speaker->Player()->PlayOneShot(clip, volume);
}

}  // namespace Application::Core::View::Screens::Activities
