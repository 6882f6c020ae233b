#pragma once

namespace Morvane::Utils::UI {

// The one loading indicator of the app: a veil over the whole canvas with a spinner on a small
// card, on the engine's overlay layer so it covers the scene (and takes its taps) and survives
// scene loads.
//
// Show and Hide count: the indicator is up while more Show() than Hide() calls have been made,
// so two pieces of work that overlap keep it up until both are done. A Hide() with no matching
// Show() leaves the counter at 0 instead of owing a Show. The counter is process-wide; the
// indicator's nodes are made on first need on the current stage (and again on a new stage).
class Loader {
 public:
  static void Show();
  static void Hide();
  static int Counter();
  // Whether the indicator is up now.
  static bool IsShown();
  // Sets the counter back to 0 and takes the indicator down. For tests.
  static void Reset();
};

}  // namespace Morvane::Utils::UI
