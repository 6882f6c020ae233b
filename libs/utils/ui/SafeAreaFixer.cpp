/*
 * Turns a safe-area rectangle in pixels into anchors and insets for a node. Creation collects the
 * node's modifiers, joins a process-wide list of fixers and applies the layout; destruction leaves
 * the list. Apply takes the rectangle from the simulator or the display and has Compute convert
 * it. Choosing another simulated phone, by call or by Tab, runs Apply again on the listed fixers.
 */
#include "libs/utils/ui/SafeAreaFixer.h"

#include <algorithm>
#include <array>

#include "core/reactivex/MainThread.h"
#include "libs/utils/PlatformUtils.h"
#include "platform/engine/Node.h"
#include "platform/engine/Stage.h"

namespace Morvane::Utils::UI {

namespace {

Simulator simulator = Simulator::None;
std::vector<SafeAreaFixer*> fixers;
int64_t lastTabFrame = -1;

struct Fractions {
  float x, y, width, height;
};

// The cut-outs of real phones as shares of their screens: portrait, then landscape.
constexpr std::array<std::array<Fractions, 2>, 3> kSimulated = {{
    {{{0, 0, 1, 1}, {0, 0, 1, 1}}},
    {{{0, 0.04187192f, 1, 0.9039409f}, {0.054187194f, 0.056f, 0.9458128f, 1}}},
    {{{0, 0.03794643f, 1, 0.9129464f}, {0.04910714f, 0.050724637f, 0.95089287f, 0.9492754f}}},
}};

bool simulating = PlatformUtils::IsEditor();

bool Simulating() { return simulating; }

}  // namespace

void SafeAreaFixer::SetSafeArea(Simulator value) {
  simulator = value;
  // Walks a copy, since Apply notifies subscribers, and one that creates a fixer would grow the
  // list during the loop.
  for (SafeAreaFixer* fixer : std::vector<SafeAreaFixer*>(fixers)) fixer->Apply();
}

Simulator SafeAreaFixer::CurrentSimulator() { return simulator; }

void SafeAreaFixer::EnableSimulator(bool enabled) { simulating = enabled; }

bool SafeAreaFixer::IsSimulatorEnabled() { return simulating; }

SafeAreaRect SafeAreaFixer::SimulatedArea(Simulator value, Engine::PixelSize screen) {
  bool portrait = screen.width < screen.height;
  // Rows follow the numeric values of Simulator, so the two must stay in step. Row 1 on a 1000 x
  // 2000 screen gives y 83.7 and height 1807.9.
  const Fractions& f = kSimulated[static_cast<size_t>(value)][portrait ? 0 : 1];
  float w = float(screen.width), h = float(screen.height);
  return {f.x * w, f.y * h, f.width * w, f.height * h};
}

SafeAreaFixer::Layout SafeAreaFixer::Compute(SafeAreaRect area, Engine::PixelSize screen,
                                             int extraTop, int extraBottom) const {
  // At least 1, so that an empty screen cannot cause a division by zero.
  float w = float(std::max(1, screen.width)), h = float(std::max(1, screen.height));
  // Shares of the screen with y from the bottom, as the display reports them...
  float left = ignoreSafeAreaLeft ? 0 : area.x / w;
  float bottom = ignoreSafeAreaBottom ? 0 : area.y / h;
  float right = ignoreSafeAreaRight ? 1 : (area.x + area.width) / w;
  float top = ignoreSafeAreaTop ? 1 : (area.y + area.height) / h;
  Layout layout;
  // ...turned into anchors with y from the top, as the canvas counts.
  layout.anchorMin = {left, 1 - top};
  // With bottom 0.042 and top 0.946, the anchors run from y 0.054 to 0.958.
  layout.anchorMax = {right, 1 - bottom};
  layout.topInset = float(extraTop);
  layout.bottomInset = float(extraBottom);
  // Looks at the top and bottom shares only; side insets and the modifiers' extra room do not
  // count.
  layout.insetApplied = top < 1 || bottom > 0;
  return layout;
}

void SafeAreaFixer::OnCreate() {
  // Collected once, before the first Apply reads them; a modifier added to the node later is not
  // seen.
  if (!ignoreModifiers) {
    for (const auto& component : GetNode().Components()) {
      if (auto* modifier = dynamic_cast<SafeAreaModifier*>(component.get()))
        modifiers_.push_back(modifier);
    }
  }
  fixers.push_back(this);
  Apply();
}

void SafeAreaFixer::OnDestroy() { std::erase(fixers, this); }

void SafeAreaFixer::Update(float /*deltaTime*/) {
  if (!Simulating()) return;
  Engine::Stage* stage = Engine::Stage::Current();
  // One Tab moves one step, however many fixers see it.
  if (!stage || !stage->Input().IsKeyPressed(Engine::Key::Tab)) return;
  if (lastTabFrame == Reactivex::MainThread::FrameCount()) return;
  lastTabFrame = Reactivex::MainThread::FrameCount();
  // The remainder wraps the last phone back to None: (2 + 1) % 3 is 0.
  SetSafeArea(static_cast<Simulator>((static_cast<int>(simulator) + 1) % kSimulated.size()));
}

void SafeAreaFixer::Apply() {
  Engine::PixelSize screen = DisplaySafeArea::ScreenSize();
  SafeAreaRect area = Simulating() ? SimulatedArea(simulator, screen) : DisplaySafeArea::Get();
  int extraTop = 0, extraBottom = 0;
  for (SafeAreaModifier* modifier : modifiers_) {
    extraTop += modifier->GetAdditionalSafeAreaTop();
    extraBottom += modifier->GetAdditionalSafeAreaBottom();
  }
  layout_ = Compute(area, screen, extraTop, extraBottom);
  Engine::Node& node = GetNode();
  node.SetAnchors(layout_.anchorMin, layout_.anchorMax);
  node.SetPivot({0, 0});
  node.SetPosition({0, layout_.topInset});
  // Negative because it shrinks the anchored box: insets of 20 and 50 start the node 20 lower and
  // make it 70 shorter.
  node.SetSize({0, -(layout_.topInset + layout_.bottomInset)});
  // Sent last, so subscribers already find the new layout on the node and in Applied().
  applied_.OnNext(layout_.insetApplied);
}

}  // namespace Morvane::Utils::UI
