/*
 * Starts a clip on the screen's own source, setting clip, volume and looping before playback.
 */
#include "app/screens/activities/frame/ScreenAudio.h"

#include "libs/sounds/SoundService.h"

namespace Application::Core::View::Screens::Activities {

using Morvane::Sounds::SoundService;

void ScreenAudio::PlayAmbient(Engine::AudioSource& source, const Engine::ClipPtr& clip,
                              float volume, bool loop) {
  // The switch is read once per call, before the player is touched.
  if (!clip || !SoundService::IsMusicEnabled()) return;
  auto& player = *source.Player();
  player.SetClip(clip);
  player.SetVolume(volume);
  player.SetLoop(loop);
  player.Play();
}

}  // namespace Application::Core::View::Screens::Activities
