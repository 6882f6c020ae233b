/*
 * Runs the home screen each time it is shown: prompts, volume, scroll fade and music, in that
 * order. The stored volume goes onto the slider first; from then on slider changes flow to the
 * sound service and to storage. The scroll position is watched in the same way and becomes the
 * header's transparency.
 */
#include "app/screens/home/HomeView2.h"

#include <algorithm>

#include "app/infra/providers/ActionProvider.h"
#include "core/reactivex/MainThread.h"
#include "core/reactivex/Observables.h"
#include "libs/sounds/SoundService.h"
#include "libs/storage/StorageService.h"
#include "platform/engine/Node.h"
#include "platform/engine/widgets/ScrollView.h"
#include "platform/engine/widgets/Slider.h"

namespace Application::Core::View::Screens::Home {
namespace {

using Morvane::Storage::StorageService;

// Kept outside the class so that a newly built HomeView2 still knows the music was started.
bool playing = false;

}  // namespace

void HomeView2::OnShow() {
  ShowPeriodic();
  // A frame later, once the panels have read the check-ins and found any damage.
  OwnWhileShown(Morvane::Reactivex::MainThread::Schedule(0, [this] {
    if (showTracksNotice) showTracksNotice();
  }));
  // Must come before the subscription below. That emits its first reading too, so a slider still
  // at its starting 0 would silence the music and overwrite the stored volume.
  SetVolume();
  OwnWhileShown(OnVolumeChanged().Subscribe([](float volume) {
    ChangeVolume(volume);
    SaveVolume(volume);
  }));
  OwnWhileShown(OnPositionChanged().Subscribe([this](float position) { SetAlpha(position); }));
  if (playMusicOnShow) PlayMusic();
}

bool HomeView2::ShowPeriodic() {
  if (showPeriodic) return showPeriodic();
  return Infra::Providers::ActionProvider::ShowPeriodic()->Execute();
}

void HomeView2::SetVolume() {
  if (soundSlider != nullptr) soundSlider->SetValue(GetVolume() * kSliderScale);
}

float HomeView2::GetVolume() { return StorageService::GetFloat(kVolumeKey, kDefaultVolume); }

void HomeView2::SaveVolume(float value) { StorageService::SaveFloat(kVolumeKey, value); }

void HomeView2::ChangeVolume(float value) { Morvane::Sounds::SoundService::SetMusicVolume(value); }

Morvane::Reactivex::Observable<float> HomeView2::OnVolumeChanged() const {
  if (soundSlider == nullptr) return Morvane::Reactivex::Observables::Never<float>();
  // The lambda copies the slider pointer instead of holding this view, so the slider must outlive
  // the subscription.
  Engine::Slider* slider = soundSlider;
  return Morvane::Reactivex::Observables::EveryShownValueChanged(
      [slider] { return slider->Value() / kSliderScale; });
}

Morvane::Reactivex::Observable<float> HomeView2::OnPositionChanged() const {
  if (scroll == nullptr) return Morvane::Reactivex::Observables::Never<float>();
  Engine::ScrollView* view = scroll;
  return Morvane::Reactivex::Observables::EveryShownValueChanged(
      [view] { return view->ContentAnchoredPosition().y; });
}

void HomeView2::SetAlpha(float position) {
  if (canvasGroup == nullptr) return;
  // At 100 units the alpha is 1 - 0.22 = 0.78. The clamp holds it at 0 beyond about 455 units and
  // at 1 when the position is negative.
  canvasGroup->SetAlpha(std::clamp(1.0f - kFadePerUnit * position, 0.0f, 1.0f));
}

void HomeView2::PlayMusic() {
  if (playing) return;
  playing = true;
  Morvane::Sounds::SoundService::PlayMusic(audioClip, kMusicVolume);
}

bool HomeView2::IsPlaying() { return playing; }

void HomeView2::ResetPlaying() { playing = false; }

}  // namespace Application::Core::View::Screens::Home
