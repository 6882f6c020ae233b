#include "platform/engine/AppLifecycle.h"

#include <csignal>

#include "core/reactivex/Subject.h"

namespace Engine {

namespace {

volatile std::sig_atomic_t terminationRequested = 0;

void RequestTermination(int) { terminationRequested = 1; }

Morvane::Reactivex::Subject<Morvane::Reactivex::Unit>& Pauses() {
  static auto* pauses = new Morvane::Reactivex::Subject<Morvane::Reactivex::Unit>();
  return *pauses;
}

}  // namespace

Morvane::Reactivex::Observable<Morvane::Reactivex::Unit> AppLifecycle::OnPause() {
  return Pauses().AsObservable();
}

void AppLifecycle::Pause() { Pauses().OnNext(Morvane::Reactivex::Unit{}); }

void AppLifecycle::InstallTerminationHandler() {
  struct sigaction action {};
  action.sa_handler = &RequestTermination;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

bool AppLifecycle::TerminationRequested() { return terminationRequested != 0; }

}  // namespace Engine
