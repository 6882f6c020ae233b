#include "app/screens/activities/rain/RainView.h"

#include "app/domain/activities/RainMix.h"
#include "app/screens/activities/common/ActivitySound.h"
#include "app/screens/activities/frame/ScreenAudio.h"
#include "core/reactivex/Observables.h"
#include "libs/utils/RandomUtils.h"

namespace Application::Core::View::Screens::Activities::Rain {

using Domain::Activities::RainMix;
using Morvane::Reactivex::Observables::Interval;
using Morvane::Reactivex::Observables::Timer;

namespace {
constexpr float kThunderVolume = 1.0f;
constexpr float kLayerVolume = 1.0f;
}  // namespace

void RainView::OnShow() {
  // The layers start at the first frame: the audio sources below this component are created
  // after it is shown and would set their clip, and so stop it, after a start made here.
  startPending_ = true;
  if (rainIntensity) {
    OwnWhileShown(
        rainIntensity->OnValueChanged().Subscribe([this](float value) { SetRain(value); }));
  }
  if (thunderIntensity) {
    SetThunder(thunderIntensity->Value());
    OwnWhileShown(
        thunderIntensity->OnValueChanged().Subscribe([this](float value) { SetThunder(value); }));
  }
}

void RainView::Update(float) {
  if (!startPending_) return;
  startPending_ = false;
  for (Engine::AudioSource* source : audioSources) {
    if (source && !source->IsPlaying()) {
      Activities::ScreenAudio::PlayAmbient(*source, source->clip, kLayerVolume, true);
    }
  }
  SetRain(rainIntensity ? rainIntensity->Value() : 0.0f);
}

void RainView::OnHide() { disposables.Dispose(); }

void RainView::OnDestroy() { disposables.Dispose(); }

void RainView::SetRain(float strength) {
  for (int layer = 0; layer < RainMix::kLayers; ++layer) {
    Engine::AudioSource* source = audioSources[static_cast<size_t>(layer)];
    if (!source) continue;
    source->Player()->SetVolume(RainMix::IsLayerAudible(layer, strength) ? kLayerVolume : 0.0f);
  }
  if (rainParticle)
    rainParticle->SetEmissionRate(static_cast<float>(RainMix::DropsPerSecond(strength)));
}

void RainView::SetThunder(float strength) {
  disposables.Dispose();
  // Ended members are dropped, so a slider moved every frame does not pile them up.
  disposables.Clear();
  disposables.Add(Interval(RainMix::kThunderRollSeconds).Subscribe([this, strength](int64_t) {
    if (RainMix::Thunders(strength, [](int low, int high) {
          return Morvane::Utils::RandomUtils::RandomInt(low, high);
        })) {
      Thunder();
    }
  }));
}

void RainView::Thunder() {
  Activities::ActivitySound::Play(thunderSource, thunderClip, kThunderVolume);
  if (!thunderTweener) return;
  // The light comes after the sound, as a storm far away would have it be gentle rather than
  // startling.
  disposables.Add(Timer(RainMix::kFlashAfterSeconds).Subscribe([this](int64_t) {
    disposables.Add(thunderTweener->Play().Subscribe());
  }));
}

}  // namespace Application::Core::View::Screens::Activities::Rain
