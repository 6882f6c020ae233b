/*
 * Fades the splash logo in on show and out on a shared signal, which lets the static Hide() work
 * without a pointer to the view.
 */
#include "app/screens/splash/SplashView.h"

#include "core/reactivex/Observables.h"
#include "core/reactivex/Subject.h"
#include "libs/utils/ui/AnimationExtensions.h"

namespace Application::Core::View::Screens::Splash {

namespace {

using Morvane::Reactivex::Unit;
using Morvane::Utils::UI::AnimationExtensions;

// Created on first use and never deleted, so it outlives the views subscribed to it.
Morvane::Reactivex::Subject<Unit>& HideSignal() {
  static auto* signal = new Morvane::Reactivex::Subject<Unit>();
  return *signal;
}

}  // namespace

Morvane::Reactivex::Observable<Unit> SplashView::Hide() {
  HideSignal().OnNext(Unit{});
  // The report comes from a timer, not from the fade, so it doesn't depend on a splash being
  // there.
  return Morvane::Reactivex::Observables::Timer(kFadeSeconds).AsUnit();
}

void SplashView::OnCreate() {
  Own(HideSignal().Subscribe([this] {
    if (logo) Own(AnimationExtensions::FadeOut(*logo, kFadeSeconds));
  }));
}

void SplashView::OnShow() {
  if (logo) Own(AnimationExtensions::FadeIn(*logo, kFadeSeconds));
}

}  // namespace Application::Core::View::Screens::Splash
