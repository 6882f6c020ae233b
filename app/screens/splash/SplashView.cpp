#include "app/screens/splash/SplashView.h"

#include <algorithm>
#include <memory>

#include "libs/reactivex/MainThread.h"
#include "libs/reactivex/Observables.h"
#include "libs/reactivex/Subject.h"
#include "platform/engine/Node.h"

namespace Application::Core::View::Screens::Splash {

namespace {

using Morvane::Reactivex::MainThread;
using Morvane::Reactivex::Unit;

Morvane::Reactivex::Subject<Unit>& HideSignal() {
  static auto* signal = new Morvane::Reactivex::Subject<Unit>();
  return *signal;
}

}  // namespace

Morvane::Reactivex::Observable<Unit> SplashView::Hide() {
  HideSignal().OnNext(Unit{});
  return Morvane::Reactivex::Observables::Timer(kFadeSeconds).AsUnit();
}

void SplashView::OnCreate() {
  Own(HideSignal().Subscribe([this] { Fade(1, 0); }));
}

void SplashView::OnShow() { Fade(0, 1); }

// FIXME: use the shared FadeIn/FadeOut helpers once they exist; this is the same linear tween
// of the logo's group alpha, advanced at the end of every frame.
void SplashView::Fade(float from, float to) {
  if (!logo) return;
  Engine::Node* target = logo;
  target->SetAlpha(from);
  auto elapsed = std::make_shared<double>(0);
  auto tween = std::make_shared<Morvane::Reactivex::Disposable>();
  *tween = MainThread::AddEndOfFrame([target, from, to, elapsed, tween] {
    *elapsed += MainThread::DeltaTime();
    double progress = std::min(1.0, *elapsed / kFadeSeconds);
    target->SetAlpha(from + (to - from) * static_cast<float>(progress));
    if (progress >= 1.0) tween->Dispose();
  });
  Own(*tween);
}

}  // namespace Application::Core::View::Screens::Splash
