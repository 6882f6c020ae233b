#pragma once

#include "core/reactivex/Observable.h"
#include "core/reactivex/Unit.h"

namespace Engine {

// The moments after which the system may end the app without another word: the window losing
// the focus, the app going to the background, a quit request, SIGTERM. Screens that hold words
// not yet stored save them on OnPause; phones stop background apps all the time.
//
// SIGTERM (and SIGINT) only raise a flag here, the one thing a signal handler may safely do; the
// frame loop reads it, pauses and quits, so the usual shutdown runs on the main thread.
class AppLifecycle {
 public:
  // One value per pause; past values are not replayed. Main thread only.
  static Morvane::Reactivex::Observable<Morvane::Reactivex::Unit> OnPause();
  // Called by the backends (and the frame loop) on the main thread.
  static void Pause();

  static void InstallTerminationHandler();
  static bool TerminationRequested();

  // How long the person has already waited since they started the app (loading libraries and
  // opening the window included), so a splash that must stay a second counts from the launch,
  // as a phone's launch screen does. Zero until a window run turns on real launch time, so
  // headless runs and tests keep their virtual timeline.
  static double SecondsSinceLaunch();
  static void UseRealLaunchTime();
};

}  // namespace Engine
