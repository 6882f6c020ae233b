#pragma once

#include <any>
#include <functional>
#include <vector>

#include "core/reactivex/Observable.h"
#include "core/reactivex/Unit.h"
#include "libs/navigation/NavigationInfo.h"
#include "libs/navigation/SceneNavigation.h"

namespace Morvane::Navigation {

// The history of screens and the one way to change screens. A navigation loads its scene through
// the engine's scene loader, updates the history and is published on the navigate stream; going
// back from the last entry publishes an exit request instead of leaving the user nowhere.
//
// The system back key (Escape on the desktop) is polled once per frame. It is ignored for one
// second after every navigation, so a hurried double press does not skip a screen the person has
// not seen, and at most one step back happens per frame however many back presses (key or
// on-screen button) arrive in it.
//
// The history lives for the process and is never stored. Main thread only.
class NavigationService {
 public:
  // How long the back key stays ignored after a navigation.
  static constexpr double kBackPauseSeconds = 1.0;

  static void GoTo(const SceneNavigation& navigation);
  // Goes back one screen, passing over Skip entries; with one entry or none, asks to exit.
  static void GoBack();
  // Turns the back key off until the next navigation, for a screen that handles it itself (it
  // then polls IsBackPressed each frame).
  static void DisableBack();
  // Whether the back key went down in this frame (and no focused text field used it).
  static bool IsBackPressed();
  // A check that runs before any navigation leaves the current screen (a step back, the back
  // key, any GoTo); when it answers false the screen stays. A screen that could not store what
  // the person wrote uses it to keep their words on screen. Every navigation that goes through
  // clears it; ClearLeaveGuard drops it earlier, if it is still the one set under that number.
  static int SetLeaveGuard(std::function<bool()> guard);
  static void ClearLeaveGuard(int number);
  // The object passed by the latest navigation; empty when it passed none.
  static const std::any& GetSceneObject();

  // One value per navigation; past values are not replayed.
  static Reactivex::Observable<NavigationInfo> OnNavigate();
  // One value per exit request; past values are not replayed.
  static Reactivex::Observable<Reactivex::Unit> OnExit();

  // The history, bottom first; the last entry is the current screen.
  static std::vector<SceneNavigation> History();

  // For tests only: empties the history and forgets every flag, subscriber and timer, as at
  // launch. Call it after MainThread::Reset().
  static void Reset();
};

}  // namespace Morvane::Navigation
