/*
 * Showing pauses the shared music and hiding resumes it, so each pause is matched when the screen
 * goes.
 */
#include "app/screens/activities/frame/MusicPause.h"

#include "libs/sounds/SoundService.h"

namespace Application::Core::View::Screens::Activities {

void MusicPause::OnShow() { Morvane::Sounds::SoundService::PauseMusic(); }

void MusicPause::OnHide() { Morvane::Sounds::SoundService::UnPauseMusic(); }

}  // namespace Application::Core::View::Screens::Activities
