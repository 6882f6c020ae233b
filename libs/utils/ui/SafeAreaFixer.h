#pragma once

#include <vector>

#include "core/reactivex/Observable.h"
#include "core/reactivex/Subject.h"
#include "libs/utils/ui/DisplaySafeArea.h"
#include "libs/utils/ui/SafeAreaModifier.h"
#include "libs/utils/ui/Simulator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"

namespace Morvane::Utils::UI {

// Fits a node that fills its parent into the display's safe area, once, when it starts: its
// anchors become the safe area's share of the screen (per edge unless that edge is ignored), and
// the SafeAreaModifiers on the same node push the top edge down and the bottom edge up by the room
// they ask for. OnSafeAreaApplied then reports whether a top or bottom inset was applied.
//
// In a development build on the desktop the fixer uses a simulated phone instead of the display
// (none at first), and Tab moves every fixer of the scene to the next simulated phone.
class SafeAreaFixer : public Engine::Component {
 public:
  bool ignoreSafeAreaTop = false;
  bool ignoreSafeAreaBottom = false;
  bool ignoreSafeAreaLeft = false;
  bool ignoreSafeAreaRight = false;
  bool ignoreModifiers = false;

  // The node's layout for a safe area, in the engine's terms (anchors y down, insets in canvas
  // units from the top and bottom edges).
  struct Layout {
    Engine::Vec2 anchorMin{0, 0};
    Engine::Vec2 anchorMax{1, 1};
    float topInset = 0;
    float bottomInset = 0;
    bool insetApplied = false;
  };

  Reactivex::Observable<bool> OnSafeAreaApplied() const { return applied_.AsObservable(); }
  const Layout& Applied() const { return layout_; }

  // Simulates `simulator` and re-applies every fixer of the scene.
  static void SetSafeArea(Simulator simulator);
  static Simulator CurrentSimulator();
  // Whether fixers simulate phones rather than read the display: on in development builds on
  // the desktop, off elsewhere. Tests switch it.
  static void EnableSimulator(bool enabled);
  static bool IsSimulatorEnabled();
  // The simulated phone's safe area on a screen of `screen` pixels.
  static SafeAreaRect SimulatedArea(Simulator simulator, Engine::PixelSize screen);

  Layout Compute(SafeAreaRect area, Engine::PixelSize screen, int extraTop, int extraBottom) const;

 protected:
  void OnCreate() override;
  void Update(float deltaTime) override;
  void OnDestroy() override;

 private:
  void Apply();

  std::vector<SafeAreaModifier*> modifiers_;
  Layout layout_;
  Reactivex::Subject<bool> applied_;
};

}  // namespace Morvane::Utils::UI
